/*
 * Draws a tinted quad and, when the source has a blurred frame, the matching part of that frame
 * behind it. The blurred quad starts as a copy of the tint's and is submitted first, so the tint
 * lies over it.
 */
#include "engine/ui/TranslucentImage.h"

#include <algorithm>

#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/BlurSource.h"

namespace Engine {

TranslucentImage::TranslucentImage() { SetColor({1.f, 1.f, 1.f, 0.6f}); }

void TranslucentImage::PopulateCommands(const UIDrawContext& context) {
    UIDrawCommand tint;
    if (!StartQuad(context, tint)) return;
    if (auto* s = source.Get()) {
        if (auto* frame = s->BlurredFrame()) {
            // The part of the blurred frame that lies under the image on screen.
            Rect screen = context.toScreen.Bounds(tint.rect);
            // Frame pixels per screen pixel: a 960 wide frame on a 1920 wide screen gives 0.5. The
            // maximum avoids dividing by zero.
            float sx = static_cast<float>(frame->Width()) / static_cast<float>(std::max(Screen::Width(), 1));
            float sy = static_cast<float>(frame->Height()) / static_cast<float>(std::max(Screen::Height(), 1));
            UIDrawCommand behind = tint;
            behind.color = {1.f, 1.f, 1.f, context.alpha};
            behind.texture = frame;
            behind.textureRect = {screen.x * sx, screen.y * sy, screen.width * sx, screen.height * sy};
            context.sink.Submit(behind);
        }
    }
    context.sink.Submit(tint);
}

} // namespace Engine
