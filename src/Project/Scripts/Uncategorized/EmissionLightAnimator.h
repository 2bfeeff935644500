#pragma once
#include "engine/core/Component.h"

namespace Engine {
class Renderer;
}

namespace Project {

// Blinks the emission of one material slot: on for onDuration, off for offDuration, on game time.
class EmissionLightAnimator : public Engine::Behaviour {
public:
    static constexpr const char* EmissionKeyword = "_EMISSION";

    // Scene data.
    int materialIndex = 0;
    Engine::Ref<Engine::Renderer> renderer;
    float onDuration = 0.5f;
    float offDuration = 0.5f;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value);
    float NextToggleTime() const { return nextToggleTime; }

    void Awake() override;
    void Update() override;

    // Scene data: the start state.
    bool isOn = false;

private:
    float nextToggleTime = 0.f;
};

} // namespace Project
