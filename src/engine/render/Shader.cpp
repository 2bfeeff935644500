/*
 * Holds a fixed table of colour filters, each a function from one pixel to one pixel. Make pairs
 * such a function with a loop compiled for it, so a Shader gives the same result pixel by pixel or
 * over a whole run. Find searches the table by exact name.
 */
#include "engine/render/Shader.h"

#include <algorithm>
#include <array>

#include "engine/render/Material.h"

namespace Engine {

namespace {

// Clamps before rounding so the cast stays in range: 300 becomes 255.5 and is cut to 255, and -5
// becomes 0.5 and is cut to 0.
uint8_t Byte(float v) { return static_cast<uint8_t>(std::min(std::max(v, 0.f), 255.f) + 0.5f); }

// The weights add up to 1, so greys keep their brightness.
float Luma(Color32 c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

Color32 Copy(Color32 c, const Material&) { return c; }

Color32 Mono(Color32 c, const Material&) {
    const uint8_t y = Byte(Luma(c));
    return {y, y, y, c.a};
}

// The red and green weights add up to more than 1 and rely on the clamp in Byte: white comes out
// as (255, 255, 239).
Color32 Sepia(Color32 c, const Material&) {
    const float r = c.r, g = c.g, b = c.b;
    return {Byte(0.393f * r + 0.769f * g + 0.189f * b), Byte(0.349f * r + 0.686f * g + 0.168f * b),
            Byte(0.272f * r + 0.534f * g + 0.131f * b), c.a};
}

Color32 Warm(Color32 c, const Material&) { return {Byte(c.r * 1.12f + 8.f), Byte(c.g * 1.03f), Byte(c.b * 0.82f), c.a}; }

Color32 Cool(Color32 c, const Material&) { return {Byte(c.r * 0.84f), Byte(c.g * 1.02f), Byte(c.b * 1.15f + 8.f), c.a}; }

Color32 Invert(Color32 c, const Material&) {
    return {static_cast<uint8_t>(255 - c.r), static_cast<uint8_t>(255 - c.g), static_cast<uint8_t>(255 - c.b), c.a};
}

// The per-pixel program inlined into a loop, so whole frames run without a call per pixel.
template <Shader::Program F>
void Batch(const Color32* in, Color32* out, size_t count, const Material& material) {
    for (size_t i = 0; i < count; ++i) out[i] = F(in[i], material);
}

template <Shader::Program F>
Shader Make(std::string name, bool copy = false) {
    return Shader(std::move(name), F, Batch<F>, copy);
}

const std::array<Shader, 6>& BuiltIns() {
    // Built once, on first use, and kept until the program ends, so the pointers Find returns stay
    // valid.
    static const std::array<Shader, 6> shaders{Make<Copy>(std::string(Shader::UnlitTexture), true),
                                               Make<Mono>("PhotoFilter/Mono"),   Make<Sepia>("PhotoFilter/Sepia"),
                                               Make<Warm>("PhotoFilter/Warm"),   Make<Cool>("PhotoFilter/Cool"),
                                               Make<Invert>("PhotoFilter/Invert")};
    return shaders;
}

} // namespace

const Shader* Shader::Find(std::string_view name) {
    for (auto& shader : BuiltIns())
        if (shader.Name() == name) return &shader;
    return nullptr;
}

} // namespace Engine
