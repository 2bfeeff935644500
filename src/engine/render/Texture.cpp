/*
 * Rejects a zero or negative size by throwing, so no such texture gets constructed.
 */
#include "engine/render/Texture.h"

#include <stdexcept>

namespace Engine {

Texture::Texture(std::string name, int width, int height) : Asset(std::move(name)), width(width), height(height) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("Texture size must be positive");
}

} // namespace Engine
