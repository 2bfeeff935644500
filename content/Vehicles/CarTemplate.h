#pragma once
#include <string>

#include "engine/math/Vector3.h"

namespace Engine {
class SceneObject;
}

namespace Project {
class PlayerVehicleController;
}

namespace Content {

// The one car of the built-in content: a 1,200 kg hatchback of the vehicle kit with two doors on
// hinges and their windows, head, tail, brake, reverse and indicator lamps, two wipers, the
// cockpit parts, an exterior and an interior virtual camera (shown by the scene's camera brain),
// a driver seat and exit points on both sides, and the interactables the player's ray finds.
// Build it where Awake is held back (a scene builder, or a test between SuspendAwakeForTest and
// ResumeAwakeForTest), so that every part is in place when the vehicle gathers its modules.
class CarTemplate {
public:
    static constexpr float Mass = 1200.f;
    static constexpr float WheelRadius = 0.34f;
    static constexpr float Length = 4.2f;
    static constexpr float Width = 1.8f;
    static constexpr const char* DriverDoorName = "DoorLeft";
    // Of its virtual cameras: above the scene's free-follow and overview rigs.
    static constexpr int CameraPriority = 20;

    // The car's root at `position`, turned `yaw` degrees about the vertical; under `parent` when
    // given (a stored template's holder makes the whole car a template).
    static Project::PlayerVehicleController* Build(const std::string& name, const Engine::Vector3& position,
                                                   float yaw = 0.f, Engine::SceneObject* parent = nullptr);
};

} // namespace Content
