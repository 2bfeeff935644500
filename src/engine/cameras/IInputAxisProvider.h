#pragma once

namespace Engine {

class SceneObject;

// Feeds the input-driven camera components on the same object: axis 0 is horizontal, 1 vertical,
// 2 a third axis (zoom); unknown axes read 0.
class IInputAxisProvider {
public:
    virtual ~IInputAxisProvider() = default;
    virtual float GetAxisValue(int axis) = 0;

    // The first provider among the object's components, or none.
    static IInputAxisProvider* FindOn(const SceneObject* object);
};

} // namespace Engine
