#pragma once
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/vehicles/VehicleAudio.h"
#include "engine/vehicles/VehicleController.h"

namespace Bench {

inline const Engine::Vector3 WheelMounts[4] = {
    {-0.8f, 0.25f, 1.3f}, {0.8f, 0.25f, 1.3f}, {-0.8f, 0.25f, -1.3f}, {0.8f, 0.25f, -1.3f}};

// A 1,200 kg car on four wheels with wheel and caliper models, its root at `position`.
inline Engine::VehicleController* MakeCar(const std::string& name, const Engine::Vector3& position) {
    using namespace Engine;
    auto* root = SceneObject::Create(name);
    root->GetTransform()->SetPosition(position);
    root->AddComponent<Rigidbody>()->SetMass(1200.f);
    auto* shell = root->AddComponent<BoxCollider>();
    shell->SetSize({1.8f, 0.5f, 4.2f});
    shell->SetCenter({0.f, 0.45f, 0.f});
    auto* controller = root->AddComponent<VehicleController>();
    root->AddComponent<VehicleAudio>();
    for (const auto& mount : WheelMounts) {
        auto* w = SceneObject::Create("wheel", root);
        w->GetTransform()->SetLocalPosition(mount);
        auto* wheel = w->AddComponent<WheelCollider>();
        wheel->SetRadius(0.35f);
        wheel->SetSuspensionDistance(0.25f);
        controller->AddWheel(wheel, SceneObject::Create("model", root)->GetTransform(),
                             SceneObject::Create("caliper", root)->GetTransform());
    }
    return controller;
}

} // namespace Bench
