/*
 * Drives a third-person camera through a fixed list of modules. Awake finds the components and
 * sets the starting values, then initializes the modules and attaches the pivot. Each tick first
 * updates every module, then lets the active ones modify the shared rotation, shake and zoom
 * values, and finally writes those to whichever camera parts exist.
 */
#include "NorvixGames/Cameras/FreeCamera.h"

#include "engine/cameras/CameraNoise.h"
#include "engine/cameras/ThirdPersonFollow.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"

namespace NorvixGames::Cameras {

using Engine::Log;
using Engine::Quaternion;

IFreeCameraInputProvider* FreeCamera::InputProvider() const {
    // The handle stores a plain component, so the interface is recovered by a cross-cast; an empty
    // handle gives null.
    return dynamic_cast<IFreeCameraInputProvider*>(inputProvider.Get());
}

bool FreeCamera::IsLive() const {
    auto* camera = virtualCamera.Get();
    return camera && camera->IsLive();
}

void FreeCamera::Awake() {
    inputProvider = dynamic_cast<Engine::Component*>(GetComponent<IFreeCameraInputProvider>());
    virtualCamera = GetComponent<Engine::VirtualCamera>();
    followComponent = GetComponent<Engine::ThirdPersonFollow>();
    noiseComponent = GetComponent<Engine::CameraNoise>();
    // Reported once here; the writes to what is missing are skipped from then on.
    if (!virtualCamera) Log::Error("FreeCamera needs a VirtualCamera on " + Name());
    if (!followComponent) Log::Warning("FreeCamera has no ThirdPersonFollow on " + Name() + "; the distance is not applied");
    if (!noiseComponent) Log::Warning("FreeCamera has no CameraNoise on " + Name() + "; the shake is not applied");

    // The view starts from the follow target's angles: Euler angles of (10, 30, 0) give pitch 10
    // and yaw 30. Roll always starts at 0.
    yaw = pitch = roll = 0.f;
    Engine::Transform* target = virtualCamera ? virtualCamera->Follow() : nullptr;
    if (target) {
        Engine::Vector3 euler = target->EulerAngles();
        yaw = euler.y;
        pitch = euler.x;
    } else {
        Log::Warning("FreeCamera on " + Name() + " has no follow target to start from; yaw and pitch start at 0");
    }
    distance = 0.f;
    shakeIntensity = 0.f;
    // The lens's own field of view is the starting value, so it stays as it is unless a module
    // changes it.
    fieldOfView = virtualCamera ? virtualCamera->FieldOfView() : 0.f;

    // Modules are initialized only after the components and starting values above are set, as they
    // receive this rig and may read them.
    for (auto* module : Modules()) module->Initialize(this);
    // A copied rig must not take over the original's pivot object.
    cameraPivot = nullptr;
    if (pivot.Transform()) AttachCameraPivot();
    else Log::Warning("FreeCamera on " + Name() + " has nothing to follow yet");
}

void FreeCamera::AttachCameraPivot() {
    Engine::Transform* target = pivot.Transform();
    if (!target) return;
    // A new pivot object is made only when the handle is empty; otherwise the existing one is
    // moved to the new target.
    if (!cameraPivot) cameraPivot = Engine::SceneObject::Create(CameraPivotName)->GetTransform();
    cameraPivot->SetParent(target, false);
    // The local pose is set outright, so nothing remains from an earlier parent and the current
    // view angles are kept.
    cameraPivot->SetLocalPositionAndRotation(Engine::Vector3::Zero(), Quaternion::Euler(pitch, yaw, roll));
    if (auto* camera = virtualCamera.Get()) {
        camera->SetFollow(cameraPivot.Get());
        camera->SetLookAt(cameraPivot.Get());
    }
}

void FreeCamera::OnEnable() {
    for (auto* module : Modules()) module->OnEnabled();
    // Writes the camera at once, so it does not show old values until the first tick.
    UpdateCamera();
}

void FreeCamera::OnDisable() {
    for (auto* module : Modules()) module->OnDisabled();
}

void FreeCamera::OnDestroy() {
    for (auto* module : Modules()) module->OnDestroyed();
}

// Only one of FixedUpdate and LateUpdate ticks, depending on usePhysicsStep, so modules never
// advance twice for the same time.
void FreeCamera::FixedUpdate() {
    if (usePhysicsStep) Tick(Engine::Time::FixedDeltaTime());
}

void FreeCamera::LateUpdate() {
    if (!usePhysicsStep) Tick(Engine::Time::DeltaTime());
}

void FreeCamera::Tick(float deltaTime) {
    // Inactive modules are updated as well; IsActive only decides whether their modifiers run.
    for (auto* module : Modules()) module->OnUpdate(deltaTime);
    UpdateCamera();
}

// The values are not reset between calls, so modifiers receive the previous result. Within one
// call a later module sees what earlier ones wrote, which makes the order of Modules() matter: the
// speed effect comes after the zoom and has the last word on anything both change.
void FreeCamera::UpdateCamera() {
    for (auto* module : Modules()) {
        if (!module->IsActive()) continue;
        // The interfaces are tested separately, not as alternatives, so one module may modify
        // several groups of values.
        if (auto* rotation = dynamic_cast<IFreeCameraRotationModifier*>(module)) rotation->ModifyRotation(yaw, pitch, roll);
        if (auto* shake = dynamic_cast<IFreeCameraShakeModifier*>(module)) shake->ModifyShake(shakeIntensity);
        if (auto* zoom = dynamic_cast<IFreeCameraZoomModifier*>(module)) zoom->ModifyZoom(distance, fieldOfView);
    }
    if (auto* camera = virtualCamera.Get()) camera->SetFieldOfView(fieldOfView);
    if (auto* p = cameraPivot.Get()) p->SetLocalRotation(Quaternion::Euler(pitch, yaw, roll));
    if (auto* follow = followComponent.Get()) follow->SetCameraDistance(distance);
    if (auto* noise = noiseComponent.Get()) noise->SetFrequencyGain(shakeIntensity);
}

} // namespace NorvixGames::Cameras
