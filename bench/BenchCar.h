#pragma once
#include <string>

#include "Project/Scripts/Vehicles/PlayerVehicleController.h"
#include "content/Vehicles/CarTemplate.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/vehicles/VehicleAudio.h"
#include "engine/vehicles/VehicleController.h"

namespace Bench {

// The game's car (the built-in template), its root at `position`.
inline Engine::VehicleController* MakeCar(const std::string& name, const Engine::Vector3& position) {
    auto& runtime = Engine::Runtime::Current();
    runtime.SuspendAwakeForTest();
    auto* car = Content::CarTemplate::Build(name, position);
    runtime.ResumeAwakeForTest();
    return car->VehicleController.Get();
}

// Leaves the car its physics and the vehicle package's controller and sound only: every other
// behaviour of its tree (the kit's lamps, wipers, cockpit, doors, interactables) is switched off.
inline void StripToPhysics(Engine::VehicleController* car) {
    using namespace Engine;
    for (auto* behaviour : car->GetSceneObject()->GetComponentsInChildren<Behaviour>(true)) {
        bool physics = dynamic_cast<Rigidbody*>(behaviour) || dynamic_cast<Collider*>(behaviour) ||
                       dynamic_cast<Joint*>(behaviour) ||
                       dynamic_cast<WheelCollider*>(behaviour) || dynamic_cast<VehicleController*>(behaviour) ||
                       dynamic_cast<VehicleAudio*>(behaviour);
        if (!physics) behaviour->SetEnabled(false);
    }
}

} // namespace Bench
