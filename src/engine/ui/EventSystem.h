#pragma once
#include <map>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine {

class Graphic;
class SceneObject;

// Takes the pointers, the wheel and the keyboard text from the front end and delivers them to the
// UI at once, inside the call. A pointer hits the topmost raycast target under it: canvases by
// sorting order, then hierarchy order within a canvas. Each pointer (0 the mouse, 1 and up the
// touches) has its own hover, press and drag. While the system is disabled no input reaches
// anything.
class EventSystem : public Behaviour {
public:
    // The most recently enabled event system that is still active and enabled, or null.
    static EventSystem* Current();

    // Screen pixels, origin bottom-left, y up. Positions off the screen hit nothing.
    void PointerDown(int pointerId, Vector2 position);
    void PointerMove(int pointerId, Vector2 position);
    void PointerUp(int pointerId, Vector2 position);
    void Scroll(Vector2 position, Vector2 delta);
    // To the selected object (a text field).
    void TextInput(std::string_view utf8);
    void KeyDown(KeyCode key);

    SceneObject* CurrentSelectedObject() const { return selected.Get(); }
    // Deselects the old object, then selects the new one (null selects nothing).
    void SetSelectedObject(SceneObject* object);

    // How far, in pixels, a pressed pointer moves before a drag begins.
    float DragThreshold() const { return dragThreshold; }
    void SetDragThreshold(float value) { dragThreshold = value; }

    // Whether the pointer is known and over a raycast target.
    bool IsPointerOverObject(int pointerId) const;

    // The raycast targets under a screen position, topmost first.
    static std::vector<Graphic*> RaycastAll(Vector2 position);
    // The object of the topmost raycast target, or null.
    static SceneObject* Raycast(Vector2 position);

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Pointer {
        PointerEventData data;
        bool pressed = false;
        bool eligibleForClick = false;
        Ref<SceneObject> clickTarget;
        // The hovered object and its parents, each told of the enter.
        std::vector<Ref<SceneObject>> hovered;
    };

    Pointer* Track(int pointerId, Vector2 position);
    void UpdateHover(Pointer& pointer, SceneObject* over);
    // Ends a press without a click: the pointer left or the system stops.
    void CancelPress(Pointer& pointer);

    std::map<int, Pointer> pointers;
    Ref<SceneObject> selected;
    bool selecting = false;
    float dragThreshold = 10.f;
};

} // namespace Engine
