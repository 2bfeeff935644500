#pragma once
#include <string>

#include "engine/core/Asset.h"

namespace Engine {

// Base of the picture assets: a size in pixels. Row 0 is the bottom row.
class Texture : public Asset {
public:
    int Width() const { return width; }
    int Height() const { return height; }

protected:
    Texture(std::string name, int width, int height);

    int width;
    int height;
};

} // namespace Engine
