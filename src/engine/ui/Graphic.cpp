#include "engine/ui/Graphic.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

RectTransform* Graphic::GetRectTransform() const { return dynamic_cast<RectTransform*>(GetTransform()); }

Canvas* Graphic::GetCanvas() const {
    for (auto* o = GetSceneObject(); o; o = o->Parent())
        if (auto* c = o->GetComponent<Canvas>(); c && c->Enabled()) return c;
    return nullptr;
}

void Graphic::PopulateCommands(const UIDrawContext&) {}

Color Graphic::DrawColor(const UIDrawContext& context) const { return {color.r, color.g, color.b, color.a * context.alpha}; }

bool Graphic::StartQuad(const UIDrawContext& context, UIDrawCommand& command) const {
    auto* rect = GetRectTransform();
    if (!rect) return false;
    Rect r = rect->GetRect();
    if (!(r.width > 0.f && r.height > 0.f)) return false;
    command.kind = UIDrawKind::Quad;
    command.source = const_cast<Graphic*>(this);
    command.rect = r;
    command.toScreen = context.toScreen;
    command.color = DrawColor(context);
    return true;
}

} // namespace Engine
