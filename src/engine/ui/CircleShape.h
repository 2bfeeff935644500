#pragma once
#include "engine/ui/Graphic.h"

namespace Engine {

// A disc or ring inscribed in the rectangle, filled clockwise from the top to a fraction
// (progress circles, revolution arcs).
class CircleShape : public Graphic {
public:
    // Clamped to 0..1; a value that is not finite is ignored.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value);
    // The ring's width in rectangle units; 0 fills the whole disc. Negative or non-finite values are ignored.
    float BorderWidth() const { return borderWidth; }
    void SetBorderWidth(float value);
    // The outline's subdivisions, its start angle in degrees and its edge softness: read by the soft shadow.
    int Detail() const { return detail; }
    void SetDetail(int value) { detail = value; }
    float Angle() const { return angle; }
    void SetAngle(float value) { angle = value; }
    float Blur() const { return blur; }
    void SetBlur(float value) { blur = value; }

    void PopulateCommands(const UIDrawContext& context) override;

private:
    float fillAmount = 1.f;
    float borderWidth = 0.f;
    int detail = 64;
    float angle = 0.f;
    float blur = 0.f;
};

} // namespace Engine
