#pragma once
#include <string>

#include "engine/cameras/IInputAxisProvider.h"
#include "engine/core/Component.h"

namespace Engine {

// Reads the camera's input axes by name from the touch-input layer. An empty name reads 0, and so
// does every axis while the component is off.
class InputAxisProvider : public Behaviour, public IInputAxisProvider {
public:
    float GetAxisValue(int axis) override;

    // Axis 0, 1 or 2; an empty name for any other.
    const std::string& AxisName(int axis) const;
    void SetAxisName(int axis, std::string name);

private:
    std::string axisNames[3] = {"Mouse X", "Mouse Y", ""};
};

} // namespace Engine
