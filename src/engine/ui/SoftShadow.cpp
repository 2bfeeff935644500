/*
 * Draws a soft shadow as one textured quad whose picture is computed on the CPU and kept between
 * frames. Setters only mark it stale; PopulateCommands calls Redraw when needed, then places the
 * quad from the values Redraw left in inflate and ellipse. Boxes get a small corner picture
 * stretched by its borders, circles a picture in the shape's proportions. The component owns the
 * sprite and its texture, and frees both on each remake and on destruction.
 */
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
    // The texture is reached through the sprite, so it goes first; clearing the reference makes a
    // second call harmless.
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
    // The finite and sign tests keep NaN, infinity and negative spreads out of the picture's
    // dimensions; an equal value costs no remake.
    if (!std::isfinite(value) || value < 0.f || value == size) return;
    size = value;
    dirty = true;
}

// A white picture whose alpha is 1 inside the shape's outline and falls to 0 over the blur
// beyond it: sliced at its corners for boxes, one picture of the shape's size for circles.
void SoftShadow::Redraw(Vector2 shapeSize) {
    ++redraws;
    dirty = false;
    DestroySprite(picture);
    // The shadow's own size is the base softness, and the shape's own blur adds to it.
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
    // At least 1, because the falloff below divides by blur; a size of 0 still gets a one-unit
    // soft edge.
    blur = std::clamp(blur, 1.f, static_cast<float>(MaxRadius));
    pictureShapeSize = shapeSize;

    int width, height;
    float corner = radius + blur;
    if (ellipse) {
        // Half the shadow's size in pixels is enough for a soft edge, and bounds the work.
        width = std::clamp(static_cast<int>((shapeSize.x + 2.f * size) * 0.5f), 8, 128);
        height = std::clamp(static_cast<int>((shapeSize.y + 2.f * size) * 0.5f), 8, 128);
    } else {
        // Two corners and a two-pixel middle to stretch: radius 8 and blur 8 give corner 16 and a
        // 34-pixel square.
        width = height = static_cast<int>(std::ceil(corner)) * 2 + 2;
    }
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // The shadow quad in shape units, and the circle's semi-axes in them.
    const float quadW = shapeSize.x + 2.f * size, quadH = shapeSize.y + 2.f * size;
    // The floor of 0.5 keeps the divisions by the semi-axes defined for a shape of zero width or
    // height.
    const float a = std::max(shapeSize.x * 0.5f, 0.5f), b = std::max(shapeSize.y * 0.5f, 0.5f);
    std::vector<Color> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Samples at pixel centres, so the picture is symmetric about its middle.
            float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            float outside;
            if (ellipse) {
                float lx = (px / w - 0.5f) * quadW, ly = (py / h - 0.5f) * quadH;
                // The normalized distance is turned back into units by the smaller semi-axis: for
                // a circle of radius 50 and blur 8, a point 54 from the centre gives 0.08 * 50 / 8
                // = 0.5.
                outside = (std::hypot(lx / a, ly / b) - 1.f) * std::min(a, b) / blur;
            } else {
                // Distance past the inner edge of the nearest corner zone on each axis, 0 in the
                // middle strip; hypot of the two rounds the corners.
                float dx = std::max({corner - px, px - (w - corner), 0.f});
                float dy = std::max({corner - py, py - (h - corner), 0.f});
                outside = (std::hypot(dx, dy) - radius) / blur;
            }
            // Squaring the falloff fades the far edge gently: halfway out, alpha is 0.25 instead
            // of 0.5.
            float alpha = 1.f - Mathf::Clamp01(outside);
            pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] = {1.f, 1.f, 1.f,
                                                                                                  alpha * alpha};
        }
    auto& runtime = Runtime::Current();
    auto* texture = runtime.CreateAsset<Texture2D>(width, height);
    texture->SetName("SoftShadow");
    texture->SetPixels(pixels);
    picture = runtime.CreateAsset<Sprite>("SoftShadow", texture);
    if (!ellipse) picture->SetBorder({corner, corner, corner, corner});
}

void SoftShadow::PopulateCommands(const UIDrawContext& context) {
    UIDrawCommand command;
    if (!StartQuad(context, command)) return;
    Vector2 shapeSize{command.rect.width, command.rect.height};
    // A circle's picture has its shape's proportions, so a new size needs a new picture too.
    bool resized = ellipse && (std::abs(shapeSize.x - pictureShapeSize.x) > 0.5f ||
                               std::abs(shapeSize.y - pictureShapeSize.y) > 0.5f);
    // Must run before inflate, ellipse and picture are read below, since Redraw sets all three.
    // Changes in the shape's radius or blur are not looked for here; they arrive through the
    // custom hash.
    if (dirty || !picture || resized) Redraw(shapeSize);
    // Grows the quad on every side: inflate 2 and size 8 turn a 100 by 40 shape into 120 by 60,
    // before the offset moves it.
    float grow = inflate + size;
    command.rect = {command.rect.x - grow + offset.x, command.rect.y - grow + offset.y,
                    command.rect.width + 2.f * grow, command.rect.height + 2.f * grow};
    // A negative inflate can shrink the quad to nothing, in which case nothing is submitted.
    if (command.rect.width <= 0.f || command.rect.height <= 0.f) return;
    command.texture = picture->GetTexture();
    command.textureRect = picture->GetRect();
    if (!ellipse) command.border = picture->Border();
    // A partly filled circle casts a partly filled shadow.
    if (auto* circle = ellipse ? GetComponent<CircleShape>() : nullptr; circle && circle->FillAmount() < 1.f) {
        if (circle->FillAmount() <= 0.f) return;
        command.fill = UIFill::Radial360;
        command.fillOrigin = 2;
        command.fillAmount = circle->FillAmount();
    }
    context.sink.Submit(command);
}

void SoftShadow::OnDestroy() { DestroySprite(picture); }

} // namespace Engine
