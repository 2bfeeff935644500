/*
 * Loads one font per style through FreeType on first request and turns its characters into cached
 * coverage bitmaps and pixel metrics. A shared registry holds the directory, the loaded fonts and
 * the paths that failed. Glyph rendering, kerning and line metrics all depend on the face's
 * current pixel size, so each selects its size before asking FreeType.
 */
#include "engine/render/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include "engine/core/Log.h"

namespace Engine {

struct Font::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    int selectedSize = 0;
    // The face must go before its library, because closing the library also destroys the faces
    // still open in it. Either may be null after a failed load.
    ~Face() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

namespace {

constexpr std::array<const char*, 4> FileNames{"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf",
                                               "DejaVuSans-BoldOblique.ttf"};

struct Registry {
    std::string directory = Font::DefaultDirectory;
    std::array<std::unique_ptr<Font>, 4> fonts;
    std::set<std::string> failed; // logged once each
};

Registry& Fonts() {
    static Registry registry;
    return registry;
}

// FreeType gives these metrics in 1/64 pixel, so 96 becomes 1.5.
float FromFixed(FT_Pos value) { return static_cast<float>(value) / 64.f; }

} // namespace

Font::Font(std::unique_ptr<Face> f) : face(std::move(f)) {}

Font::~Font() = default;

const std::string& Font::Directory() { return Fonts().directory; }

namespace {

unsigned generation = 0;

} // namespace

unsigned Font::Generation() { return generation; }

void Font::SetDirectory(std::string directory) {
    auto& registry = Fonts();
    // A changed number tells holders of fonts or glyphs that theirs are out of date: the loop
    // below destroys the loaded fonts, which leaves pointers from Get dangling.
    ++generation;
    if (!directory.empty() && directory.back() != '/') directory += '/';
    registry.directory = std::move(directory);
    for (auto& font : registry.fonts) font.reset();
    // Forgetting the failures lets the same paths be tried and logged again.
    registry.failed.clear();
}

Font* Font::Get(Style style) {
    auto& registry = Fonts();
    auto index = static_cast<size_t>(style);
    if (registry.fonts[index]) return registry.fonts[index].get();
    std::string path = registry.directory + FileNames[index];
    // A path that failed once is neither opened nor logged again until the directory is set anew.
    if (registry.failed.count(path)) return nullptr;

    auto loaded = std::make_unique<Face>();
    // On failure, the local Face closes whatever was opened when it goes out of scope.
    if (FT_Init_FreeType(&loaded->library) != 0 || FT_New_Face(loaded->library, path.c_str(), 0, &loaded->face) != 0) {
        registry.failed.insert(path);
        Log::Error("Font file could not be read: " + path);
        return nullptr;
    }
    registry.fonts[index].reset(new Font(std::move(loaded)));
    return registry.fonts[index].get();
}

void Font::Select(int pixelSize) {
    // The initial size 0 never matches, since callers clamp to at least 1, so the first call does
    // set the size.
    if (face->selectedSize == pixelSize) return;
    FT_Set_Pixel_Sizes(face->face, 0, static_cast<FT_UInt>(pixelSize));
    face->selectedSize = pixelSize;
}

bool Font::HasGlyph(char32_t codepoint) const { return FT_Get_Char_Index(face->face, codepoint) != 0; }

// A character the font lacks has index 0 and gets the font's missing-glyph shape. If loading or
// rendering fails, an empty glyph with no advance is cached, so the attempt is not repeated.
const GlyphBitmap& Font::Glyph(char32_t codepoint, int pixelSize) {
    pixelSize = std::max(pixelSize, 1);
    auto& sized = cache[pixelSize];
    if (auto it = sized.find(codepoint); it != sized.end()) return it->second;

    GlyphBitmap glyph;
    Select(pixelSize);
    glyph.glyphIndex = FT_Get_Char_Index(face->face, codepoint);
    if (FT_Load_Glyph(face->face, glyph.glyphIndex, FT_LOAD_DEFAULT) == 0 &&
        FT_Render_Glyph(face->face->glyph, FT_RENDER_MODE_NORMAL) == 0) {
        FT_GlyphSlot slot = face->face->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        glyph.width = static_cast<int>(bitmap.width);
        glyph.height = static_cast<int>(bitmap.rows);
        glyph.bearingX = slot->bitmap_left;
        glyph.bearingY = slot->bitmap_top;
        glyph.advance = FromFixed(slot->advance.x);
        glyph.coverage.resize(static_cast<size_t>(glyph.width) * static_cast<size_t>(glyph.height));
        // Rows are copied one at a time because FreeType's row stride (pitch) can be larger than
        // the width, while the coverage array is tightly packed.
        for (int y = 0; y < glyph.height; ++y)
            std::copy_n(bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch, glyph.width,
                        glyph.coverage.begin() + static_cast<std::ptrdiff_t>(y) * glyph.width);
    }
    return sized.emplace(codepoint, std::move(glyph)).first->second;
}

float Font::Kerning(const GlyphBitmap& left, const GlyphBitmap& right, int pixelSize) {
    // Index 0 is the missing glyph, for which pair spacing has no meaning.
    if (!FT_HAS_KERNING(face->face) || left.glyphIndex == 0 || right.glyphIndex == 0) return 0.f;
    Select(std::max(pixelSize, 1));
    FT_Vector delta{};
    if (FT_Get_Kerning(face->face, left.glyphIndex, right.glyphIndex, FT_KERNING_DEFAULT, &delta) != 0) return 0.f;
    return FromFixed(delta.x);
}

float Font::Ascender(int pixelSize) {
    Select(std::max(pixelSize, 1));
    return FromFixed(face->face->size->metrics.ascender);
}

float Font::LineHeight(int pixelSize) {
    Select(std::max(pixelSize, 1));
    return FromFixed(face->face->size->metrics.height);
}

size_t Font::CachedGlyphCount() const {
    size_t count = 0;
    // A character cached at two pixel sizes counts twice.
    for (auto& [size, glyphs] : cache) count += glyphs.size();
    return count;
}

} // namespace Engine
