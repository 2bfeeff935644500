#pragma once

namespace NorvixGames::Cameras {

class FreeCamera;

// One stage of the free camera's tick.
class IFreeCameraModule {
public:
    virtual ~IFreeCameraModule() = default;

    virtual bool IsActive() const = 0;
    virtual void Initialize(FreeCamera* freeCamera) = 0;
    virtual void OnUpdate(float deltaTime) = 0;
    virtual void OnEnabled() = 0;
    virtual void OnDisabled() = 0;
    virtual void OnDestroyed() = 0;
};

} // namespace NorvixGames::Cameras
