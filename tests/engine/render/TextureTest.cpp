/*
 * Exercises Texture2D and RenderTexture on the CPU side: a PNG round trip, rejected image data,
 * copying from a render target, and the pool of temporary targets. Pixel copies go through the
 * static active target, so a test sets it just before ReadPixels and clears it straight after.
 */
#include <gtest/gtest.h>

#include "TestSupport/RuntimeTest.h"
#include "engine/core/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

using namespace Engine;

namespace {

using TextureTest = TestSupport::RuntimeTest;

TEST_F(TextureTest, PngDecodesBackToItsPixels) {
    Texture2D texture(3, 2);
    const std::vector<Color32> pixels = {{255, 0, 0, 255}, {0, 255, 0, 255},  {0, 0, 255, 255},
                                         {10, 20, 30, 40}, {255, 255, 255, 0}, {1, 2, 3, 255}};
    texture.SetPixels32(pixels);
    std::vector<uint8_t> png = texture.EncodeToPNG();
    ASSERT_GE(png.size(), 8u);
    EXPECT_EQ(std::vector<uint8_t>(png.begin(), png.begin() + 8),
              (std::vector<uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));

    // Starts at 1x1 so that the size checks below can pass only if LoadImage resizes the texture
    // to the image.
    Texture2D decoded(1, 1);
    ASSERT_TRUE(decoded.LoadImage(png));
    EXPECT_EQ(decoded.Width(), 3);
    EXPECT_EQ(decoded.Height(), 2);
    EXPECT_EQ(decoded.GetPixels32(), pixels);
}

TEST_F(TextureTest, BadImageDataLeavesTheTextureUnchanged) {
    Texture2D texture(2, 2);
    texture.SetPixel(1, 1, Color::Red());
    EXPECT_FALSE(texture.LoadImage({}));
    EXPECT_FALSE(texture.LoadImage({1, 2, 3, 4, 5}));
    EXPECT_EQ(texture.Width(), 2);
    EXPECT_EQ(Color32(texture.GetPixel(1, 1)), Color32(255, 0, 0, 255));
}

TEST_F(TextureTest, ReadPixelsCopiesFromTheActiveTargetToTheGivenPlace) {
    RenderTexture source(4, 4);
    // Red holds the pixel's index, row by row, so column x of row y reads y * 4 + x; pixel (1, 2)
    // gives 9.
    for (int i = 0; i < 16; ++i) source.ColorBuffer()[i] = Color32(static_cast<uint8_t>(i), 0, 0, 255);
    Texture2D texture(3, 3);
    RenderTexture::SetActive(&source);
    texture.ReadPixels(Rect(1, 2, 2, 2), 1, 0); // source pixels (1..2, 2..3)
    // The active target is static state holding a pointer to a local object, so it is cleared
    // before that object goes away.
    RenderTexture::SetActive(nullptr);
    EXPECT_EQ(Color32(texture.GetPixel(1, 0)).r, 9);
    EXPECT_EQ(Color32(texture.GetPixel(2, 0)).r, 10);
    EXPECT_EQ(Color32(texture.GetPixel(1, 1)).r, 13);
    EXPECT_EQ(Color32(texture.GetPixel(2, 1)).r, 14);
    EXPECT_EQ(Color32(texture.GetPixel(0, 0)), Color32(0, 0, 0, 0));

    Log::Capture log;
    RenderTexture::SetActive(&source);
    // Just one pixel of this 2x2 area, (3, 3), lies inside the 4x4 source. It is still copied, as
    // 3 * 4 + 3 = 15, and the overhang logs one error.
    texture.ReadPixels(Rect(3, 3, 2, 2), 0, 0);
    RenderTexture::SetActive(nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_EQ(Color32(texture.GetPixel(0, 0)).r, 15);
}

TEST_F(TextureTest, TemporaryTargetsAreReusedOnceReleased) {
    RenderTexture* a = RenderTexture::GetTemporary(32, 16);
    RenderTexture* b = RenderTexture::GetTemporary(32, 16);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->Width(), 32);
    EXPECT_EQ(a->Height(), 16);
    RenderTexture::ReleaseTemporary(a);
    EXPECT_EQ(RenderTexture::GetTemporary(32, 16), a);
    EXPECT_NE(RenderTexture::GetTemporary(32, 16), b); // b is still in use
    RenderTexture::ReleaseTemporary(b);
    // b is free by now, yet a request that differs in size or in the third argument must not get
    // it.
    EXPECT_NE(RenderTexture::GetTemporary(16, 16), b);
    EXPECT_NE(RenderTexture::GetTemporary(32, 16, 24), b);
}

} // namespace
