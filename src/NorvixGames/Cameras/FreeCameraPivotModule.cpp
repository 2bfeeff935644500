#include "NorvixGames/Cameras/FreeCameraPivotModule.h"

#include "NorvixGames/Cameras/FreeCamera.h"

namespace NorvixGames::Cameras {

using Engine::Vector3;

void FreeCameraPivotModule::SetTransform(Engine::Transform* value) {
    transform = value;
    // A new target starts from rest rather than with a jump across the map as its speed.
    velocity = localVelocity = Vector3::Zero();
    if (value) lastPosition = value->Position();
    // Before its creation step the rig attaches the pivot itself.
    if (auto* rig = freeCamera.Get(); rig && rig->IsAwake()) rig->AttachCameraPivot();
}

void FreeCameraPivotModule::OnInitialize() {
    if (auto* t = transform.Get()) lastPosition = t->Position();
}

void FreeCameraPivotModule::OnUpdate(float deltaTime) {
    auto* t = transform.Get();
    if (!t) {
        velocity = localVelocity = Vector3::Zero();
        return;
    }
    if (!(deltaTime > 0.f)) return;
    Vector3 position = t->Position();
    velocity = (position - lastPosition) / deltaTime;
    localVelocity = t->InverseTransformDirection(velocity);
    lastPosition = position;
}

} // namespace NorvixGames::Cameras
