/*
 * Assigns the minimap texture from the settings to the raw image once, at Awake; that request
 * creates the texture if it does not exist yet.
 */
#include "NorvixGames/MinimapSystem/MinimapRenderImage.h"

#include "NorvixGames/MinimapSystem/MinimapSettings.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RawImage.h"

namespace NorvixGames::MinimapSystem {

void MinimapRenderImage::Awake() {
    auto* image = GetComponent<Engine::RawImage>();
    auto* settings = MinimapSettings::Instance();
    if (image && settings) image->SetTexture(settings->MinimapTexture());
}

} // namespace NorvixGames::MinimapSystem
