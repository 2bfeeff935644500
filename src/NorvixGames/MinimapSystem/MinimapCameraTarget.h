#pragma once
#include "engine/core/Component.h"

namespace NorvixGames::MinimapSystem {

// Makes its object the minimap's target at the chosen moment, and gives the place up again.
class MinimapCameraTarget : public Engine::Behaviour {
public:
    enum class RegisterMethod { Created = 0, Enabled = 1 };
    enum class UnregisterMethod { Disabled = 0, Destroyed = 1 };

    RegisterMethod registerMethod = RegisterMethod::Enabled;
    UnregisterMethod unregisterMethod = UnregisterMethod::Disabled;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Register();
    // Only while it is the target: another object that took over keeps the place.
    void Unregister();
};

} // namespace NorvixGames::MinimapSystem
