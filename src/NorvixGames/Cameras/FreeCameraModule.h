#pragma once
#include "NorvixGames/Cameras/IFreeCameraModule.h"
#include "engine/core/Object.h"

namespace NorvixGames::Cameras {

// Base of the modules kept by value inside their rig; every hook is empty here.
class FreeCameraModule : public IFreeCameraModule {
public:
    // The owning rig, set by Initialize.
    Engine::Ref<FreeCamera> freeCamera;

    void Initialize(FreeCamera* rig) final;

    bool IsActive() const override { return true; }
    virtual void OnInitialize() {}
    void OnUpdate(float) override {}
    void OnEnabled() override {}
    void OnDisabled() override {}
    void OnDestroyed() override {}
};

} // namespace NorvixGames::Cameras
