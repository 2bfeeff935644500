#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace Engine {

// Sits beside a screen-space root canvas and sets how many screen pixels one canvas unit takes.
// With a constant pixel size the factor is fixed. Scaling with the screen size compares the screen
// with a reference resolution: a match of 0 follows the width, 1 the height, and values between
// blend the two on a logarithmic scale, so a layout made for the reference keeps its proportions.
// The canvas then spans the screen size divided by the factor.
class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode UiScaleMode() const { return mode; }
    void SetUiScaleMode(ScaleMode value) { mode = value; }
    // Throws std::invalid_argument unless both sides are positive and finite.
    Vector2 ReferenceResolution() const { return referenceResolution; }
    void SetReferenceResolution(Vector2 value);
    // Clamped to 0..1; a value that is not a number is refused.
    float MatchWidthOrHeight() const { return match; }
    void SetMatchWidthOrHeight(float value);
    // The factor of the constant pixel size; throws std::invalid_argument unless positive and finite.
    float ScaleFactor() const { return scaleFactor; }
    void SetScaleFactor(float value);

    // The factor for a screen of that size; 1 for a screen without area.
    float ScaleFactorFor(int screenWidth, int screenHeight) const;
    // The factor of scaling with the screen size, for a reference and a match as above.
    static float ScreenSizeFactor(Vector2 referenceResolution, float matchWidthOrHeight, int screenWidth,
                                  int screenHeight);

private:
    ScaleMode mode = ScaleMode::ConstantPixelSize;
    Vector2 referenceResolution{800.f, 600.f};
    float match = 0.f;
    float scaleFactor = 1.f;
};

} // namespace Engine
