#pragma once
#include "engine/core/Component.h"

namespace Engine {
class MeshRenderer;
}

namespace Project {

// Paints the body of a simple traffic car once, at creation, with a colour from the settings.
class TrafficVehicleManager : public Engine::Behaviour {
public:
    static constexpr const char* BaseColorProperty = "_BaseColor";

    // Template data.
    bool paintBodyColor = false;
    int bodyColorMaterial = 0;
    Engine::Ref<Engine::MeshRenderer> bodyMesh;

    void Awake() override;
};

} // namespace Project
