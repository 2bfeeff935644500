#pragma once

namespace Engine {
class RenderTexture;
class Texture2D;
} // namespace Engine

namespace NorvixGames::Utilities {

// Pixel formats a copy can be asked for. The headless textures hold RGBA8 pixels whatever the
// format asked; the formats are kept so that callers state what a device would make.
enum class GraphicsFormat { R8G8B8A8_UNorm, R8G8B8A8_SRGB };
enum class TextureFormat { RGBA32 };

// Copies between render targets and textures, and texture resizing.
class TextureExtensions {
public:
    // A new texture of the render target's size holding its pixels.
    static Engine::Texture2D* ToTexture2D(Engine::RenderTexture* renderTexture);
    static Engine::Texture2D* ToTexture2D(Engine::RenderTexture* renderTexture, GraphicsFormat graphicsFormat);
    // No mipmaps; linear or sRGB by `linear`.
    static Engine::Texture2D* ToTexture2D(Engine::RenderTexture* renderTexture, TextureFormat textureFormat,
                                          bool linear);
    // Reads the render target's pixels (0, 0, texture width, texture height) into the texture at
    // (0, 0); the active render target is the same afterwards.
    static void CopyToTexture2D(Engine::RenderTexture* renderTexture, Engine::Texture2D* texture);

    // A new texture with the same size and pixels, then resized by the multiplier when it is not 1.
    static Engine::Texture2D* GenerateCopy(const Engine::Texture2D* texture, float resolutionMultiplier = 1.f);
    // Resizes to (width * m, height * m), each truncated to an int.
    static bool ResizeTexture(Engine::Texture2D* texture, float resolutionMultiplier);
    // Redraws the texture at the new size with bilinear filtering. False, the texture unchanged,
    // when it cannot take that size (a side of 0 or less). The active render target is the same
    // afterwards.
    static bool ResizeTexture(Engine::Texture2D* texture, int width, int height);
};

} // namespace NorvixGames::Utilities
