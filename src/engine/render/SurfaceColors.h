#pragma once
#include "engine/math/Color.h"

namespace Engine {

class Material;
class Renderer;

// The colours one material slot of a renderer shows: each is looked up in the slot's property
// block, then the renderer's, then the material; the emission only with the "_EMISSION" keyword.
struct SurfaceColors {
    Color albedo = Color::White();
    Color emission;

    static SurfaceColors Of(const Renderer& renderer, const Material& material, int slot);
};

} // namespace Engine
