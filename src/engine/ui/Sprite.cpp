/*
 * Builds sprites over a whole texture or a part of one; without a texture, the whole-texture form
 * falls back to a default rectangle.
 */
#include "engine/ui/Sprite.h"

namespace Engine {

Sprite::Sprite(std::string name, Texture2D* texture, const Engine::Rect& rect)
    : Asset(std::move(name)), texture(texture), rect(rect) {}

Sprite::Sprite(std::string name, Texture2D* texture)
    : Sprite(std::move(name), texture,
             texture ? Engine::Rect(0.f, 0.f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()))
                     : Engine::Rect()) {}

} // namespace Engine
