#pragma once

namespace Engine {
class SceneObject;
}

namespace Content {

// What the player's interaction ray finds on a car of the template: the body and both doors
// offer getting on, the driver door (also through the dashboard in front of the driver's view)
// getting off, the doors and windows their toggles, the seat getting on.
class CarInteractables {
public:
    // The dashboard's panel, in the car's space: where the interior camera's ray lands.
    static constexpr float DashboardZ = 0.75f;

    // Call while Awake is held back, after the car's doors, seat and shell exist.
    static void Add(Engine::SceneObject* car);
};

} // namespace Content
