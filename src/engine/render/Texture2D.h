#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture.h"

namespace Engine {

// An RGBA8 picture in memory. Pixel (0, 0) is the bottom-left corner.
class Texture2D : public Texture {
public:
    Texture2D(int width, int height);

    // Coordinates outside the texture are clamped to its edge.
    Color GetPixel(int x, int y) const;
    // Writes outside the texture are ignored.
    void SetPixel(int x, int y, Color color);
    // Row by row from the bottom.
    std::vector<Color> GetPixels() const;
    void SetPixels(const std::vector<Color>& colors);
    const std::vector<Color32>& GetPixels32() const { return pixels; }
    void SetPixels32(const std::vector<Color32>& colors);
    // Nothing to upload headless; kept so callers follow the usual write-then-apply steps.
    void Apply() {}
    // Changes with every write of the pixels or the size, so a device copy knows when to upload again.
    uint64_t Revision() const { return revision; }

    // Copies `source` of the active render target (the screen when none is active) to (destX, destY).
    // Parts outside either picture are skipped with an error in the log.
    void ReadPixels(const Rect& source, int destX, int destY);

    // PNG file bytes (top row first, as the format wants).
    std::vector<uint8_t> EncodeToPNG() const;
    // PNG file bytes of any RGBA8 picture stored bottom row first; empty when the size does not match.
    static std::vector<uint8_t> EncodeToPNG(const std::vector<Color32>& pixels, int width, int height);
    // New size with cleared pixels; false (texture unchanged) for a size of zero or less.
    bool Reinitialize(int newWidth, int newHeight);
    // Replaces size and pixels with a decoded PNG or JPEG; false (texture unchanged) on bad data.
    bool LoadImage(const std::vector<uint8_t>& data);

protected:
    // Screenshots are large: their pixels go as soon as the texture is destroyed.
    void DestroyNow() override;

private:
    std::vector<Color32> pixels;
    uint64_t revision = 0;
};

} // namespace Engine
