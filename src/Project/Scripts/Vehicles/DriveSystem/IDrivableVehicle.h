#pragma once

namespace Engine {
class SceneObject;
class Transform;
} // namespace Engine

namespace NorvixGames::Vehicle::DriveSystem {

class IVehicleDriver;

// A vehicle with one driver slot.
class IDrivableVehicle {
public:
    virtual ~IDrivableVehicle() = default;

    virtual Engine::Transform* GetTransform() const = 0;
    virtual Engine::SceneObject* GetSceneObject() const = 0;
    // The present driver, or none.
    virtual IVehicleDriver* Driver() const = 0;
    // Refuses (false) only when the present driver may not get off.
    virtual bool SetDriver(IVehicleDriver* driver) = 0;
    virtual void ForceSetDriver(IVehicleDriver* driver) = 0;
};

} // namespace NorvixGames::Vehicle::DriveSystem
