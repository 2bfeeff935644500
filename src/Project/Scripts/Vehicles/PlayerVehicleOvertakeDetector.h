#pragma once
#include <cstdint>
#include <map>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Engine {
class Collider;
class Rigidbody;
} // namespace Engine

namespace Project {

// A trigger beside the player vehicle that notices a traffic car passing out of it.
class PlayerVehicleOvertakeDetector : public Engine::Behaviour {
public:
    // Template data; the rigid body becomes kinematic and the collider a trigger at creation.
    Engine::Ref<Engine::Rigidbody> rigidbody;
    Engine::Ref<Engine::Collider> collider;

    // Once for each traffic car that leaves the trigger, however many colliders it has.
    Engine::Event<> OnOvertake;

    void Awake() override;
    void OnTriggerEnter(Engine::Collider* other) override;
    void OnTriggerExit(Engine::Collider* other) override;

private:
    // The traffic car's object behind a collider, or none for anything that is not traffic.
    static Engine::Object* TrafficCarOf(Engine::Collider* other);

    // Colliders of each traffic car inside the trigger now, by the car's object id.
    std::map<uint64_t, int> inside;
};

} // namespace Project
