#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

// The parts of a car model, gathered in one place for setting the car up.
class CarSetup : public Engine::Behaviour {
public:
    struct Door {
        Engine::Ref<Engine::SceneObject> mesh;
        Engine::Ref<Engine::SceneObject> glass;
    };
    struct Wheel {
        Engine::Ref<Engine::Transform> pivot;
        std::vector<Engine::Ref<Engine::SceneObject>> extraRotatings;
        std::vector<Engine::Ref<Engine::SceneObject>> nonRotatings;
    };

    // Scene data.
    std::vector<Engine::Ref<Engine::SceneObject>> bodyParts;
    Engine::Ref<Engine::SceneObject> wiperLeft, wiperRight, clutchPedal, brakePedal, throttlePedal, wiperHandle,
        blinkerHandle, rpmDial, speedDial, steeringWheel;
    Door doorFL, doorFR, doorRL, doorRR;
    Wheel wheelFL, wheelFR, wheelRL, wheelRR;
};

// Marks a car model's root for setting up.
class CarSetupMarker : public Engine::Behaviour {};
