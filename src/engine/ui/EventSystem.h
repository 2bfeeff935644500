#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine {

class Canvas;
class Graphic;
class SceneObject;
class Selectable;

// Takes the pointers, the wheel and the keyboard text from the front end and delivers them to the
// UI at once, inside the call. A pointer hits the topmost raycast target under it, in the order the
// canvases are drawn; a mask clips hits as it clips drawing, and nothing below a canvas that
// blocks input below it is hit. Each pointer (0 the mouse, 1 and up the
// touches) has its own hover, press and drag. While the system is disabled no input reaches
// anything.
//
// Menus work without a pointer too. While a canvas blocks input below it (a menu or dialog is
// up), the touch-input layer's navigation actions move the selection between the selectables of
// the topmost such canvas (the first move selects the canvas's first one), the submit action
// clicks the selected control, and a selected slider or switch takes left and right itself. A
// held key or stick repeats its move. The actions stay readable under the menu (InputGate).
class EventSystem : public Behaviour {
public:
    struct NavigationActions {
        std::string up = "MenuUp", down = "MenuDown", left = "MenuLeft", right = "MenuRight";
        // A controller stick, as axes (-1..1, up positive).
        std::string horizontal = "MenuHorizontal", vertical = "MenuVertical";
        std::string submit = "Submit";
    };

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

    const NavigationActions& Navigation() const { return navigation; }
    void SetNavigation(const NavigationActions& value);
    // Real seconds a held move waits before it repeats, then between repeats.
    float repeatDelay = 0.4f;
    float repeatRate = 0.15f;

    // One navigation step on the topmost canvas that blocks input below it; nothing without one.
    void Move(MoveDirection direction);
    void Submit();
    // The canvas menu navigation works on now, or null.
    static Canvas* NavigationCanvas();

    // Whether the pointer is known and over a raycast target.
    bool IsPointerOverObject(int pointerId) const;

    // The raycast targets under a screen position, topmost first.
    static std::vector<Graphic*> RaycastAll(Vector2 position);
    // The object of the topmost raycast target, or null.
    static SceneObject* Raycast(Vector2 position);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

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

    // The direction the navigation actions hold this frame, if any.
    bool HeldDirection(MoveDirection& direction) const;

    std::map<int, Pointer> pointers;
    NavigationActions navigation;
    bool moveHeld = false;
    MoveDirection heldDirection = MoveDirection::Up;
    double nextRepeat = 0.0;
    Ref<SceneObject> selected;
    bool selecting = false;
    float dragThreshold = 10.f;
};

} // namespace Engine
