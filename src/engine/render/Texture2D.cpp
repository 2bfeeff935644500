/*
 * Stores a picture as one flat array of pixels, bottom row first, and moves it to and from colour
 * lists, render targets and image files. Pixel access goes through the index y * width + x, so
 * operations that change the size also resize the array. Calls that write advance the revision
 * after their checks pass. Image files run top row first, so encoding and decoding both pass
 * through FlipRows.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderService.h"
#include "engine/render/RenderTexture.h"

#include <zlib.h>

namespace {

// zlib's fastest level in place of stb's own compressor, which spends tens of milliseconds on a
// screen capture for a file barely smaller.
unsigned char* CompressFast(const unsigned char* data, int length, int* outLength, int) {
    // Goes in as the buffer's capacity, the worst case for this length, and comes back from
    // compress2 as the bytes written.
    uLongf size = compressBound(static_cast<uLong>(length));
    auto* out = static_cast<unsigned char*>(std::malloc(size));
    if (!out) return nullptr;
    if (compress2(out, &size, data, static_cast<uLong>(length), Z_BEST_SPEED) != Z_OK) {
        std::free(out);
        return nullptr;
    }
    *outLength = static_cast<int>(size);
    // The caller owns this buffer; stb's writer releases it with free, which is why it comes from
    // malloc.
    return out;
}

} // namespace

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
// Private to this file, so another user of the same headers cannot clash with it.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
// Has to be defined before the include, where the writer's implementation picks it up.
#define STBIW_ZLIB_COMPRESS CompressFast
#include <stb/stb_image_write.h>
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace Engine {

namespace {

// Copies rows bottom-up <-> top-down.
void FlipRows(const uint8_t* from, uint8_t* to, int width, int height) {
    // Four bytes per pixel. With three rows, row 0 lands in row 2 and row 1 stays put; the buffers
    // must not overlap.
    size_t stride = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
        std::memcpy(to + stride * static_cast<size_t>(height - 1 - y), from + stride * static_cast<size_t>(y), stride);
}

} // namespace

// The base constructor checks the size first, so a negative one throws before the casts here could
// turn it into a huge count.
Texture2D::Texture2D(int width, int height)
    : Texture("Texture2D", width, height), pixels(static_cast<size_t>(width) * static_cast<size_t>(height)) {}

Color Texture2D::GetPixel(int x, int y) const {
    // DestroyNow leaves the array empty, and then no clamped index would be valid.
    if (pixels.empty()) return Color();
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    return static_cast<Color>(pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)]);
}

void Texture2D::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width || y >= height || pixels.empty()) return;
    ++revision;
    pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] = Color32(color);
}

std::vector<Color> Texture2D::GetPixels() const {
    std::vector<Color> out;
    out.reserve(pixels.size());
    for (auto p : pixels) out.push_back(static_cast<Color>(p));
    return out;
}

void Texture2D::SetPixels(const std::vector<Color>& colors) {
    // Checked before anything changes, so a throw leaves pixels and revision as they were.
    if (colors.size() != pixels.size()) throw std::invalid_argument("Pixel count does not match the texture size");
    ++revision;
    for (size_t i = 0; i < colors.size(); ++i) pixels[i] = Color32(colors[i]);
}

void Texture2D::SetPixels32(const std::vector<Color32>& colors) {
    if (colors.size() != pixels.size()) throw std::invalid_argument("Pixel count does not match the texture size");
    ++revision;
    pixels = colors;
}

void Texture2D::ReadPixels(const Rect& source, int destX, int destY) {
    if (pixels.empty()) return;
    ++revision;
    RenderService& service = RenderService::Get();
    const RenderTexture* from = service.ActiveTarget();
    if (!from) from = &service.ScreenBuffer();
    // The casts cut fractions toward zero: an x of 2.7 reads from column 2.
    int sx = static_cast<int>(source.x), sy = static_cast<int>(source.y);
    int w = static_cast<int>(source.width), h = static_cast<int>(source.height);
    bool clipped = false;
    const auto& src = from->ColorBuffer();
    for (int row = 0; row < h; ++row) {
        for (int col = 0; col < w; ++col) {
            int fx = sx + col, fy = sy + row, tx = destX + col, ty = destY + row;
            // Tested per pixel so that a partial overlap still copies: with width 8 and destX 6, a
            // four-wide source fills columns 6 and 7.
            if (fx < 0 || fy < 0 || fx >= from->Width() || fy >= from->Height() || tx < 0 || ty < 0 || tx >= width ||
                ty >= height) {
                clipped = true;
                continue;
            }
            pixels[static_cast<size_t>(ty) * static_cast<size_t>(width) + static_cast<size_t>(tx)] =
                src[static_cast<size_t>(fy) * static_cast<size_t>(from->Width()) + static_cast<size_t>(fx)];
        }
    }
    if (clipped) Log::Error("ReadPixels: the rectangle reaches outside the render target or the texture");
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const { return EncodeToPNG(pixels, width, height); }

std::vector<uint8_t> Texture2D::EncodeToPNG(const std::vector<Color32>& pixels, int width, int height) {
    std::vector<uint8_t> out;
    // A picture larger than its array would make FlipRows read past the end.
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) return out;
    if (pixels.empty()) return out;
    std::vector<uint8_t> topDown(pixels.size() * 4);
    static_assert(sizeof(Color32) == 4);
    FlipRows(reinterpret_cast<const uint8_t*>(pixels.data()), topDown.data(), width, height);
    auto append = [](void* context, void* data, int size) {
        auto* bytes = static_cast<uint8_t*>(data);
        static_cast<std::vector<uint8_t>*>(context)->insert(static_cast<std::vector<uint8_t>*>(context)->end(), bytes,
                                                            bytes + size);
    };
    // The row above predicts a screen's pixels about as well as the best filter per row, at a
    // fifth of the cost of trying every filter.
    stbi_write_force_png_filter = 2;
    // A failure drops partial output, so callers get a whole file or nothing.
    if (!stbi_write_png_to_func(append, &out, width, height, 4, topDown.data(), width * 4)) out.clear();
    return out;
}

bool Texture2D::LoadImage(const std::vector<uint8_t>& data) {
    if (data.empty()) return false;
    int w = 0, h = 0, channels = 0;
    // The last argument forces four channels whatever the file holds, to fit Color32's four bytes;
    // channels only receives the file's own count.
    stbi_uc* decoded = stbi_load_from_memory(data.data(), static_cast<int>(data.size()), &w, &h, &channels, 4);
    if (!decoded) return false;
    // Members change only from here on, once decoding has succeeded.
    ++revision;
    width = w;
    height = h;
    pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    FlipRows(decoded, reinterpret_cast<uint8_t*>(pixels.data()), w, h);
    stbi_image_free(decoded);
    return true;
}

void Texture2D::DestroyNow() {
    Texture::DestroyNow();
    // Swapping with an empty temporary gives the memory back; clear would keep the capacity.
    std::vector<Color32>().swap(pixels);
}

bool Texture2D::Reinitialize(int newWidth, int newHeight) {
    if (newWidth <= 0 || newHeight <= 0) return false;
    ++revision;
    width = newWidth;
    height = newHeight;
    // assign overwrites the old pixels too, where resize would keep them.
    pixels.assign(static_cast<size_t>(newWidth) * static_cast<size_t>(newHeight), Color32{});
    return true;
}

} // namespace Engine
