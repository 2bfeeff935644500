#pragma once
#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

class SceneObject;
class Button;
class Slider;
class InputField;
class ColorPicker;
class EventSystem;

// Builders for UI objects, as an editor's UI menu would make them. Each control is made of plain
// images and texts, so it is drawn like any other element.
class UI {
public:
    // A new object with a rect transform, under `parent` when given.
    static RectTransform* CreateUIObject(const std::string& name, SceneObject* parent = nullptr);
    // A UI object with a canvas.
    static Canvas* CreateCanvas(const std::string& name, Canvas::Mode mode = Canvas::Mode::ScreenSpaceOverlay,
                                SceneObject* parent = nullptr);
    // An object with an event system.
    static EventSystem* CreateEventSystem(const std::string& name = "EventSystem", SceneObject* parent = nullptr);
    // An image that is the button's target graphic, 160 x 30.
    static Button* CreateButton(const std::string& name, SceneObject* parent = nullptr);
    // A background image, a fill area with its fill image and a handle slide area with its handle
    // image; 160 x 20, left to right.
    static Slider* CreateSlider(const std::string& name, SceneObject* parent = nullptr);
    // A background image with a text child that shows the text and a placeholder text; 160 x 30.
    static InputField* CreateInputField(const std::string& name, SceneObject* parent = nullptr);
    // A saturation-value square on the left and a vertical hue bar on the right; 240 x 200.
    static ColorPicker* CreateColorPicker(const std::string& name, SceneObject* parent = nullptr);
};

} // namespace Engine
