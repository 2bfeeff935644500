/*
 * Turns a screen size into the number of screen pixels per canvas unit, and refuses settings that
 * the division and logarithm could not work with.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>
#include <stdexcept>

namespace Engine {

namespace {
bool Positive(float v) { return std::isfinite(v) && v > 0.f; }
} // namespace

void CanvasScaler::SetReferenceResolution(Vector2 value) {
    if (!Positive(value.x) || !Positive(value.y))
        throw std::invalid_argument("The reference resolution must be positive");
    referenceResolution = value;
}

void CanvasScaler::SetMatchWidthOrHeight(float value) {
    // Not a number would pass both comparisons of the clamp unchanged and be stored; infinities
    // end up at 0 or 1.
    if (std::isnan(value)) throw std::invalid_argument("The match must be a number");
    match = value < 0.f ? 0.f : value > 1.f ? 1.f : value;
}

void CanvasScaler::SetScaleFactor(float value) {
    if (!Positive(value)) throw std::invalid_argument("The scale factor must be positive");
    scaleFactor = value;
}

float CanvasScaler::ScaleFactorFor(int screenWidth, int screenHeight) const {
    if (mode == ScaleMode::ConstantPixelSize) return scaleFactor;
    return ScreenSizeFactor(referenceResolution, match, screenWidth, screenHeight);
}

float CanvasScaler::ScreenSizeFactor(Vector2 reference, float matchWidthOrHeight, int screenWidth, int screenHeight) {
    if (screenWidth <= 0 || screenHeight <= 0 || !Positive(reference.x) || !Positive(reference.y)) return 1.f;
    const float logWidth = std::log2(static_cast<float>(screenWidth) / reference.x);
    const float logHeight = std::log2(static_cast<float>(screenHeight) / reference.y);
    // A reference of 800x600 on a 1600x600 screen gives logarithms 1 and 0: match 0 yields 2,
    // match 1 yields 1, and 0.5 yields about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * matchWidthOrHeight);
}

} // namespace Engine
