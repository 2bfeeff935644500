#include "engine/render/ScreenCapture.h"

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

} // namespace Engine
