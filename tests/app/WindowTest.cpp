#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "app/Window.h"
#include "engine/render/RenderTexture.h"

namespace {

// A 2 x 2 frame, bottom row first: red, green on the bottom; blue, white on top.
Engine::RenderTexture Frame() {
    Engine::RenderTexture frame(2, 2);
    frame.ColorBuffer() = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
    return frame;
}

TEST(WindowCopyFrameTest, TheWindowShowsTheFrameTopRowFirstInItsOwnPixelFormat) {
    struct Case {
        const char* name;
        uint32_t format;
    };
    // X11's 0x00RRGGBB takes the fast swap; the others a copy and SDL's converter.
    const Case cases[] = {{"RGB888", SDL_PIXELFORMAT_RGB888},
                          {"RGBA32", SDL_PIXELFORMAT_RGBA32},
                          {"BGRA8888", SDL_PIXELFORMAT_BGRA8888}};
    // Blue, white on top; red, green below.
    const std::vector<uint32_t> expected = {0xFF0000FFu, 0xFFFFFFFFu, 0xFFFF0000u, 0xFF00FF00u};
    const auto frame = Frame();
    for (const auto& c : cases) {
        std::vector<uint32_t> window(4, 0);
        Drive::Window::CopyFrame(frame, window.data(), 2 * 4, 2, 2, c.format);
        // Whatever the layout, each value read back in the window's format is that colour.
        std::vector<uint32_t> asRgb;
        for (uint32_t pixel : window) {
            Uint8 r, g, b, a;
            SDL_PixelFormat* format = SDL_AllocFormat(c.format);
            SDL_GetRGBA(pixel, format, &r, &g, &b, &a);
            SDL_FreeFormat(format);
            asRgb.push_back(0xFF000000u | (uint32_t(r) << 16) | (uint32_t(g) << 8) | b);
        }
        EXPECT_EQ(asRgb, expected) << c.name;
    }
}

TEST(WindowCopyFrameTest, AWindowOfAnotherSizeSamplesTheFrameToFitAndKeepsItsPitch) {
    const auto frame = Frame();
    // Four by four pixels, rows of six: the last two of each row are not the window's.
    std::vector<uint32_t> window(4 * 6, 0xDEADBEEFu);
    Drive::Window::CopyFrame(frame, window.data(), 6 * 4, 4, 4, SDL_PIXELFORMAT_RGB888);
    const uint32_t blue = 0xFF0000FFu, white = 0xFFFFFFFFu, red = 0xFFFF0000u, green = 0xFF00FF00u;
    const std::vector<std::vector<uint32_t>> rows = {{blue, blue, white, white}, {blue, blue, white, white},
                                                     {red, red, green, green}, {red, red, green, green}};
    for (int y = 0; y < 4; ++y) {
        EXPECT_EQ(std::vector<uint32_t>(window.begin() + y * 6, window.begin() + y * 6 + 4), rows[y]) << "row " << y;
        EXPECT_EQ(window[y * 6 + 4], 0xDEADBEEFu) << "row " << y;
    }
}

} // namespace
