#pragma once
#include <array>

#include "NorvixGames/Cameras/FreeCameraPivotModule.h"
#include "NorvixGames/Cameras/FreeCameraRotateModule.h"
#include "NorvixGames/Cameras/FreeCameraSpeedEffectModule.h"
#include "NorvixGames/Cameras/FreeCameraZoomModule.h"
#include "NorvixGames/Cameras/IFreeCameraInputProvider.h"
#include "engine/cameras/CameraNoise.h"
#include "engine/cameras/ThirdPersonFollow.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace NorvixGames::Cameras {

// A third-person follow rig over the virtual camera on its object. Each tick its modules rebuild
// yaw, pitch, roll, distance, field of view and shake, which go to a "Camera Pivot" object under
// the followed transform (the camera's follow and look-at target), the follow body's distance,
// the lens and the noise.
class FreeCamera : public Engine::Behaviour {
public:
    static constexpr const char* CameraPivotName = "Camera Pivot";

    // Scene data.
    // Tick every physics step instead of after every frame.
    bool usePhysicsStep = false;
    FreeCameraPivotModule pivot;
    FreeCameraRotateModule rotateModule;
    FreeCameraZoomModule zoomModule;
    FreeCameraSpeedEffectModule speedEffectModule;

    // Found on the rig's object at creation; none when it has none.
    IFreeCameraInputProvider* InputProvider() const;
    Engine::VirtualCamera* GetVirtualCamera() const { return virtualCamera.Get(); }

    // Always in this order.
    std::array<FreeCameraModule*, 4> Modules() { return {&pivot, &rotateModule, &zoomModule, &speedEffectModule}; }

    FreeCameraPivotModule& Follow() { return pivot; }
    // None while there is nothing to follow.
    Engine::Transform* CameraPivot() const { return cameraPivot.Get(); }
    float Distance() const { return distance; }
    float ShakeIntensity() const { return shakeIntensity; }
    float FieldOfView() const { return fieldOfView; }
    // Degrees, relative to the pivot.
    float Yaw() const { return yaw; }
    float Pitch() const { return pitch; }
    float Roll() const { return roll; }
    bool IsLive() const;

    // Runs the active modifiers in module order and writes the result to the camera.
    void UpdateCamera();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    friend class FreeCameraPivotModule;
    // Puts "Camera Pivot" under the pivot's transform, making it again when the last one went
    // with a destroyed target.
    void AttachCameraPivot();
    void Tick(float deltaTime);

    Engine::Ref<Engine::Component> inputProvider;
    Engine::Ref<Engine::VirtualCamera> virtualCamera;
    Engine::Ref<Engine::ThirdPersonFollow> followComponent;
    Engine::Ref<Engine::CameraNoise> noiseComponent;
    Engine::Ref<Engine::Transform> cameraPivot;
    float distance = 0.f;
    float shakeIntensity = 0.f;
    float fieldOfView = 0.f;
    float yaw = 0.f;
    float pitch = 0.f;
    float roll = 0.f;
};

} // namespace NorvixGames::Cameras
