#pragma once
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace Engine {
class Texture2D;
}

namespace Project {

// Shares a picture of the photo mode: hides the overlay parts that must not be in it, captures
// the screen a moment later into a PNG in the cache directory, hands that to the share sheet and
// brings the parts back.
class UIPhotoModeShareButton : public Engine::Behaviour {
public:
    static constexpr const char* CaptureCall = "CaptureAndShare";
    static constexpr const char* ShowCall = "ShowElements";
    static constexpr float CaptureDelay = 0.2f;
    static constexpr float ShowDelay = 0.5f;
    static constexpr float TextureLifetime = 3.f;

    // Scene data.
    std::vector<Engine::Ref<Engine::SceneObject>> hiddenElements;

    // Ignored while a share is under way, so the overlay never shows in a picture.
    void Share();
    void CaptureAndShare();
    void HideElements();
    void ShowElements();
    // Takes the texture over: it is destroyed after TextureLifetime on every path.
    void Share(Engine::Texture2D* screenshot);
    // Writes the texture as a PNG under a new name in the cache directory; nothing when that fails.
    std::optional<std::filesystem::path> GetFilePath(Engine::Texture2D* texture);

    void Awake() override;
};

} // namespace Project
