#include "engine/ui/UI.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

RectTransform* UI::CreateUIObject(const std::string& name, SceneObject* parent) {
    auto* object = SceneObject::Create(name, parent);
    return object->ReplaceTransform<RectTransform>();
}

Canvas* UI::CreateCanvas(const std::string& name, Canvas::Mode mode, SceneObject* parent) {
    auto* object = CreateUIObject(name, parent)->GetSceneObject();
    return object->AddComponent<Canvas>(mode);
}

} // namespace Engine
