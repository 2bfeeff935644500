/*
 * Submits one quad for a box, grown on every side and rounded through a sliced sprite that the
 * shape makes and owns. Radii and growth pass through Finite first, so NaN or infinity counts as
 * 0.
 */
#include "engine/ui/BoxShape.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture2D.h"
#include "engine/ui/ProceduralSprites.h"
#include "engine/ui/Sprite.h"

namespace Engine {

namespace {
float Finite(float value) { return std::isfinite(value) ? value : 0.f; }

void DestroySprite(Ref<Sprite>& sprite) {
    // The texture goes first because it is reached through the sprite.
    if (auto* s = sprite.Get()) {
        if (auto* texture = s->GetTexture()) Object::Destroy(texture);
        Object::Destroy(s);
    }
    sprite = nullptr;
}
} // namespace

BoxShape::~BoxShape() = default;

float BoxShape::OutlineRadius() const {
    float radius = Finite(Radius);
    for (float corner : {RadiusTopLeft, RadiusTopRight, RadiusBottomLeft, RadiusBottomRight})
        radius = std::max(radius, Finite(corner));
    return std::max(radius, 0.f);
}

void BoxShape::PopulateCommands(const UIDrawContext& context) {
    UIDrawCommand command;
    if (!StartQuad(context, command)) return;
    float grow = Finite(Inflate);
    // A negative Inflate shrinks the box: -5 turns a width of 10 into 0, and nothing is drawn.
    command.rect = {command.rect.x - grow, command.rect.y - grow, command.rect.width + 2.f * grow,
                    command.rect.height + 2.f * grow};
    if (command.rect.width <= 0.f || command.rect.height <= 0.f) return;
    int radius = static_cast<int>(std::lround(std::min(OutlineRadius(), 256.f)));
    if (radius > 0) {
        // One small sliced picture serves every size; it is made again only when the radius changes.
        if (radius != cornersRadius || !corners) {
            DestroySprite(corners);
            // Radius 12 gives a 26 by 26 picture: a corner of 12 at each end and 2 pixels between
            // them.
            corners = ProceduralSprites::RoundedRectangle(2 * radius + 2, 2 * radius + 2, radius);
            cornersRadius = radius;
        }
        command.texture = corners->GetTexture();
        command.textureRect = corners->GetRect();
        command.border = corners->Border();
    }
    context.sink.Submit(command);
}

void BoxShape::OnDestroy() { DestroySprite(corners); }

} // namespace Engine
