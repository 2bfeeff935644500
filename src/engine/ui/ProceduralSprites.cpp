/*
 * Paints sprites pixel by pixel: each shape supplies a function from a pixel centre to a colour,
 * and Make runs it over the grid and wraps the resulting texture in a sprite. The rectangle and
 * circle turn distance from their outline into alpha, while the gradient returns its colours
 * directly.
 */
#include "engine/ui/ProceduralSprites.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/math/Mathf.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"

namespace Engine {

namespace {

// A texture filled by `coverage(x, y)` of each pixel centre, white with that alpha.
template <class F>
Sprite* Make(const std::string& name, int width, int height, F&& pixel) {
    // Keeps a zero or negative size from wrapping to a huge count in the size_t casts below.
    width = std::max(width, 1);
    height = std::max(height, 1);
    auto& runtime = Runtime::Current();
    auto* texture = runtime.CreateAsset<Texture2D>(width, height);
    texture->SetName(name);
    std::vector<Color> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] =
                pixel(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
    texture->SetPixels(pixels);
    return runtime.CreateAsset<Sprite>(name, texture);
}

Color White(float alpha) { return {1.f, 1.f, 1.f, Mathf::Clamp01(alpha)}; }

} // namespace

Sprite* ProceduralSprites::RoundedRectangle(int width, int height, int radius) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    // A radius above half the shorter side would make the corners overlap: 8 on a 20 by 10
    // rectangle becomes 5.
    radius = std::clamp(radius, 0, std::min(width, height) / 2);
    auto r = static_cast<float>(radius), w = static_cast<float>(width), h = static_cast<float>(height);
    Sprite* sprite = Make("RoundedRectangle", width, height, [&](float x, float y) {
        // Distance outside the rectangle shrunk by the radius, minus the radius.
        float dx = std::max(std::max(r - x, x - (w - r)), 0.f);
        // For a 20 by 20 rectangle with radius 5, the centre (0.5, 0.5) has dx = dy = 4.5 and lies
        // about 1.36 outside, so alpha is 0. At (0.5, 10.5) dy is 0 and outside is -0.5, so alpha
        // is 1.
        float dy = std::max(std::max(r - y, y - (h - r)), 0.f);
        float outside = std::sqrt(dx * dx + dy * dy) - r;
        return White(0.5f - outside);
    });
    sprite->SetBorder({r, r, r, r});
    return sprite;
}

Sprite* ProceduralSprites::Circle(int diameter) {
    diameter = std::max(diameter, 1);
    float radius = static_cast<float>(diameter) * 0.5f;
    return Make("Circle", diameter, diameter, [&](float x, float y) {
        float outside = std::hypot(x - radius, y - radius) - radius;
        // Alpha falls from 1 at half a pixel inside the rim to 0 at half a pixel outside it.
        return White(0.5f - outside);
    });
}

Sprite* ProceduralSprites::VerticalGradient(int width, int height, Color bottom, Color top) {
    // Sampling at centres stops short of the end colours: four rows blend at 0.125, 0.375, 0.625
    // and 0.875.
    float h = static_cast<float>(std::max(height, 1));
    return Make("VerticalGradient", width, height, [&](float, float y) { return Color::Lerp(bottom, top, y / h); });
}

} // namespace Engine
