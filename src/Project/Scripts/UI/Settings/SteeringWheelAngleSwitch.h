#pragma once
#include <string>
#include <vector>

#include "Project/Scripts/UI/Settings/SettingsSwitch.h"

namespace Project {

// A switch over the steering-wheel angles in whole degrees; a saved angle that is no option
// selects the first one, which is then saved.
class SteeringWheelAngleSwitch : public SettingsSwitch {
public:
    static const std::vector<std::string>& Options();

    void Initialize() override;
    void OnSwitch(const std::string& value, int index) override;

protected:
    virtual float Angle() const = 0;
    virtual void SetAngle(float degrees) = 0;
};

// The on-screen steering wheel's angle.
class UISteeringWheelAngleSwitch : public SteeringWheelAngleSwitch {
protected:
    float Angle() const override;
    void SetAngle(float degrees) override;
};

// The vehicle's steering wheel angle.
class UIVehicleSteeringWheelAngleSwitch : public SteeringWheelAngleSwitch {
protected:
    float Angle() const override;
    void SetAngle(float degrees) override;
};

} // namespace Project
