#pragma once
#include <vector>

#include "engine/math/Color.h"

namespace Engine {

// The colour (r, g, b) of a gradient at a time in 0..1.
struct GradientColorKey {
    Engine::Color color;
    float time = 0.f;

    constexpr GradientColorKey() = default;
    constexpr GradientColorKey(Engine::Color color, float time) : color(color), time(time) {}
};

// The alpha of a gradient at a time in 0..1.
struct GradientAlphaKey {
    float alpha = 1.f;
    float time = 0.f;

    constexpr GradientAlphaKey() = default;
    constexpr GradientAlphaKey(float alpha, float time) : alpha(alpha), time(time) {}
};

// Blend: straight blends between neighbouring keys. Fixed: each key's value holds from the
// previous key's time up to its own.
enum class GradientMode { Blend, Fixed };

// A colour ramp over 0..1 from colour keys and alpha keys, which are kept apart. Colours are not
// clamped, so high-dynamic-range keys above 1 come through as they are. Before the first key and
// after the last the end keys hold; without colour keys the colour is white, without alpha keys
// the alpha is 1.
class Gradient {
public:
    Gradient() = default;
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
             GradientMode mode = GradientMode::Blend);

    // Keys are sorted by time when set.
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& ColorKeys() const { return colorKeys; }
    const std::vector<GradientAlphaKey>& AlphaKeys() const { return alphaKeys; }
    GradientMode Mode() const { return mode; }
    void SetMode(GradientMode value) { mode = value; }

    // t is clamped to 0..1.
    Color Evaluate(float t) const;

private:
    std::vector<GradientColorKey> colorKeys;
    std::vector<GradientAlphaKey> alphaKeys;
    GradientMode mode = GradientMode::Blend;
};

} // namespace Engine
