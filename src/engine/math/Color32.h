#pragma once
#include <cstdint>
#include <ostream>

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"

namespace Engine {

// 8-bit RGBA colour. From Color each channel is round(clamp01(f) * 255), halves to even.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) : r(r), g(g), b(b), a(a) {}
    explicit Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}
    explicit constexpr operator Color() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }

    friend constexpr bool operator==(Color32 x, Color32 y) {
        return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
    }
    friend constexpr bool operator!=(Color32 x, Color32 y) { return !(x == y); }

    static Color32 Lerp(Color32 x, Color32 y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
    // Channels truncate toward zero.
    static Color32 LerpUnclamped(Color32 x, Color32 y, float t) {
        auto ch = [t](std::uint8_t p, std::uint8_t q) {
            return static_cast<std::uint8_t>(Mathf::Clamp(p + (q - p) * t, 0.f, 255.f));
        };
        return {ch(x.r, y.r), ch(x.g, y.g), ch(x.b, y.b), ch(x.a, y.a)};
    }

    // Halves to even, as Mathf::RoundToInt, without its general floor: this runs for every pixel
    // drawn. NaN gives 0.
    static std::uint8_t ToByte(float f) {
        float v = Mathf::Clamp01(f) * 255.f;
        if (!(v >= 0.f)) return 0;
        int whole = static_cast<int>(v);
        float diff = v - static_cast<float>(whole); // exact
        if (diff > 0.5f || (diff == 0.5f && (whole & 1))) ++whole;
        return static_cast<std::uint8_t>(whole);
    }

    friend std::ostream& operator<<(std::ostream& os, Color32 c) {
        return os << "RGBA(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ')';
    }
};

}  // namespace Engine
