#pragma once
#include "engine/core/Component.h"

namespace Engine {
class Animator;
}

namespace Project {

// Moves an animal to its next animation each time the current one has played through once.
class AnimalController : public Engine::Behaviour {
public:
    static constexpr const char* AnimationParameter = "Animation";
    static constexpr const char* ChangeTrigger = "Change";

    // Scene data; animationCount is at least 1.
    int animationCount = 1;
    bool sequental = false;

    void Awake() override;
    void Update() override;

private:
    Engine::Ref<Engine::Animator> animator;
};

} // namespace Project
