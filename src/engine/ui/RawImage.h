#pragma once
#include "engine/core/Object.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace Engine {

// A texture drawn in the rectangle as it is (a camera's render texture, a captured picture); a
// plain colour without one. A texture that was set and is gone draws nothing, with one warning.
class RawImage : public Graphic {
public:
    Engine::Texture* GetTexture() const { return texture.Get(); }
    void SetTexture(Engine::Texture* value) {
        texture = value;
        textureAssigned = value != nullptr;
        missingLogged = false;
    }
    // The part of the texture shown, in texture fractions.
    Engine::Rect UvRect() const { return uvRect; }
    void SetUvRect(const Engine::Rect& value) { uvRect = value; }

    void PopulateCommands(const UIDrawContext& context) override;

private:
    Ref<Engine::Texture> texture;
    Engine::Rect uvRect{0.f, 0.f, 1.f, 1.f};
    bool textureAssigned = false;
    bool missingLogged = false;
};

} // namespace Engine
