#pragma once
#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

// The engine's shared random generator (xorshift128). Seeded from the system at start;
// InitState makes every following draw deterministic. Main thread only.
class Random {
public:
    static void InitState(uint32_t seed);

    // Uniform in [0, 1], both ends included.
    static float Value();
    // Uniform between min and max, both included (either order).
    static float Range(float min, float max);
    // Uniform in [min, maxExclusive); min when maxExclusive <= min.
    static int Range(int min, int maxExclusive);

    static Vector2 InsideUnitCircle();
    static Vector3 InsideUnitSphere();
    static Vector3 OnUnitSphere();
    // Uniformly distributed unit rotation.
    static Quaternion Rotation();
};

} // namespace Engine
