/*
 * Runs a share as two delayed calls: a click hides the overlay parts, the capture follows after
 * CaptureDelay, and the parts come back ShowDelay after the click. The capture goes to the
 * overload that writes a PNG and opens the share sheet with it. A failed write ends the share
 * without the sheet, but the parts still return, since their call is scheduled on its own.
 */
#include "Project/Scripts/UI/PhotoMode/UIPhotoModeShareButton.h"

#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/services/ShareSheet.h"
#include "engine/ui/Button.h"

namespace Project {

namespace {

// Destroys the texture it holds TextureLifetime later, whichever way the share ends.
class TextureRelease {
public:
    TextureRelease(Engine::Texture2D* texture, float delay) : texture(texture), delay(delay) {}
    // A copy would schedule the same texture's destruction a second time.
    TextureRelease(const TextureRelease&) = delete;
    TextureRelease& operator=(const TextureRelease&) = delete;
    ~TextureRelease() {
        if (texture) Engine::Object::Destroy(texture.Get(), delay);
    }

private:
    Engine::Ref<Engine::Texture2D> texture;
    float delay;
};

} // namespace

void UIPhotoModeShareButton::Awake() {
    // Share has two overloads, so the cast picks the one without parameters.
    if (auto* button = GetSceneObject()->GetComponent<Engine::Button>())
        button->OnClick.AddListener(this, static_cast<void (UIPhotoModeShareButton::*)()>(&UIPhotoModeShareButton::Share));
}

void UIPhotoModeShareButton::Share() {
    // The show call is the later of the two (0.5 s against 0.2 s), so it marks the whole share: a
    // click at 0.3 s, after the capture, is still ignored.
    if (IsInvoking(ShowCall)) return;
    HideElements();
    Invoke(CaptureCall, CaptureDelay, [this] { CaptureAndShare(); });
    Invoke(ShowCall, ShowDelay, [this] { ShowElements(); });
}

void UIPhotoModeShareButton::HideElements() {
    for (auto& element : hiddenElements)
        if (element) element->SetActive(false);
}

void UIPhotoModeShareButton::ShowElements() {
    for (auto& element : hiddenElements)
        if (element) element->SetActive(true);
}

void UIPhotoModeShareButton::CaptureAndShare() { Share(Engine::ScreenCapture::CaptureScreenshotAsTexture()); }

void UIPhotoModeShareButton::Share(Engine::Texture2D* screenshot) {
    TextureRelease release(screenshot, TextureLifetime);
    Engine::ShareRequest request;
    if (screenshot) {
        auto path = GetFilePath(screenshot);
        if (!path) return;
        request.AddFile(*path);
    }
    Engine::ShareSheet::Get().Open(std::move(request));
}

std::optional<std::filesystem::path> UIPhotoModeShareButton::GetFilePath(Engine::Texture2D* texture) {
    const auto folder = Engine::Application::TemporaryCachePath();
    const auto path = folder / (Engine::Guid::NewGuid() + ".png");
    const std::vector<uint8_t> png = texture->EncodeToPNG();
    // The error code keeps the filesystem calls from throwing; a folder that could not be made
    // shows up below as a stream that fails to open.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // An empty encoding counts as a failure too. The file is closed before its removal, as some
    // platforms refuse to delete an open one.
    if (!out || png.empty()) {
        Engine::Log::Error("Cannot write the shared picture to " + path.string());
        out.close();
        std::filesystem::remove(path, ignored);
        return std::nullopt;
    }
    return path;
}

} // namespace Project
