#pragma once
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class Sprite;

// A box filling the rectangle grown by `Inflate`, its corners rounded by `Radius` (a corner's own
// radius, when above 0, takes its place in the outline). `Detail` values are the corner
// subdivisions of the outline and `Blur` its edge softness; the soft shadow reads them all.
class BoxShape : public Graphic {
public:
    ~BoxShape() override;

    float Detail = 8.f;
    float DetailBottomLeft = 0.f;
    float DetailBottomRight = 0.f;
    float DetailTopLeft = 0.f;
    float DetailTopRight = 0.f;
    // The outline's width; 0 fills the box.
    float Thickness = 0.f;
    float Inflate = 0.f;
    float Radius = 0.f;
    float RadiusTopLeft = 0.f;
    float RadiusTopRight = 0.f;
    float RadiusBottomLeft = 0.f;
    float RadiusBottomRight = 0.f;
    float Blur = 0.f;

    // The largest corner radius, never below 0: the outline the box and its shadow are drawn with.
    float OutlineRadius() const;

    void PopulateCommands(const UIDrawContext& context) override;
    void OnDestroy() override;

private:
    Ref<Sprite> corners;
    int cornersRadius = -1;
};

} // namespace Engine
