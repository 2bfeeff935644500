#include "engine/ui/SoftShadow.h"
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/math/Mathf.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/BoxShape.h"
#include "engine/ui/CircleShape.h"
#include "engine/ui/Sprite.h"

namespace Engine {

namespace {
constexpr int MaxRadius = 64;

void DestroySprite(Ref<Sprite>& sprite) {
    if (auto* s = sprite.Get()) {
        if (auto* texture = s->GetTexture()) Object::Destroy(texture);
        Object::Destroy(s);
    }
    sprite = nullptr;
}
} // namespace

SoftShadow::SoftShadow() { SetColor({0.f, 0.f, 0.f, 0.5f}); }
SoftShadow::~SoftShadow() = default;

void SoftShadow::SetCustomHash(size_t value) {
    if (value == customHash) return;
    customHash = value;
    dirty = true;
}

void SoftShadow::SetSize(float value) {
    if (!std::isfinite(value) || value < 0.f || value == size) return;
    size = value;
    dirty = true;
}

// A white picture whose alpha falls from 1 inside the outline to 0 over the blur, sliced at its
// corners for boxes and stretched whole for circles.
void SoftShadow::Redraw() {
    ++redraws;
    dirty = false;
    DestroySprite(picture);
    float radius = 0.f, blur = size;
    inflate = 0.f;
    ellipse = false;
    if (auto* circle = GetComponent<CircleShape>()) {
        ellipse = true;
        blur += std::max(circle->Blur(), 0.f);
    } else if (auto* box = GetComponent<BoxShape>()) {
        radius = box->OutlineRadius();
        inflate = std::isfinite(box->Inflate) ? box->Inflate : 0.f;
        blur += std::isfinite(box->Blur) ? std::max(box->Blur, 0.f) : 0.f;
    }
    radius = std::min(radius, static_cast<float>(MaxRadius));
    blur = std::clamp(blur, 1.f, static_cast<float>(MaxRadius));
    const float corner = ellipse ? 32.f : radius + blur;
    const int side = static_cast<int>(std::ceil(corner)) * 2 + 2;
    const float extent = static_cast<float>(side);
    std::vector<Color> pixels(static_cast<size_t>(side) * static_cast<size_t>(side));
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            float outside;
            if (ellipse) {
                float half = extent * 0.5f;
                outside = (std::hypot(px - half, py - half) - (half - blur)) / blur;
            } else {
                float dx = std::max({corner - px, px - (extent - corner), 0.f});
                float dy = std::max({corner - py, py - (extent - corner), 0.f});
                outside = (std::hypot(dx, dy) - radius) / blur;
            }
            float alpha = 1.f - Mathf::Clamp01(outside);
            pixels[static_cast<size_t>(y) * static_cast<size_t>(side) + static_cast<size_t>(x)] = {1.f, 1.f, 1.f,
                                                                                                alpha * alpha};
        }
    auto& runtime = Runtime::Current();
    auto* texture = runtime.CreateAsset<Texture2D>(side, side);
    texture->SetName("SoftShadow");
    texture->SetPixels(pixels);
    picture = runtime.CreateAsset<Sprite>("SoftShadow", texture);
    if (!ellipse) picture->SetBorder({corner, corner, corner, corner});
}

void SoftShadow::PopulateCommands(const UIDrawContext& context) {
    UIDrawCommand command;
    if (!StartQuad(context, command)) return;
    if (dirty || !picture) Redraw();
    float grow = inflate + size;
    command.rect = {command.rect.x - grow + offset.x, command.rect.y - grow + offset.y,
                    command.rect.width + 2.f * grow, command.rect.height + 2.f * grow};
    if (command.rect.width <= 0.f || command.rect.height <= 0.f) return;
    command.texture = picture->GetTexture();
    command.textureRect = picture->GetRect();
    if (!ellipse) command.border = picture->Border();
    context.sink.Submit(command);
}

void SoftShadow::OnDestroy() { DestroySprite(picture); }

} // namespace Engine
