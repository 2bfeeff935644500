#pragma once
#include <string>

#include "engine/core/Asset.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector4.h"
#include "engine/render/Texture2D.h"

namespace Engine {

// A picture for UI images: a part of a texture, in pixels from the texture's lower-left corner,
// with slice borders in pixels (left, bottom, right, top) that sliced images keep unscaled.
class Sprite : public Asset {
public:
    Sprite() = default;
    Sprite(std::string name, Texture2D* texture, const Engine::Rect& rect);
    // The whole texture.
    Sprite(std::string name, Texture2D* texture);

    Texture2D* GetTexture() const { return texture.Get(); }
    Engine::Rect GetRect() const { return rect; }
    Vector2 Size() const { return rect.Size(); }
    Vector4 Border() const { return border; }
    void SetBorder(const Vector4& value) { border = value; }

private:
    Ref<Texture2D> texture;
    Engine::Rect rect;
    Vector4 border;
};

} // namespace Engine
