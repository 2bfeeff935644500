#pragma once
#include "engine/math/Vector3.h"

namespace Engine {

class Mesh;

// Simple meshes centred on the origin, made as assets of the current runtime.
class MeshBuilder {
public:
    static Mesh* Cube(Vector3 size = Vector3::One());
    // Flat in the XZ plane, facing up.
    static Mesh* Plane(float width = 10.f, float length = 10.f);
    // Flat in the XY plane, facing -Z (towards a camera that looks along +Z).
    static Mesh* Quad(float width = 1.f, float height = 1.f);
    // Latitude-longitude sphere with `segments` around and `rings` from pole to pole.
    static Mesh* Sphere(float radius = 0.5f, int segments = 16, int rings = 8);
};

} // namespace Engine
