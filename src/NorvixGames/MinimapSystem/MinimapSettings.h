#pragma once
#include "NorvixGames/Patterns/SingletonSettingsAsset.h"
#include "engine/core/Json.h"
#include "engine/render/RenderTexture.h"

namespace NorvixGames::MinimapSystem {

// The two textures the map cameras draw into, loaded from the resources as "MinimapSettings".
// The resource gives their sizes in pixels; the textures are made on first use.
class MinimapSettings : public Patterns::SingletonSettingsAsset<MinimapSettings> {
public:
    Engine::RenderTexture* LargeMapTexture();
    Engine::RenderTexture* MinimapTexture();

    int LargeMapTextureWidth = 512;
    int LargeMapTextureHeight = 512;
    int MinimapTextureWidth = 256;
    int MinimapTextureHeight = 256;
    ENGINE_FIELDS(LargeMapTextureWidth, LargeMapTextureHeight, MinimapTextureWidth, MinimapTextureHeight)

private:
    Engine::Ref<Engine::RenderTexture> largeMapTexture, minimapTexture;
};

} // namespace NorvixGames::MinimapSystem
