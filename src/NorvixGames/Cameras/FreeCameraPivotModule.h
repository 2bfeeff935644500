#pragma once
#include "NorvixGames/Cameras/FreeCameraModule.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace NorvixGames::Cameras {

// The followed object and its velocity, measured from its moves between ticks.
class FreeCameraPivotModule : public FreeCameraModule {
public:
    Engine::Vector3 lastPosition;

    // None until set, and once the followed object is destroyed.
    Engine::Transform* Transform() const { return transform.Get(); }
    // On a running rig this moves the rig's "Camera Pivot" under the new object.
    void SetTransform(Engine::Transform* value);

    Engine::Vector3 Velocity() const { return velocity; }
    // The velocity in the followed object's own axes.
    Engine::Vector3 LocalVelocity() const { return localVelocity; }

    void OnInitialize() override;
    // A zero or negative step keeps the last velocity; without a followed object it is zero.
    void OnUpdate(float deltaTime) override;

private:
    Engine::Ref<Engine::Transform> transform;
    Engine::Vector3 velocity;
    Engine::Vector3 localVelocity;
};

} // namespace NorvixGames::Cameras
