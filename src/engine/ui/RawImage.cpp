/*
 * Submits one quad for the image, with its uvRect scaled to the texture's pixels.
 */
#include "engine/ui/RawImage.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace Engine {

void RawImage::PopulateCommands(const UIDrawContext& context) {
    UIDrawCommand command;
    if (!StartQuad(context, command)) return;
    if (textureAssigned) {
        Engine::Texture* t = texture.Get();
        if (!t || t->Width() <= 0 || t->Height() <= 0) {
            // A lost or empty texture skips the quad, and the flag keeps the warning from
            // repeating on each draw.
            if (!missingLogged) Log::Warning("Raw image '" + GetSceneObject()->Name() + "' has lost its texture");
            missingLogged = true;
            return;
        }
        auto w = static_cast<float>(t->Width()), h = static_cast<float>(t->Height());
        command.texture = t;
        // An x and width of 0.5 on a 256-pixel-wide texture become 128 and 128.
        command.textureRect = {uvRect.x * w, uvRect.y * h, uvRect.width * w, uvRect.height * h};
    }
    context.sink.Submit(command);
}

} // namespace Engine
