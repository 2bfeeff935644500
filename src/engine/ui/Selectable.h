#pragma once
#include "engine/core/Component.h"

namespace Engine {

// Base of the UI controls a pointer can use (buttons, and later sliders, toggles, input fields).
class Selectable : public Behaviour {
public:
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    // Its own switch and those of the canvas groups above it.
    bool IsInteractable() const;

protected:
    // Active, enabled and interactable: the state in which pointer input reaches the control.
    bool CanReceiveInput() const { return IsActiveAndEnabled() && IsInteractable(); }

private:
    bool interactable = true;
};

} // namespace Engine
