#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"

namespace NorvixGames::PhotoMode {

// Reports missing photo-mode parts once and dims the menu blocks that depend on them.
class PhotoModeDebugger : public Engine::Behaviour {
public:
    using Canvases = std::vector<Engine::Ref<Engine::CanvasGroup>>;

    Canvases cameraOffsetCanvases;
    Canvases postProcessingCanvases;
    Canvases filterCanvases;

    void PlayerAvailability(bool available);
    void BlitAvailability(bool available);
    void VolumeAvailability(bool available);
    void CameraOffsetAvailability(bool available);

    // One warning naming the missing part and the blocks switched off with it.
    static void DebugMessage(const std::string& identifier, const Canvases* canvases);
    // Interactable and opaque when on, else dimmed to 0.2 and not interactable.
    static void SetBlock(const Canvases& canvases, bool state);
};

} // namespace NorvixGames::PhotoMode
