#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"

namespace Engine {

void Image::SetFillAmount(float value) { fillAmount = Mathf::Clamp01(value); }

void Image::SetSprite(Engine::Sprite* value) {
    sprite = value;
    spriteAssigned = value != nullptr;
    missingLogged = false;
}

void Image::PopulateCommands(const UIDrawContext& context) {
    UIDrawCommand command;
    if (!StartQuad(context, command)) return;
    if (spriteAssigned) {
        Engine::Sprite* s = sprite.Get();
        Texture2D* texture = s ? s->GetTexture() : nullptr;
        if (!texture) {
            if (!missingLogged) Log::Warning("Image '" + GetSceneObject()->Name() + "' has lost its sprite or texture");
            missingLogged = true;
            return;
        }
        command.texture = texture;
        command.textureRect = s->GetRect();
        if (kind == Kind::Sliced) command.border = s->Border();
        if (preserveAspect && kind != Kind::Sliced && s->Size().x > 0.f && s->Size().y > 0.f) {
            Rect& r = command.rect;
            float scale = std::min(r.width / s->Size().x, r.height / s->Size().y);
            Vector2 size{s->Size().x * scale, s->Size().y * scale};
            r = Rect(r.Center() - size * 0.5f, size);
        }
    }
    if (kind == Kind::Filled) {
        static constexpr UIFill fills[] = {UIFill::Horizontal, UIFill::Vertical, UIFill::Radial90, UIFill::Radial180,
                                           UIFill::Radial360};
        command.fill = fills[static_cast<int>(fillMethod)];
        command.fillOrigin = fillOrigin;
        command.fillAmount = fillAmount;
        if (fillAmount <= 0.f) return;
    }
    context.sink.Submit(command);
}

} // namespace Engine
