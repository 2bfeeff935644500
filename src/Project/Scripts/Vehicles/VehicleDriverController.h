#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/packages/BipedIK.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Renderer;
class VehicleController;
} // namespace Engine

namespace NorvixGames::Vehicle {
class VehicleVisualPartsModule;
}

namespace Project::Vehicles {
class VehicleCustomizationModule;
}

namespace Project {

class PlayerVehicleController;

// Poses the driver avatar seen from the interior camera: the left hand on the wheel while
// steering, the right hand on the horn while H is held, the right foot on the brake or throttle,
// every effector target easing into place.
class VehicleDriverController : public Engine::Behaviour {
public:
    // Template data.
    Engine::Ref<Engine::BipedIK> fullBodyIK;
    Engine::Ref<Engine::HandPoser> leftHandPoser;
    Engine::Ref<Engine::HandPoser> rightHandPoser;
    Engine::Ref<Engine::Transform> leftHandSteeringIK;
    Engine::Ref<Engine::Transform> leftHandSteeringPose;
    Engine::Ref<Engine::Transform> leftHandIdleIK;
    Engine::Ref<Engine::Transform> leftHandIdlePose;
    Engine::Ref<Engine::Transform> rightHandIdlePose;
    Engine::Ref<Engine::Transform> rightHandIdleIK;
    Engine::Ref<Engine::Transform> rightHandHornPose;
    Engine::Ref<Engine::Transform> rightHandHornIK;
    Engine::Ref<Engine::Transform> leftFootIdleIK;
    Engine::Ref<Engine::Transform> rightFootThrottleIK;
    Engine::Ref<Engine::Transform> rightFootBrakeIK;
    bool hornIKTest = false;
    bool brakeIKTest = false;
    bool steerIKTest = false;

    void SetLeftHandPose(Engine::Transform* pose);
    void SetRightHandPose(Engine::Transform* pose);
    void SetLeftHandIK(Engine::Transform* target);
    void SetRightHandIK(Engine::Transform* target);

    // Weight to 0 over 0.1 s, then the new pose root and weight back to 1 over 0.1 s. `tween`
    // holds the weight tween running now, so a new pose can stop it.
    static Engine::Routine HandPoseChangeRoutine(Engine::Ref<Engine::HandPoser> poser, Engine::Ref<Engine::Transform> targetPose,
                                                 Engine::Tween* tween);

    void Awake() override;
    void Update() override;

private:
    struct Hand {
        Engine::RoutineId routine = 0;
        Engine::Ref<Engine::Transform> targetPose;
        Engine::Tween tween;
    };
    void SetHandPose(Hand& hand, Engine::HandPoser* poser, Engine::Transform* pose);
    void SetEffectorTarget(Engine::BipedIK::Effector effector, Engine::Transform* parent);
    void EaseTarget(Engine::BipedIK::Effector effector, float dt);

    Engine::Ref<Engine::VehicleController> vehicleController;
    Engine::Ref<NorvixGames::Vehicle::VehicleVisualPartsModule> vehicleVisualParts;
    Engine::Ref<Vehicles::VehicleCustomizationModule> vehicleCustomization;
    Engine::Ref<PlayerVehicleController> vehicle;
    std::vector<Engine::Ref<Engine::Renderer>> renderers;
    Hand leftHand;
    Hand rightHand;
};

} // namespace Project
