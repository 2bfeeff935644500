#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/UIDrawCommands.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextRun.h"

namespace Engine {

struct TextStyle {
    Color color = Color::White();
    int size = 14;
    bool bold = false;
    bool italic = false;
};

struct StyledChar {
    char32_t codepoint;
    TextStyle style;
};

// Turns text into glyphs placed in a rectangle: UTF-8 decoding, rich-text tags, kerning, word
// wrapping at the rectangle's width and the nine alignments. Text past the rectangle is kept in
// the result; the drawing cuts it at the rectangle.
class TextLayout {
public:
    static constexpr char32_t ReplacementCharacter = U'\uFFFD';

    // Every malformed sequence (bad lead or continuation byte, overlong form, surrogate, value past
    // U+10FFFF, cut-off end) becomes one replacement character.
    static std::u32string DecodeUtf8(std::string_view text);

    static std::vector<StyledChar> Plain(std::string_view text, const TextStyle& style);
    // The same into `out`, whose storage is kept.
    static void Plain(std::string_view text, const TextStyle& style, std::vector<StyledChar>& out);
    // Tags: <b>, <i>, <color=#RRGGBB[AA]> or <color=name>, <size=N>, each closed by </b> and so on,
    // and <br> for a line break. A tag it does not know, or a close without its open, stays text.
    static std::vector<StyledChar> ParseRichText(std::string_view text, const TextStyle& base);

    // Glyphs in the rectangle's coordinates; nothing when no font can be read. Without `wrap` only
    // line breaks start a new line.
    static std::vector<GlyphQuad> Arrange(const std::vector<StyledChar>& chars, const Rect& rect, TextAnchor alignment,
                                          bool wrap = true);

    // How far each character of a plain one-line text moves the pen at that size, the kerning with
    // the character before it included; all zero when no font can be read.
    static std::vector<float> Advances(std::string_view text, int size);

    // The same into `out`, whose storage is kept.
    static void Arrange(const std::vector<StyledChar>& chars, const Rect& rect, TextAnchor alignment,
                        std::vector<GlyphQuad>& out, bool wrap = true);

    // Sends the element's glyph run in `style` (plain, or with its markup applied when `rich`), cut
    // at its rectangle; nothing for an empty text, a rectangle of no area or a text without
    // glyphs. The run is laid out again only when something it depends on changed.
    static void Submit(Graphic& source, const UIDrawContext& context, TextRun& run, const std::string& text,
                       const Rect& rect, TextAnchor alignment, const TextStyle& style, bool rich, bool wrap = true);
};

} // namespace Engine
