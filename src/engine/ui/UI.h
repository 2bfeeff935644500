#pragma once
#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

class SceneObject;

// Builders for UI objects, as an editor's UI menu would make them.
class UI {
public:
    // A new object with a rect transform, under `parent` when given.
    static RectTransform* CreateUIObject(const std::string& name, SceneObject* parent = nullptr);
    // A UI object with a canvas.
    static Canvas* CreateCanvas(const std::string& name, Canvas::Mode mode = Canvas::Mode::ScreenSpaceOverlay,
                                SceneObject* parent = nullptr);
};

} // namespace Engine
