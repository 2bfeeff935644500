/*
 * Gives the physics tests a shared fixture that builds box colliders and bodies and advances the
 * runtime in whole physics steps, plus a behaviour that records contact callbacks. Box makes an
 * object with a collider, Body turns it into a dynamic one, and Steps then moves the world.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestSupport/RuntimeTest.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace PhysicsTestSupport {

// Counts the contact and trigger notices its object receives.
struct ContactLog : Engine::Behaviour {
    int collisionEnters = 0, collisionExits = 0, triggerEnters = 0, triggerExits = 0;
    // Copies of the last notices, which stay readable after the callback has returned.
    Engine::Collision lastEnter, lastExit;
    // In order of entry. An exit doesn't remove its entry, so this is a history and not the
    // current overlaps.
    std::vector<Engine::Collider*> triggerOthers;
    void OnCollisionEnter(const Engine::Collision& c) override {
        ++collisionEnters;
        lastEnter = c;
    }
    void OnCollisionExit(const Engine::Collision& c) override {
        ++collisionExits;
        lastExit = c;
    }
    void OnTriggerEnter(Engine::Collider* other) override {
        ++triggerEnters;
        triggerOthers.push_back(other);
    }
    void OnTriggerExit(Engine::Collider*) override { ++triggerExits; }
};

// Steps exactly one physics step per frame.
class PhysicsTest : public TestSupport::RuntimeTest {
protected:
    float dt() const { return runtime->fixedDeltaTime; }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) runtime->Step(runtime->fixedDeltaTime);
    }
    static Engine::BoxCollider* Box(const std::string& name, Engine::Vector3 position,
                                    Engine::Vector3 size = Engine::Vector3::One(), Engine::SceneObject* parent = nullptr) {
        auto* o = Make(name, parent);
        // Sets the world position after parenting, so a child's position is given in world space
        // too.
        o->GetTransform()->SetPosition(position);
        auto* box = o->AddComponent<Engine::BoxCollider>();
        box->SetSize(size);
        return box;
    }
    // Adds the body to the collider's own object, not to a parent.
    static Engine::Rigidbody* Body(Engine::Collider* collider) {
        return collider->GetSceneObject()->AddComponent<Engine::Rigidbody>();
    }
};

} // namespace PhysicsTestSupport
