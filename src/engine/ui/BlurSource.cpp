/*
 * Renders a camera into a small texture, softens the picture with two box passes and keeps the
 * result for later callers. BlurredFrame drives it all: it sizes both textures, borrows the
 * camera, runs BoxPass over the pixels and notes the frame number. Both textures are kept between
 * frames and destroyed in OnDestroy.
 */
#include "engine/ui/BlurSource.h"
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"

namespace Engine {

namespace {

// One box pass along rows (dx 1) or columns, `radius` pixels each way, edges clamped.
void BoxPass(const std::vector<Color32>& in, std::vector<Color32>& out, int width, int height, int radius, bool rows) {
    const int length = rows ? width : height, lines = rows ? height : width;
    for (int line = 0; line < lines; ++line)
        for (int i = 0; i < length; ++i) {
            // The window shrinks at the ends, so n counts the pixels really added: with radius 3,
            // pixel 0 averages pixels 0 to 3 and n is 4.
            int sum[4] = {0, 0, 0, 0}, n = 0;
            for (int k = std::max(0, i - radius); k <= std::min(length - 1, i + radius); ++k, ++n) {
                const Color32& c = in[rows ? line * width + k : k * width + line];
                sum[0] += c.r, sum[1] += c.g, sum[2] += c.b, sum[3] += c.a;
            }
            out[rows ? line * width + i : i * width + line] = Color32(
                static_cast<uint8_t>(sum[0] / n), static_cast<uint8_t>(sum[1] / n), static_cast<uint8_t>(sum[2] / n),
                static_cast<uint8_t>(sum[3] / n));
        }
}

} // namespace

BlurSource::~BlurSource() = default;

Camera* BlurSource::SourceCamera() const { return GetComponent<Camera>(); }

Texture2D* BlurSource::BlurredFrame() {
    auto* camera = SourceCamera();
    if (!camera) return nullptr;
    const uint64_t frame = Time::FrameCount();
    if (blurred && madeAtFrame == frame) return blurred.Get();

    const int width = resolution;
    // At least 1 pixel high, and a screen size of 0 counts as 1: width 128 on a 1920 by 1080
    // screen gives 72.
    const int height = std::max(1, width * std::max(Screen::Height(), 1) / std::max(Screen::Width(), 1));
    auto& runtime = Runtime::Current();
    if (!target) target = runtime.CreateAsset<RenderTexture>(width, height, 0);
    else if (target->Width() != width || target->Height() != height) target->SetSize(width, height);
    if (!blurred) blurred = runtime.CreateAsset<Texture2D>(width, height);
    else if (blurred->Width() != width || blurred->Height() != height) blurred->Reinitialize(width, height);

    // The camera's own target is put back after the extra render, or its later renders would go to
    // the small texture.
    RenderTexture* previous = camera->TargetTexture();
    camera->SetTargetTexture(target.Get());
    camera->Render();
    camera->SetTargetTexture(previous);

    std::vector<Color32> pixels = target->ColorBuffer(), pass(pixels.size());
    if (strength > 0) {
        // Rows go into pass and columns back into pixels, so pixels holds the final picture with
        // or without blur. Away from the edges, strength 3 averages a 7 by 7 square.
        BoxPass(pixels, pass, width, height, strength, true);
        BoxPass(pass, pixels, width, height, strength, false);
    }
    blurred->SetPixels32(pixels);
    madeAtFrame = frame;
    ++framesMade;
    return blurred.Get();
}

void BlurSource::OnDestroy() {
    if (auto* t = target.Get()) Object::Destroy(t);
    if (auto* b = blurred.Get()) Object::Destroy(b);
}

} // namespace Engine
