#pragma once

namespace NorvixGames::Vehicle {

class VehicleWiperModule;

// A part that follows the wiper switch; the module hands itself over at its creation.
class IWiperComponent {
public:
    virtual ~IWiperComponent() = default;
    virtual void Initialize(VehicleWiperModule* module) = 0;
};

} // namespace NorvixGames::Vehicle
