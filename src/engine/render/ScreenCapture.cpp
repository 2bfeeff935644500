/*
 * Both captures have RenderService draw the screen first and then read its screen buffer, so the
 * picture shows the moment of the call. One path copies the pixels into a new texture, the other
 * encodes them as PNG and writes a file.
 */
#include "engine/render/ScreenCapture.h"

#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderService.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace Engine {

Texture2D* ScreenCapture::CaptureScreenshotAsTexture() {
    RenderService& service = RenderService::Get();
    service.RenderScreen();
    const RenderTexture& screen = service.ScreenBuffer();
    auto* texture = Runtime::Current().CreateAsset<Texture2D>(screen.Width(), screen.Height());
    texture->SetPixels32(screen.ColorBuffer());
    return texture;
}

bool ScreenCapture::CaptureScreenshot(const std::string& path) {
    RenderService& service = RenderService::Get();
    service.RenderScreen();
    const RenderTexture& screen = service.ScreenBuffer();
    std::vector<uint8_t> png = Texture2D::EncodeToPNG(screen.ColorBuffer(), screen.Width(), screen.Height());
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    // An empty PNG counts as a failure and skips the write. A path that could not be opened also
    // ends up here, since writing to an unopened stream fails.
    if (png.empty() || !file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()))) {
        Log::Error("Screenshot could not be written: " + path);
        return false;
    }
    return true;
}

} // namespace Engine
