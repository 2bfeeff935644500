/*
 * Finds an object's input provider and answers axis reads by the name set for each axis.
 */
#include "engine/cameras/InputAxisProvider.h"

#include <stdexcept>

#include "engine/core/SceneObject.h"
#include "engine/input/TouchInput.h"

namespace Engine {

IInputAxisProvider* IInputAxisProvider::FindOn(const SceneObject* object) {
    if (!object) return nullptr;
    // The interface is no component type, so a dynamic cast finds it; destroyed components still
    // in the list are passed over.
    for (auto& c : object->Components())
        if (auto* p = dynamic_cast<IInputAxisProvider*>(c.get()); p && !c->IsDestroyed()) return p;
    return nullptr;
}

float InputAxisProvider::GetAxisValue(int axis) {
    if (axis < 0 || axis > 2 || !IsActiveAndEnabled()) return 0.f;
    const std::string& name = axisNames[axis];
    return name.empty() ? 0.f : TouchInput::GetAxis(name);
}

const std::string& InputAxisProvider::AxisName(int axis) const {
    // Static, because the returned reference must outlive the call.
    static const std::string none;
    return axis >= 0 && axis <= 2 ? axisNames[axis] : none;
}

void InputAxisProvider::SetAxisName(int axis, std::string name) {
    // Reading tolerates an unknown axis; writing one throws before the array is touched.
    if (axis < 0 || axis > 2) throw std::invalid_argument("Axis must be 0, 1 or 2");
    axisNames[axis] = std::move(name);
}

} // namespace Engine
