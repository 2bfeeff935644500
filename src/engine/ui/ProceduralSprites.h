#pragma once
#include "engine/math/Color.h"

namespace Engine {

class Sprite;

// Sprites drawn in code, so an interface is legible without art: white shapes that images tint.
// Each call makes a new texture and sprite in the current runtime; edges are smoothed over one
// pixel.
class ProceduralSprites {
public:
    // A rounded rectangle whose slice borders are the corner radius, for sliced images of any size.
    static Sprite* RoundedRectangle(int width, int height, int radius);
    // A filled circle.
    static Sprite* Circle(int diameter);
    // A vertical gradient from `bottom` to `top`.
    static Sprite* VerticalGradient(int width, int height, Color bottom, Color top);
};

} // namespace Engine
