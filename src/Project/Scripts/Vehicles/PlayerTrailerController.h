#pragma once
#include "engine/core/Component.h"

namespace Engine {
class Joint;
class Rigidbody;
class Sprite;
class Transform;
} // namespace Engine

namespace Project {

// A trailer that can be hitched behind the player vehicle.
class PlayerTrailerController : public Engine::Behaviour {
public:
    // Template data.
    Engine::Ref<Engine::Sprite> Preview;
    Engine::Ref<Engine::Rigidbody> Rigidbody;
    Engine::Ref<Engine::Joint> Joint;

    // Hitches the trailer's joint to `body`; a trailer without a joint is not hitched.
    void AttachTo(Engine::Rigidbody* body, Engine::Transform* attachPoint);
};

} // namespace Project
