#pragma once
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

    static constexpr std::string_view UnlitTexture = "Unlit/Texture";

    // The built-in shader of that name, or null.
    static const Shader* Find(std::string_view name);

    const std::string& Name() const { return name; }
    Color32 Apply(Color32 source, const Material& material) const { return program(source, material); }
    // A plain copy of its source.
    bool IsCopy() const { return copy; }

    Shader(std::string name, Program program, bool copy) : name(std::move(name)), program(program), copy(copy) {}

private:
    std::string name;
    Program program;
    bool copy;
};

} // namespace Engine
