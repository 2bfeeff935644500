#pragma once
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"

namespace Engine {

class IWheelRigWorld;
class Rigidbody;
class WheelCollider;

// The wheels of one body on Bullet's raycast vehicle: Bullet casts the rays and runs the springs;
// the tyre forces are our own (a grip ellipse under each wheel's load). Made, stepped and owned
// by the physics world, which regroups the wheels whenever wheels or bodies come and go.
class WheelRig {
public:
    WheelRig(IWheelRigWorld& world, Rigidbody& body, std::vector<WheelCollider*> wheels);
    ~WheelRig();
    WheelRig(const WheelRig&) = delete;
    WheelRig& operator=(const WheelRig&) = delete;

    Rigidbody* Body() const { return body; }
    // Before the simulation: suspension and tyre impulses on the body, then the wheels' state.
    void Step(float dt);
    // Lets go of the wheels (the rig or its body is going away).
    void Detach();

private:
    class Raycaster;
    class Vehicle;
    struct TyreState {
        Vector3 forward;     // steered rolling direction, world
        float groundSpeed = 0.f;
        bool locked = false; // braked beyond grip: the wheel stands still
    };

    void Sync();
    void Friction(float dt);
    void ReadBack(float dt);

    IWheelRigWorld& world;
    Rigidbody* body;
    std::vector<WheelCollider*> wheels;
    std::vector<TyreState> tyres;
    std::unique_ptr<Raycaster> raycaster;
    std::unique_ptr<Vehicle> vehicle;
};

} // namespace Engine
