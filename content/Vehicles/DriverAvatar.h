#pragma once

namespace Engine {
class SceneObject;
}

namespace Content {

// The driver seen from the kit car's interior camera: a seated figure of boxes whose limbs the
// full-body rig bends, the hands on the steering wheel (the right one on the horn while H is
// held) and the feet on the pedals, posed by the car's driver controller; and the rim of the
// steering wheel the hands hold.
class DriverAvatar {
public:
    static constexpr const char* Name = "DriverAvatar";

    // Under `car`, which must be a car of the template kit still held back from Awake.
    static void Add(Engine::SceneObject* car);
};

} // namespace Content
