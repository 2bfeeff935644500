#pragma once
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace Engine {

// A sprite (or plain colour) drawn in the rectangle: whole, sliced at the sprite's borders so the
// corners keep their size, or filled to a fraction (progress bars, radial timers). A sprite that
// was set and is gone draws nothing, with one warning.
class Image : public Graphic {
public:
    enum class Kind { Simple, Sliced, Filled };
    enum class Method { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // The fill origin is the edge or corner the fill starts from: horizontal 0 left, 1 right;
    // vertical 0 bottom, 1 top; radial 0 the bottom edge (bottom-left corner for Radial90), then on
    // clockwise.

    Engine::Sprite* GetSprite() const { return sprite.Get(); }
    void SetSprite(Engine::Sprite* value);

    Kind ImageKind() const { return kind; }
    void SetImageKind(Kind value) { kind = value; }
    Method FillMethod() const { return fillMethod; }
    void SetFillMethod(Method value) { fillMethod = value; }
    int FillOrigin() const { return fillOrigin; }
    void SetFillOrigin(int value) { fillOrigin = value; }
    // Clamped to 0..1.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value);
    bool PreserveAspect() const { return preserveAspect; }
    void SetPreserveAspect(bool value) { preserveAspect = value; }

    void PopulateCommands(const UIDrawContext& context) override;

private:
    Ref<Engine::Sprite> sprite;
    Kind kind = Kind::Simple;
    Method fillMethod = Method::Radial360;
    int fillOrigin = 0;
    float fillAmount = 1.f;
    bool preserveAspect = false;
    bool spriteAssigned = false;
    bool missingLogged = false;
};

} // namespace Engine
