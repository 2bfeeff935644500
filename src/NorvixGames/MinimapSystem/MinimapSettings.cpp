/*
 * Creates the large map and minimap render textures on first request and hands out the same ones
 * afterwards, so whoever draws and whoever displays share a texture. The size fields are read only
 * at creation; changing them later does not resize an existing texture.
 */
#include "NorvixGames/MinimapSystem/MinimapSettings.h"

#include "engine/core/Runtime.h"

namespace NorvixGames::MinimapSystem {

namespace {

// Sizes that cannot make a texture fall back to a small square.
Engine::RenderTexture* Make(int width, int height, const char* name) {
    // Each side is checked on its own: 8192 x 512 becomes 256 x 512.
    if (width <= 0 || width > 4096) width = 256;
    if (height <= 0 || height > 4096) height = 256;
    auto* texture = Engine::Runtime::Current().CreateAsset<Engine::RenderTexture>(width, height, 16);
    texture->SetName(name);
    return texture;
}

} // namespace

Engine::RenderTexture* MinimapSettings::LargeMapTexture() {
    if (!largeMapTexture) largeMapTexture = Make(LargeMapTextureWidth, LargeMapTextureHeight, "LargeMapTexture");
    return largeMapTexture.Get();
}

Engine::RenderTexture* MinimapSettings::MinimapTexture() {
    if (!minimapTexture) minimapTexture = Make(MinimapTextureWidth, MinimapTextureHeight, "MinimapTexture");
    return minimapTexture.Get();
}

} // namespace NorvixGames::MinimapSystem
