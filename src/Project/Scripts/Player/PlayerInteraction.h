#pragma once
#include "Project/Scripts/Player/PlayerComponent.h"
#include "engine/core/Object.h"

namespace Engine {
class Camera;
}

namespace Project {

class Interactable;
class InteractionCollider;

// Looks every frame from the centre of the screen for an interactable within reach and runs its
// commands whose inputs fire. While driving it looks only from the interior camera.
class PlayerInteraction : public PlayerComponent {
public:
    static constexpr float MaxDistance = 5.f;

    // Empty until first needed: then the main camera, taken again once the kept one is switched off.
    Engine::Ref<Engine::Camera> mainCamera;

    // The interactable hit this frame, or none.
    Interactable* Target() const;

    void OnUpdate() override;

private:
    Engine::Ref<InteractionCollider> collider;
};

} // namespace Project
