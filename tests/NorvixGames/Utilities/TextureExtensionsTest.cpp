/*
 * Checks copying render targets into textures, duplicating textures and resizing them in place.
 * The helpers build small images whose pixels reveal their position or block, so a shifted,
 * flipped or badly scaled result shows up as a wrong colour. Several cases first make an unrelated
 * render target active and expect it to be active again afterwards, because that setting is global
 * and a helper that changed it would redirect later drawing.
 */
#include <gtest/gtest.h>

#include <vector>

#include "NorvixGames/Utilities/TextureExtensions.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

using namespace Engine;
using NorvixGames::Utilities::GraphicsFormat;
using NorvixGames::Utilities::TextureExtensions;
using NorvixGames::Utilities::TextureFormat;

namespace {

// Red encodes the column and green the row. The products fit in a byte only for x up to 6 and y up
// to 4, so larger targets would get repeated colours.
Color32 Shade(int x, int y) { return {static_cast<uint8_t>(x * 40), static_cast<uint8_t>(y * 60), 7, 255}; }

class TextureExtensionsTest : public TestSupport::RuntimeTest {
protected:
    // Each pixel's colour tells where it is.
    RenderTexture* Target(int width, int height) {
        auto* target = runtime->CreateAsset<RenderTexture>(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) target->ColorBuffer()[static_cast<size_t>(y * width + x)] = Shade(x, y);
        return target;
    }
    // 2 x 2 blocks of one colour each.
    Texture2D* Blocks(const std::vector<Color32>& colors, int blocksWide, int blocksHigh) {
        auto* texture = runtime->CreateAsset<Texture2D>(blocksWide * 2, blocksHigh * 2);
        std::vector<Color32> pixels;
        // Integer division maps each pixel to its block, row by row. With two blocks to a row,
        // pixel (3, 2) belongs to block 1 * 2 + 1 = 3.
        for (int y = 0; y < blocksHigh * 2; ++y)
            for (int x = 0; x < blocksWide * 2; ++x)
                pixels.push_back(colors[static_cast<size_t>((y / 2) * blocksWide + x / 2)]);
        texture->SetPixels32(pixels);
        return texture;
    }
};

TEST_F(TextureExtensionsTest, RenderTargetsCopyIntoTexturesAndTheActiveTargetIsKept) {
    RenderTexture* source = Target(4, 3);
    RenderTexture* other = Target(2, 2);
    // This target is not the source, so a helper that leaves its source active, or clears the
    // setting, is noticed.
    RenderTexture::SetActive(other);

    for (Texture2D* copy : {TextureExtensions::ToTexture2D(source),
                            TextureExtensions::ToTexture2D(source, GraphicsFormat::R8G8B8A8_SRGB),
                            TextureExtensions::ToTexture2D(source, TextureFormat::RGBA32, true)}) {
        ASSERT_EQ(copy->Width(), 4);
        ASSERT_EQ(copy->Height(), 3);
        EXPECT_EQ(copy->GetPixels32(), source->ColorBuffer());
        EXPECT_EQ(RenderTexture::Active(), other);
    }

    // The destination's size decides how much is copied: a 2 x 1 texture receives only the first
    // two pixels of row 0 from the 4 x 3 source.
    auto* corner = runtime->CreateAsset<Texture2D>(2, 1);
    TextureExtensions::CopyToTexture2D(source, corner);
    EXPECT_EQ(corner->GetPixels32(), (std::vector<Color32>{Shade(0, 0), Shade(1, 0)}));
    EXPECT_EQ(RenderTexture::Active(), other);
}

TEST_F(TextureExtensionsTest, GeneratedCopiesAreIndependentAndMayBeResized) {
    const Color32 red{255, 0, 0, 255}, blue{0, 0, 255, 255};
    Texture2D* original = Blocks({red, blue}, 2, 1);
    Texture2D* copy = TextureExtensions::GenerateCopy(original);
    ASSERT_NE(copy, original);
    EXPECT_EQ(copy->GetPixels32(), original->GetPixels32());
    // Changing the original after the copy shows that the two do not share pixels.
    original->SetPixel(0, 0, Color(0, 1, 0, 1));
    EXPECT_EQ(copy->GetPixels32()[0], red);

    Texture2D* half = TextureExtensions::GenerateCopy(copy, 0.5f);
    // Two blocks of 2 x 2 make a 4 x 2 texture, so a factor of 0.5 gives 2 x 1, one pixel for each
    // block.
    ASSERT_EQ(half->Width(), 2);
    ASSERT_EQ(half->Height(), 1);
    EXPECT_EQ(half->GetPixels32(), (std::vector<Color32>{red, blue}));
    EXPECT_EQ(copy->Width(), 4) << "the source keeps its size";
}

TEST_F(TextureExtensionsTest, ResizingRedrawsAtTheNewSize) {
    const Color32 a{200, 10, 0, 255}, b{0, 100, 50, 255}, c{10, 20, 30, 40}, d{255, 255, 255, 255};
    Texture2D* texture = Blocks({a, b, c, d}, 2, 2);
    RenderTexture* other = Target(1, 1);
    RenderTexture::SetActive(other);

    // Down by half: each block becomes one pixel.
    ASSERT_TRUE(TextureExtensions::ResizeTexture(texture, 0.5f));
    EXPECT_EQ(texture->GetPixels32(), (std::vector<Color32>{a, b, c, d}));
    EXPECT_EQ(RenderTexture::Active(), other);

    // Up: the corners keep their colours and the pixels between blend.
    ASSERT_TRUE(TextureExtensions::ResizeTexture(texture, 8, 6));
    EXPECT_EQ(texture->Width(), 8);
    EXPECT_EQ(texture->Height(), 6);
    EXPECT_EQ(texture->GetPixels32()[0], a);
    EXPECT_EQ(texture->GetPixels32()[7], b);
    // Row 5, column 7 is the last pixel of the 8 x 6 image and so the corner that came from block
    // d. Index 7 above is the end of row 0.
    EXPECT_EQ(texture->GetPixels32()[5 * 8 + 7], d);
    // Pixel 3 of row 0 lies between corner a with red 200 and corner b with red 0, so a blended
    // red falls strictly between them. Nearest-pixel scaling would give one of the two exactly.
    Color32 between = texture->GetPixels32()[3];
    EXPECT_GT(between.r, b.r);
    EXPECT_LT(between.r, a.r);

    // A size a texture cannot have changes nothing.
    auto before = texture->GetPixels32();
    EXPECT_FALSE(TextureExtensions::ResizeTexture(texture, 0, 6));
    // 8 * 0.1 and 6 * 0.1 both truncate to 0, so the factor is refused just like an explicit width
    // of 0. The texture must keep its old size and pixels.
    EXPECT_FALSE(TextureExtensions::ResizeTexture(texture, 0.1f));
    EXPECT_EQ(texture->Width(), 8);
    EXPECT_EQ(texture->GetPixels32(), before);
}

TEST_F(TextureExtensionsTest, MultipliedSizesAreTruncatedAndOneColourSurvivesARoundTrip) {
    const Color32 teal{0, 128, 128, 255};
    auto* texture = runtime->CreateAsset<Texture2D>(3, 5);
    texture->SetPixels32(std::vector<Color32>(15, teal));

    // 3 * 0.5 = 1.5 becomes 1 and 5 * 0.5 = 2.5 becomes 2, so sizes are cut off and not rounded.
    ASSERT_TRUE(TextureExtensions::ResizeTexture(texture, 0.5f));
    EXPECT_EQ(texture->Width(), 1);
    EXPECT_EQ(texture->Height(), 2);
    ASSERT_TRUE(TextureExtensions::ResizeTexture(texture, 3, 5));
    // Blending equal colours must give the same colour, so any drift here would come from the
    // drawing or from a colour space conversion.
    EXPECT_EQ(texture->GetPixels32(), std::vector<Color32>(15, teal));
}

} // namespace
