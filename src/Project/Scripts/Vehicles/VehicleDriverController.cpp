/*
 * Update picks a parent for the IK target of each hand and foot, then eases the target's local
 * pose to zero, so the limb glides to whatever it now hangs from. A hand change also starts a
 * coroutine that fades the poser's weight out, swaps the pose root and fades it in again.
 * Hand::targetPose remembers the last pose asked for, which keeps Update from restarting that
 * fade. The modules found in Awake are optional, and Update checks each before use.
 */
#include "Project/Scripts/Vehicles/VehicleDriverController.h"

#include <cmath>

#include "Project/Scripts/Vehicles/VehicleParts/VehicleDrivePedal.h"
#include "Project/Scripts/Vehicles/Customization/VehicleCustomizationModule.h"
#include "Project/Scripts/Vehicles/Managers/VehicleCameraManager.h"
#include "Project/Scripts/Vehicles/Managers/VehicleDriverHandsManager.h"
#include "Project/Scripts/Vehicles/PlayerVehicleController.h"
#include "Project/Scripts/Vehicles/VehicleParts/VehicleSteeringWheelModel.h"
#include "Project/Scripts/Vehicles/VehicleParts/VehicleVisualPartsModule.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/KeyCode.h"
#include "engine/input/TouchInput.h"
#include "engine/math/Mathf.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "engine/vehicles/VehicleController.h"

