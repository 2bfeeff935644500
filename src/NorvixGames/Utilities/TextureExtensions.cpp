/*
 * Moves pixels between render targets and textures on the CPU side of the engine's API. The
 * conversions create a texture and fill it through CopyToTexture2D. Resizing draws the old pixels
 * into a temporary target and reads them back into the same texture. Both paths go through the one
 * active render target, a shared setting, so each saves it first and puts it back at the end.
 */
#include "NorvixGames/Utilities/TextureExtensions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/math/Rect.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace NorvixGames::Utilities {

using Engine::Color32;
using Engine::RenderTexture;
using Engine::Texture2D;

namespace {

// Headless render targets hold 8-bit RGBA.
constexpr GraphicsFormat RenderTargetFormat = GraphicsFormat::R8G8B8A8_UNorm;

Texture2D* NewTexture(int width, int height) { return Engine::Runtime::Current().CreateAsset<Texture2D>(width, height); }

// The texture drawn over the whole target, sampled between its four nearest pixels.
void DrawBilinear(const Texture2D& texture, RenderTexture& target) {
    const auto& source = texture.GetPixels32();
    int sw = texture.Width(), sh = texture.Height(), tw = target.Width(), th = target.Height();
    auto& out = target.ColorBuffer();
    // Nothing is drawn from an empty source. Going on would index into no pixels, and a side of 0
    // would give std::clamp an upper bound of -1, below its lower one.
    if (source.empty()) return;
    // Pixels lie row after row, so row y starts at y times the width; the target is written with
    // the same layout.
    auto at = [&](int x, int y) -> const Color32& {
        return source[static_cast<size_t>(y) * static_cast<size_t>(sw) + static_cast<size_t>(x)];
    };
    // Blends along x in the upper and lower pairs, then between the two results. The weights run
    // from 0 to 1, so the value stays within the four inputs and fits a byte: 0 and 255 at half
    // weight give 127.5, rounded to 128.
    auto mix = [](float a, float b, float c, float d, float fx, float fy) {
        float top = a + (b - a) * fx, bottom = c + (d - c) * fx;
        return static_cast<uint8_t>(std::lround(top + (bottom - top) * fy));
    };
    for (int y = 0; y < th; ++y) {
        // The half pixel offsets line up pixel centres rather than corners. Shrinking 4 rows to 2,
        // row 0 maps to 0.5 and mixes source rows 0 and 1 equally.
        float sy = (static_cast<float>(y) + 0.5f) * static_cast<float>(sh) / static_cast<float>(th) - 0.5f;
        int y0 = static_cast<int>(std::floor(sy));
        float fy = sy - static_cast<float>(y0);
        // Positions near an edge fall outside the source. Growing 2 rows to 4, row 0 maps to
        // -0.25, so y0 is -1 and both neighbours clamp to row 0, which repeats the edge.
        int ya = std::clamp(y0, 0, sh - 1), yb = std::clamp(y0 + 1, 0, sh - 1);
        for (int x = 0; x < tw; ++x) {
            float sx = (static_cast<float>(x) + 0.5f) * static_cast<float>(sw) / static_cast<float>(tw) - 0.5f;
            int x0 = static_cast<int>(std::floor(sx));
            float fx = sx - static_cast<float>(x0);
            int xa = std::clamp(x0, 0, sw - 1), xb = std::clamp(x0 + 1, 0, sw - 1);
            const Color32 &p = at(xa, ya), &q = at(xb, ya), &r = at(xa, yb), &s = at(xb, yb);
            out[static_cast<size_t>(y) * static_cast<size_t>(tw) + static_cast<size_t>(x)] = {
                mix(p.r, q.r, r.r, s.r, fx, fy), mix(p.g, q.g, r.g, s.g, fx, fy), mix(p.b, q.b, r.b, s.b, fx, fy),
                mix(p.a, q.a, r.a, s.a, fx, fy)};
        }
    }
}

} // namespace

Texture2D* TextureExtensions::ToTexture2D(RenderTexture* renderTexture) {
    return ToTexture2D(renderTexture, RenderTargetFormat);
}

// The format parameter is unnamed because it does not affect the result.
Texture2D* TextureExtensions::ToTexture2D(RenderTexture* renderTexture, GraphicsFormat) {
    Texture2D* texture = NewTexture(renderTexture->Width(), renderTexture->Height());
    CopyToTexture2D(renderTexture, texture);
    return texture;
}

Texture2D* TextureExtensions::ToTexture2D(RenderTexture* renderTexture, TextureFormat, bool) {
    Texture2D* texture = NewTexture(renderTexture->Width(), renderTexture->Height());
    CopyToTexture2D(renderTexture, texture);
    return texture;
}

void TextureExtensions::CopyToTexture2D(RenderTexture* renderTexture, Texture2D* texture) {
    RenderTexture* previous = RenderTexture::Active();
    // ReadPixels takes its pixels from the active target, so the source has to be made active
    // before the read.
    RenderTexture::SetActive(renderTexture);
    texture->ReadPixels(Engine::Rect(0.f, 0.f, static_cast<float>(texture->Width()),
                                     static_cast<float>(texture->Height())),
                        0, 0);
    texture->Apply();
    RenderTexture::SetActive(previous);
}

Texture2D* TextureExtensions::GenerateCopy(const Texture2D* texture, float resolutionMultiplier) {
    Texture2D* copy = NewTexture(texture->Width(), texture->Height());
    copy->SetPixels32(texture->GetPixels32());
    // The resize result is not passed on: a multiplier that truncates a side to 0 leaves the copy
    // at its original size.
    if (resolutionMultiplier != 1.f) ResizeTexture(copy, resolutionMultiplier);
    return copy;
}

bool TextureExtensions::ResizeTexture(Texture2D* texture, float resolutionMultiplier) {
    return ResizeTexture(texture, static_cast<int>(static_cast<float>(texture->Width()) * resolutionMultiplier),
                         static_cast<int>(static_cast<float>(texture->Height()) * resolutionMultiplier));
}

bool TextureExtensions::ResizeTexture(Texture2D* texture, int width, int height) {
    if (width <= 0 || height <= 0) return false;
    RenderTexture* previous = RenderTexture::Active();
    RenderTexture* target = RenderTexture::GetTemporary(width, height);
    RenderTexture::SetActive(target);
    DrawBilinear(*texture, *target);
    // The drawing has to come before this call, because DrawBilinear reads the texture's old size
    // and pixels. From here on the new pixels exist only in the temporary target, until they are
    // read back.
    bool resized = texture->Reinitialize(width, height);
    if (resized) {
        texture->ReadPixels(Engine::Rect(0.f, 0.f, static_cast<float>(width), static_cast<float>(height)), 0, 0);
        texture->Apply();
    }
    // Runs whether or not the texture took the new size, so the temporary target is given back on
    // both paths.
    RenderTexture::ReleaseTemporary(target);
    RenderTexture::SetActive(previous);
    return resized;
}

} // namespace NorvixGames::Utilities
