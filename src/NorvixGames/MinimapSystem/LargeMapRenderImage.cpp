/*
 * Hands the large-map texture from the settings to the raw image on the same object, once at
 * creation; without an image or settings it does nothing.
 */
#include "NorvixGames/MinimapSystem/LargeMapRenderImage.h"

#include "NorvixGames/MinimapSystem/MinimapSettings.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RawImage.h"

namespace NorvixGames::MinimapSystem {

void LargeMapRenderImage::Awake() {
    auto* image = GetComponent<Engine::RawImage>();
    auto* settings = MinimapSettings::Instance();
    if (image && settings) image->SetTexture(settings->LargeMapTexture());
}

} // namespace NorvixGames::MinimapSystem
