#pragma once
#include "engine/core/Component.h"

namespace NorvixGames::Vehicle {

// The wiper switch. The arms and the stalk below it watch the flag frame by frame.
class VehicleWiperModule : public Engine::Behaviour {
public:
    virtual bool IsRunning() const { return isRunning; }
    virtual void SetIsRunning(bool value) { isRunning = value; }

    // Hands itself to every wiper part on its object and below.
    void Awake() override;

private:
    bool isRunning = false;
};

} // namespace NorvixGames::Vehicle