namespace Project {

using Engine::BipedIK;

namespace {
constexpr float PoseBlendSeconds = 0.1f;
constexpr float EaseRate = 20.f;
} // namespace

void VehicleDriverController::Awake() {
    vehicleController = GetComponentInParent<Engine::VehicleController>(true);
    vehicleVisualParts = GetComponentInParent<NorvixGames::Vehicle::VehicleVisualPartsModule>(true);
    vehicleCustomization = GetComponentInParent<Vehicles::VehicleCustomizationModule>(true);
    vehicle = GetComponentInParent<PlayerVehicleController>(true);
    if (vehicleVisualParts) {
        // Under the pedal, the foot point travels with it when it is pressed.
        if (auto* brake = vehicleVisualParts->BrakePedal(); brake && rightFootBrakeIK)
            rightFootBrakeIK->SetParent(brake->GetTransform(), true);
        if (auto* throttle = vehicleVisualParts->ThrottlePedal(); throttle && rightFootThrottleIK)
            rightFootThrottleIK->SetParent(throttle->GetTransform(), true);
    }
    // Gathered once: renderers added below the driver later are not switched by Update.
    for (auto* renderer : GetComponentsInChildren<Engine::Renderer>(true)) renderers.emplace_back(renderer);
}

void VehicleDriverController::Update() {
    // Only the renderers depend on this; the posing below goes on while the driver is hidden, so
    // the limbs are in place when the interior camera returns.
    const bool show = vehicle && vehicle->CameraManager && vehicle->CameraManager->IsInteriorCameraActive() &&
                      Vehicles::VehicleDriverHandsManager::DriverHands() && vehicle->HasDriver();
    for (auto& renderer : renderers)
        if (renderer) renderer->SetEnabled(show);

    // The current wheel is looked up each frame, so the hand follows when customization swaps it.
    // Both points get the same grip position.
    if (vehicleCustomization)
        if (auto* wheel = vehicleCustomization->SteeringWheels().Current(); wheel && wheel->LeftHandIKPoint) {
            const Engine::Vector3 grip = wheel->LeftHandIKPoint->Position();
            if (leftHandIdleIK) leftHandIdleIK->SetPosition(grip);
            if (leftHandSteeringIK) leftHandSteeringIK->SetPosition(grip);
        }

    // Without a vehicle controller the brake and steering read 0, which leaves the right foot on
    // the throttle and the left hand idle unless a test flag is set.
    const float brake = vehicleController ? vehicleController->BrakeInput() : 0.f;
    // The sign of the input does not matter: -0.02 moves the foot to the brake, while 0.005 leaves
    // it on the throttle.
    SetEffectorTarget(BipedIK::Effector::RightFoot,
                      std::abs(brake) > 0.01f || brakeIKTest ? rightFootBrakeIK.Get() : rightFootThrottleIK.Get());
    SetEffectorTarget(BipedIK::Effector::LeftFoot, leftFootIdleIK.Get());

    const float steer = vehicleController ? vehicleController->SteerAngle() : 0.f;
    if (std::abs(steer) > 0.001f || steerIKTest) {
        // SetLeftHandPose records the new pose, so this runs once per change. Called every frame,
        // it would restart the fade before it could finish.
        if (leftHand.targetPose.Get() != leftHandSteeringPose.Get()) {
            SetLeftHandPose(leftHandSteeringPose.Get());
            SetLeftHandIK(leftHandSteeringIK.Get());
        }
    } else if (leftHand.targetPose.Get() != leftHandIdlePose.Get()) {
        SetLeftHandIK(leftHandIdleIK.Get());
        SetLeftHandPose(leftHandIdlePose.Get());
    }

    // Holding the key keeps the horn pose; the first frame without it sends the hand back to idle.
    if (Engine::TouchInput::GetKey(Engine::KeyCode::H) || hornIKTest) {
        if (rightHand.targetPose.Get() != rightHandHornPose.Get()) {
            SetRightHandPose(rightHandHornPose.Get());
            SetRightHandIK(rightHandHornIK.Get());
        }
    } else if (rightHand.targetPose.Get() != rightHandIdlePose.Get()) {
        SetRightHandPose(rightHandIdlePose.Get());
        SetRightHandIK(rightHandIdleIK.Get());
    }

    // Easing comes after the targets are reparented, so a new parent takes effect in the same
    // frame.
    const float dt = Engine::Time::DeltaTime();
    for (auto effector : {BipedIK::Effector::LeftFoot, BipedIK::Effector::RightFoot, BipedIK::Effector::LeftHand,
                          BipedIK::Effector::RightHand})
        EaseTarget(effector, dt);
}

void VehicleDriverController::SetLeftHandPose(Engine::Transform* pose) { SetHandPose(leftHand, leftHandPoser.Get(), pose); }
void VehicleDriverController::SetRightHandPose(Engine::Transform* pose) { SetHandPose(rightHand, rightHandPoser.Get(), pose); }
void VehicleDriverController::SetLeftHandIK(Engine::Transform* target) { SetEffectorTarget(BipedIK::Effector::LeftHand, target); }
void VehicleDriverController::SetRightHandIK(Engine::Transform* target) { SetEffectorTarget(BipedIK::Effector::RightHand, target); }

// Replaces a pose change still under way. The pose is recorded when it is requested, not when the
// fingers reach it, and also when there is no poser.
void VehicleDriverController::SetHandPose(Hand& hand, Engine::HandPoser* poser, Engine::Transform* pose) {
    if (hand.routine) StopCoroutine(hand.routine);
    // The stopped routine's tween would otherwise keep writing the weight against the new one.
    hand.tween.Kill();
    // The routine writes through this pointer across its waits, so the Hand must outlive it;
    // leftHand and rightHand are members for that reason.
    hand.routine = StartCoroutine(HandPoseChangeRoutine(poser, pose, &hand.tween));
    hand.targetPose = pose;
}

Engine::Routine VehicleDriverController::HandPoseChangeRoutine(Engine::Ref<Engine::HandPoser> poser,
                                                               Engine::Ref<Engine::Transform> targetPose, Engine::Tween* tween) {
    // The tween starts from the poser's present weight, so a change interrupted at 0.4 fades out
    // from 0.4 without a jump. The inner lambdas hold their own copy of the reference and test it
    // on each call, as the poser may be gone by then.
    auto weightTo = [&poser](float end) {
        return Engine::Tweens::To([poser] { return poser ? poser->Weight() : 0.f; },
                                  [poser](float w) {
                                      if (poser) poser->SetWeight(w);
                                  },
                                  end, PoseBlendSeconds)
            .SetTarget(poser.Get());
    };
    if (!poser) co_return;
    // The fingers would snap if the root changed while the old pose still showed.
    *tween = weightTo(0.f);
    co_await tween->WaitForCompletion();
    // The poser may have been destroyed during the fade.
    if (!poser) co_return;
    poser->SetPoseRoot(targetPose.Get());
    *tween = weightTo(1.f);
    co_await tween->WaitForCompletion();
}

// A null parent leaves the target where it was. Repeated calls with the same parent change
// nothing, which lets Update call this every frame for the feet.
void VehicleDriverController::SetEffectorTarget(BipedIK::Effector effector, Engine::Transform* parent) {
    if (!fullBodyIK || !parent) return;
    auto* target = fullBodyIK->Limb(effector).target.Get();
    if (target && target->Parent() != parent) target->SetParent(parent, true);
}

void VehicleDriverController::EaseTarget(BipedIK::Effector effector, float dt) {
    if (!fullBodyIK) return;
    auto* target = fullBodyIK->Limb(effector).target.Get();
    if (!target) return;
    // The share of the remaining offset covered this frame: 0.2 for a frame of 0.01 s, and all of
    // it from 0.05 s on, where the clamp prevents an overshoot.
    const float t = Engine::Mathf::Clamp01(dt * EaseRate);
    // Local zero and identity are the parent's own pose, so the target ends exactly on the point
    // it hangs from.
    target->SetLocalPosition(Engine::Vector3::Lerp(target->LocalPosition(), Engine::Vector3::Zero(), t));
    target->SetLocalRotation(Engine::Quaternion::Lerp(target->LocalRotation(), Engine::Quaternion::Identity(), t));
}

} // namespace Project
