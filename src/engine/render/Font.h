#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

// A rasterized glyph: coverage rows from the top, placed from the pen position by its bearings
// (y up from the baseline).
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int bearingX = 0;
    int bearingY = 0;
    float advance = 0.f;
    unsigned glyphIndex = 0;
    std::vector<std::uint8_t> coverage;
};

// A FreeType face with a glyph cache per pixel size. Faces are found by file name in the font
// directory at run time; a missing or unreadable file is logged once and gives no font.
class Font {
public:
    enum class Style { Regular, Bold, Italic, BoldItalic };

    static constexpr const char* DefaultDirectory = "/usr/share/fonts/truetype/dejavu/";

    // The shared face of that style, or nothing when its file cannot be read.
    static Font* Get(Style style = Style::Regular);
    // Where faces are looked up; changing it forgets the loaded faces and the logged failures.
    static void SetDirectory(std::string directory);
    // Changes whenever the loaded faces and their glyph caches are dropped: glyphs kept from
    // before are gone.
    static unsigned Generation();
    static const std::string& Directory();

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // The glyph, rendered at `pixelSize` on first use; a codepoint the face lacks gives its
    // missing-glyph box.
    const GlyphBitmap& Glyph(char32_t codepoint, int pixelSize);
    bool HasGlyph(char32_t codepoint) const;
    // Horizontal adjustment between two glyphs, in pixels.
    float Kerning(const GlyphBitmap& left, const GlyphBitmap& right, int pixelSize);
    float Ascender(int pixelSize);
    float LineHeight(int pixelSize);
    // Cached glyphs over every size.
    size_t CachedGlyphCount() const;

private:
    struct Face;
    explicit Font(std::unique_ptr<Face> face);
    void Select(int pixelSize);

    std::unique_ptr<Face> face;
    std::unordered_map<int, std::unordered_map<char32_t, GlyphBitmap>> cache;
};

} // namespace Engine
