#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/math/Color32.h"

namespace Engine {

class Material;

// A built-in full-screen program of the software renderer, found by name. Programs map one source
// pixel to one output pixel; the material's values tune them.
class Shader {
public:
    using Program = Color32 (*)(Color32 source, const Material& material);
    // The program over a run of pixels; `out` may be `in`.
    using BatchProgram = void (*)(const Color32* in, Color32* out, size_t count, const Material& material);

    static constexpr std::string_view UnlitTexture = "Unlit/Texture";

    // The built-in shader of that name, or null.
    static const Shader* Find(std::string_view name);

    const std::string& Name() const { return name; }
    Color32 Apply(Color32 source, const Material& material) const { return program(source, material); }
    void Apply(const Color32* in, Color32* out, size_t count, const Material& material) const {
        batch(in, out, count, material);
    }
    // A plain copy of its source.
    bool IsCopy() const { return copy; }

    Shader(std::string name, Program program, BatchProgram batch, bool copy)
        : name(std::move(name)), program(program), batch(batch), copy(copy) {}

private:
    std::string name;
    Program program;
    BatchProgram batch;
    bool copy;
};

} // namespace Engine
