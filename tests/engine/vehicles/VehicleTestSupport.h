/*
 * Builds the scene objects vehicle tests drive: a complete four-wheeled car and a floor to put it
 * on. MakeCar wires the parts together and returns a Car of plain pointers into the scene, which
 * tests then use to reach each part. The two builders are independent, so a test can place a car
 * without any ground.
 */
#pragma once
#include <string>

#include "TestSupport/RuntimeTest.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/vehicles/VehicleAudio.h"
#include "engine/vehicles/VehicleController.h"

namespace VehicleTestSupport {

// A 1,200 kg car on four wheels, 2.6 m apart along it and 1.6 m across, each with a model and a
// caliper object, parked with its root at `position`.
struct Car {
    Engine::SceneObject* root = nullptr;
    Engine::Rigidbody* body = nullptr;
    Engine::VehicleController* controller = nullptr;
    Engine::VehicleAudio* audio = nullptr;
    // The three arrays share one index: entry i of each belongs to the same wheel.
    Engine::Transform* models[4] = {};
    Engine::Transform* calipers[4] = {};
    Engine::WheelCollider* wheels[4] = {};

    Engine::Transform* Root() const { return root->GetTransform(); }
    int GroundedWheels() const {
        int n = 0;
        // Each grounded wheel adds 1, giving 0 to 4. Every entry is dereferenced, so the Car must
        // have been filled by MakeCar.
        for (auto* w : wheels) n += w->IsGrounded();
        return n;
    }
};

inline Car MakeCar(Engine::Vector3 position = {0.f, 0.5f, 0.f}, const std::string& name = "car") {
    using namespace Engine;
    Car car;
    car.root = SceneObject::Create(name);
    car.root->GetTransform()->SetPosition(position);
    car.body = car.root->AddComponent<Rigidbody>();
    car.body->SetMass(1200.f);
    auto* shell = car.root->AddComponent<BoxCollider>();
    shell->SetSize({1.8f, 0.5f, 4.2f});
    // Spans y = 0.2 to 0.7 above the root.
    shell->SetCenter({0.f, 0.45f, 0.f});
    car.controller = car.root->AddComponent<VehicleController>();
    car.audio = car.root->AddComponent<VehicleAudio>();
    // Wheels 0 and 1 sit at +z, 2 and 3 at -z; even indices are on the -x side.
    const Vector3 mounts[4] = {{-0.8f, 0.25f, 1.3f}, {0.8f, 0.25f, 1.3f}, {-0.8f, 0.25f, -1.3f}, {0.8f, 0.25f, -1.3f}};
    for (int i = 0; i < 4; ++i) {
        auto* mount = SceneObject::Create("wheel" + std::to_string(i), car.root);
        mount->GetTransform()->SetLocalPosition(mounts[i]);
        auto* wheel = mount->AddComponent<WheelCollider>();
        wheel->SetRadius(0.35f);
        wheel->SetSuspensionDistance(0.25f);
        car.wheels[i] = wheel;
        // Model and caliper are children of the root, not of the mount, so they do not inherit the
        // mount's offset.
        car.models[i] = SceneObject::Create("model" + std::to_string(i), car.root)->GetTransform();
        car.calipers[i] = SceneObject::Create("caliper" + std::to_string(i), car.root)->GetTransform();
        car.controller->AddWheel(wheel, car.models[i], car.calipers[i]);
    }
    return car;
}

// A wide static floor whose top is at y = 0.
inline void MakeGround() {
    using namespace Engine;
    auto* ground = SceneObject::Create("ground");
    // The box is 1 m thick, so its centre lies half a metre down to bring the top to 0.
    ground->GetTransform()->SetPosition({0.f, -0.5f, 0.f});
    ground->AddComponent<BoxCollider>()->SetSize({400.f, 1.f, 400.f});
}

} // namespace VehicleTestSupport
