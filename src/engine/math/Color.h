/*
 * Provides a colour value type with arithmetic, blending, brightness and sRGB transfer functions.
 * Operators work on all four components, alpha included, and do not clamp, so intermediate results
 * may leave 0..1. Equality is delegated to Vector4. Nothing records whether a colour is linear or
 * sRGB-encoded, so callers must track that and convert once.
 */
#pragma once
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/math/Mathf.h"
#include "engine/math/Vector4.h"

namespace Engine {

// Linear floating-point RGBA colour, components nominally 0..1 (HDR values may exceed 1).
// == is approximate like the vectors.
struct Color {
    float r = 0.f;
    float g = 0.f;
    float b = 0.f;
    // A default-constructed colour is therefore fully transparent, while the constructor taking
    // three components makes an opaque one.
    float a = 0.f;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1.f) : r(r), g(g), b(b), a(a) {}
    // Maps x, y, z, w to r, g, b, a. Both conversions are explicit, so a vector does not silently
    // turn into a colour.
    explicit constexpr Color(Vector4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    explicit constexpr operator Vector4() const { return {r, g, b, a}; }

    static constexpr Color White() { return {1.f, 1.f, 1.f, 1.f}; }
    static constexpr Color Black() { return {0.f, 0.f, 0.f, 1.f}; }
    static constexpr Color Red() { return {1.f, 0.f, 0.f, 1.f}; }
    static constexpr Color Green() { return {0.f, 1.f, 0.f, 1.f}; }
    static constexpr Color Blue() { return {0.f, 0.f, 1.f, 1.f}; }
    // The usual engine yellow, slightly warm: bytes (255, 235, 4).
    static constexpr Color Yellow() { return {1.f, 235.f / 255.f, 4.f / 255.f, 1.f}; }
    static constexpr Color Cyan() { return {0.f, 1.f, 1.f, 1.f}; }
    static constexpr Color Magenta() { return {1.f, 0.f, 1.f, 1.f}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1.f}; }
    static constexpr Color Grey() { return Gray(); }
    static constexpr Color Clear() { return {0.f, 0.f, 0.f, 0.f}; }

    // Returns a reference, so channels can be written by index; an index outside 0..3 throws.
    float& operator[](int i) {
        switch (i) {
            case 0: return r;
            case 1: return g;
            case 2: return b;
            case 3: return a;
            default: throw std::out_of_range("Invalid Color index");
        }
    }
    // Borrows the switch above; the cast is only used to read, so a const colour is not modified.
    float operator[](int i) const { return const_cast<Color&>(*this)[i]; }

    // Alpha is summed too: two opaque colours add up to alpha 2.
    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    // Multiplies channel by channel, which tints: white leaves the other colour unchanged, and
    // black with alpha 1 keeps only its alpha.
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr Color operator*(Color x, float d) { return {x.r * d, x.g * d, x.b * d, x.a * d}; }
    friend constexpr Color operator*(float d, Color x) { return {x.r * d, x.g * d, x.b * d, x.a * d}; }
    friend constexpr Color operator/(Color x, float d) { return {x.r / d, x.g / d, x.b / d, x.a / d}; }
    constexpr Color& operator+=(Color y) { return *this = *this + y; }
    constexpr Color& operator-=(Color y) { return *this = *this - y; }
    constexpr Color& operator*=(Color y) { return *this = *this * y; }
    constexpr Color& operator*=(float d) { return *this = *this * d; }
    constexpr Color& operator/=(float d) { return *this = *this / d; }
    friend constexpr bool operator==(Color x, Color y) { return Vector4(x) == Vector4(y); }
    // Defined through == so that both share the same tolerance.
    friend constexpr bool operator!=(Color x, Color y) { return !(x == y); }

    static constexpr Color Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
    // Values of t outside 0..1 extrapolate: from 0 to 1 with t = 1.5 a channel becomes 1.5. At t =
    // 0 the result is x.
    static constexpr Color LerpUnclamped(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }

    // Perceived brightness (Rec. 601 weights).
    constexpr float Grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    // Alpha is left out, so a transparent black still reports 0.
    constexpr float MaxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }

    // sRGB-encoded to linear, and back; alpha is unchanged.
    Color Linear() const { return {ToLinear(r), ToLinear(g), ToLinear(b), a}; }
    Color Gamma() const { return {ToGamma(r), ToGamma(g), ToGamma(b), a}; }
    // The sRGB curve is a straight line near black and a power function above it. Negative input
    // takes the linear branch, which keeps std::pow from returning NaN. An encoded 0.5 becomes
    // about 0.214.
    static float ToLinear(float c) {
        if (c <= 0.04045f) return c / 12.92f;
        return std::pow((c + 0.055f) / 1.055f, 2.4f);
    }
    // The threshold is the other one divided by 12.92 (0.04045 / 12.92 is about 0.0031308), so
    // both functions switch branches at the same colour.
    static float ToGamma(float c) {
        if (c <= 0.0031308f) return c * 12.92f;
        return 1.055f * std::pow(c, 1.f / 2.4f) - 0.055f;
    }

    // "RRGGBB" / "RRGGBBAA", upper-case hex of the clamped, rounded bytes.
    static std::string ToHtmlStringRGB(Color color);
    // The string has no leading '#', which TryParseHtmlString requires; add it before parsing the
    // result back.
    static std::string ToHtmlStringRGBA(Color color);
    // Accepts "#RGB", "#RGBA", "#RRGGBB" and "#RRGGBBAA" (either case); alpha defaults to 1.
    // Leaves color untouched and returns false on anything else.
    static bool TryParseHtmlString(std::string_view html, Color& color);

    // Hue, saturation and value in 0..1 (hue 0 for greys).
    static void RGBToHSV(Color color, float& h, float& s, float& v);
    // Opaque colour; hue wraps around. Without hdr the result is clamped to 0..1.
    static Color HSVToRGB(float h, float s, float v, bool hdr = true);

    // Prints the raw floats, so HDR values show unclamped.
    friend std::ostream& operator<<(std::ostream& os, Color c) {
        return os << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ')';
    }
};

}  // namespace Engine
