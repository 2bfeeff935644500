#pragma once
#include "engine/core/Component.h"

namespace Engine {
class Light;
class MeshRenderer;
} // namespace Engine

// Tints a light beam's mesh with its light: colour x 2^intensity.
class LightbeamController : public Engine::Behaviour {
public:
    // Scene data.
    Engine::Ref<Engine::Light> targetLight;
    bool useLightIntensity = false;
    float intensity = 2.f;

    void Awake() override;
    void Update() override;

private:
    Engine::Ref<Engine::MeshRenderer> meshRenderer;
};
