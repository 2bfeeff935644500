/*
 * Turns a string into positioned glyph quads and submits them as one draw command. Text is first
 * decoded into characters that each carry a style, by Plain or ParseRichText; Arrange then breaks
 * them into lines, measures these and places the glyphs. Submit drives that path and keeps the
 * outcome in the caller's TextRun, so an unchanged text skips straight to submission. Scratch
 * buffers are thread-local and reused between calls.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Utf8.h"
#include "engine/render/Font.h"
#include "engine/ui/Canvas.h"

namespace Engine {

std::u32string TextLayout::DecodeUtf8(std::string_view text) {
    std::u32string out;
    // Each byte sequence yields one code point, so the byte count is an upper bound and the string
    // never regrows.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        auto lead = static_cast<unsigned char>(text[i]);
        size_t length = Utf8::SequenceLength(text, i);
        if (length == 0) {
            // One replacement for the lead and the continuation bytes it claims, never a following lead.
            size_t claimed = (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 1;
            // For the bytes E2 82 followed by 'A', two bytes are taken for one replacement and the
            // 'A' is decoded on the next turn.
            size_t taken = 1;
            while (taken < claimed && i + taken < text.size() &&
                   (static_cast<unsigned char>(text[i + taken]) & 0xC0) == 0x80)
                ++taken;
            out.push_back(ReplacementCharacter);
            i += taken;
            continue;
        }
        // The mask strips the length bits from the lead. E2 82 AC has length 3 and mask 0x0F,
        // leaving 2; adding six bits from each following byte gives 0x82, then 0x20AC.
        char32_t value = length == 1 ? lead : lead & (0xFFu >> (length + 1));
        for (size_t k = 1; k < length; ++k) value = (value << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
        out.push_back(value);
        i += length;
    }
    return out;
}

std::vector<StyledChar> TextLayout::Plain(std::string_view text, const TextStyle& style) {
    std::vector<StyledChar> out;
    Plain(text, style, out);
    return out;
}

void TextLayout::Plain(std::string_view text, const TextStyle& style, std::vector<StyledChar>& out) {
    out.clear();
    for (size_t i = 0; i < text.size();) {
        auto lead = static_cast<unsigned char>(text[i]);
        // Plain ASCII needs no decoding.
        if (lead < 0x80) {
            out.push_back({lead, style});
            ++i;
            continue;
        }
        // Every byte of a multi-byte sequence is 0x80 or above, so ending the run at an ASCII byte
        // cannot split a valid sequence.
        size_t end = i + 1;
        while (end < text.size() && static_cast<unsigned char>(text[end]) >= 0x80) ++end;
        for (char32_t c : DecodeUtf8(text.substr(i, end - i))) out.push_back({c, style});
        i = end;
    }
}

namespace {

// Names match in exact lower case; anything else is left to the HTML colour parser, whose result
// decides whether the tag is accepted.
bool NamedColor(std::string_view name, Color& color) {
    static const std::pair<std::string_view, Color> names[] = {
        {"white", Color::White()}, {"black", Color::Black()},   {"red", Color::Red()},         {"green", Color::Green()},
        {"blue", Color::Blue()},   {"yellow", Color::Yellow()}, {"cyan", Color::Cyan()},       {"magenta", Color::Magenta()},
        {"grey", Color::Gray()},   {"gray", Color::Gray()},     {"clear", Color::Clear()}};
    for (auto& [n, c] : names)
        if (n == name) return color = c, true;
    return Color::TryParseHtmlString(name, color);
}

std::optional<int> ParseSize(std::string_view value) {
    int size = 0;
    // Four digits at most keeps the value at 9999 or less, so the sum below cannot overflow. Zero,
    // signs and units such as "24px" are refused.
    if (value.empty() || value.size() > 4) return std::nullopt;
    for (char ch : value) {
        if (ch < '0' || ch > '9') return std::nullopt;
        size = size * 10 + (ch - '0');
    }
    if (size <= 0) return std::nullopt;
    return size;
}

} // namespace

std::vector<StyledChar> TextLayout::ParseRichText(std::string_view text, const TextStyle& base) {
    std::vector<StyledChar> out;
    std::vector<Color> colors;
    std::vector<int> sizes;
    // Counters rather than flags, so nested bold or italic tags need as many closes as opens.
    int bold = 0, italic = 0;
    // Builds the style in force from the innermost open colour and size. The tag's alpha is
    // multiplied by the base alpha, so a 0.5 tag in a 0.5 text draws at 0.25 and coloured parts
    // fade with the element. Base bold or italic cannot be closed by a tag.
    auto style = [&] {
        TextStyle s = base;
        if (!colors.empty()) s.color = Color{colors.back().r, colors.back().g, colors.back().b, colors.back().a * base.color.a};
        if (!sizes.empty()) s.size = sizes.back();
        s.bold = base.bold || bold > 0;
        s.italic = base.italic || italic > 0;
        return s;
    };
    // Applies a tag; false leaves it to be drawn as text.
    auto apply = [&](std::string_view tag) {
        if (tag == "b") return ++bold, true;
        if (tag == "i") return ++italic, true;
        // The break carries the current style, which gives an otherwise empty line its height.
        if (tag == "br" || tag == "br/") return out.push_back({U'\n', style()}), true;
        if (tag == "/b") return bold > 0 ? (--bold, true) : false;
        if (tag == "/i") return italic > 0 ? (--italic, true) : false;
        if (tag == "/color") return colors.empty() ? false : (colors.pop_back(), true);
        if (tag == "/size") return sizes.empty() ? false : (sizes.pop_back(), true);
        if (tag.starts_with("color=")) {
            std::string_view value = tag.substr(6);
            // Quotes around the value are optional, but are removed only as a pair.
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
            Color c;
            if (!NamedColor(value, c)) return false;
            colors.push_back(c);
            return true;
        }
        if (tag.starts_with("size=")) {
            auto size = ParseSize(tag.substr(5));
            if (!size) return false;
            sizes.push_back(*size);
            return true;
        }
        return false;
    };

    size_t plainStart = 0;
    // Emits the pending text under the style in force, so it has to run before a tag changes that
    // style.
    auto flush = [&](size_t end) {
        for (char32_t c : DecodeUtf8(text.substr(plainStart, end - plainStart))) out.push_back({c, style()});
    };
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '<') continue;
        size_t close = text.find('>', i + 1);
        // With no '>' left there can be no further tag; the final flush emits the rest as text.
        if (close == std::string_view::npos) break;
        std::string_view tag = text.substr(i + 1, close - i - 1);
        // A '<' inside the candidate means the first one was plain text. In "1 < 2 <b>x</b>" the
        // first '<' is passed over and the scan goes on to find <b>.
        if (tag.find('<') != std::string_view::npos) continue;
        flush(i);
        if (!apply(tag)) {
            // A refused tag is emitted whole, brackets included, in the unchanged style.
            plainStart = i;
            flush(close + 1);
        }
        plainStart = close + 1;
        i = close;
    }
    flush(text.size());
    return out;
}

namespace {

// Falls back to the regular font when the wanted style has none, so the result is non-null
// whenever `regular` is.
Font* FontFor(const TextStyle& style, Font* regular) {
    Font::Style kind = style.bold ? (style.italic ? Font::Style::BoldItalic : Font::Style::Bold)
                                  : (style.italic ? Font::Style::Italic : Font::Style::Regular);
    if (kind == Font::Style::Regular) return regular;
    Font* font = Font::Get(kind);
    return font ? font : regular;
}

// One character on a line. Its x is the pen position from the line's left edge, before alignment;
// ascender and line height are kept per character because sizes can mix on a line.
struct Placed {
    const GlyphBitmap* glyph;
    char32_t codepoint;
    float x;
    Color color;
    float ascender;
    float lineHeight;
};

struct Line {
    std::vector<Placed> items;
    float width = 0.f;
    float ascender = 0.f;
    float height = 0.f;
};

// The tallest character sets the line's metrics; the fallbacks serve only a line without
// characters. Spaces do not extend the width, so trailing ones do not push centred or
// right-aligned text to the left.
void Measure(Line& line, float fallbackAscender, float fallbackHeight) {
    line.ascender = fallbackAscender;
    line.height = fallbackHeight;
    line.width = 0.f;
    if (!line.items.empty()) line.ascender = line.height = 0.f;
    for (auto& p : line.items) {
        line.ascender = std::max(line.ascender, p.ascender);
        line.height = std::max(line.height, p.lineHeight);
        if (p.codepoint != U' ') line.width = std::max(line.width, p.x + p.glyph->advance);
    }
}

// Screen pixels per local unit of a text on a scaled screen canvas, in steps of 1/64 so that float
// noise makes no new glyph sizes; 1 elsewhere (a world-space text would make a size per distance).
float PixelScale(const Graphic& source, const Affine2D& toScreen) {
    const Canvas* canvas = source.GetCanvas();
    if (!canvas || canvas->RootCanvas()->RenderMode() != Canvas::Mode::ScreenSpaceOverlay) return 1.f;
    // The root of the determinant is the mean scale whatever the rotation: scaling both axes by
    // 1.5 gives 2.25, hence 1.5.
    const float scale = std::sqrt(std::abs(toScreen.m00 * toScreen.m11 - toScreen.m01 * toScreen.m10));
    if (!std::isfinite(scale) || scale <= 0.f) return 1.f;
    const float stepped = std::round(scale * 64.f) / 64.f;
    // A scale below 1/128 rounds to zero, which the caller could not divide by.
    return stepped > 0.f ? stepped : 1.f;
}

} // namespace

std::vector<float> TextLayout::Advances(std::string_view text, int size) {
    const std::u32string codepoints = DecodeUtf8(text);
    std::vector<float> advances(codepoints.size(), 0.f);
    Font* font = Font::Get(Font::Style::Regular);
    if (!font) return advances;
    size = std::max(size, 1);
    const GlyphBitmap* previous = nullptr;
    for (size_t i = 0; i < codepoints.size(); ++i) {
        const GlyphBitmap& glyph = font->Glyph(codepoints[i], size);
        // Kerning is counted in the later character's advance, so the sum up to an index is the
        // pen position after that character.
        advances[i] = glyph.advance + (previous ? font->Kerning(*previous, glyph, size) : 0.f);
        previous = &glyph;
    }
    return advances;
}

std::vector<GlyphQuad> TextLayout::Arrange(const std::vector<StyledChar>& chars, const Rect& rect, TextAnchor alignment,
                                           bool wrap) {
    std::vector<GlyphQuad> quads;
    Arrange(chars, rect, alignment, quads, wrap);
    return quads;
}

void TextLayout::Arrange(const std::vector<StyledChar>& chars, const Rect& rect, TextAnchor alignment,
                         std::vector<GlyphQuad>& quads, bool wrap) {
    quads.clear();
    Font* regular = Font::Get(Font::Style::Regular);
    if (!regular || chars.empty()) return;

    // Kept between calls: a text that changes every frame is laid out without allocating.
    thread_local std::vector<Line> lines;
    // Only the first `used` lines belong to this call; the others stay in the vector for their
    // storage.
    for (auto& l : lines) l.items.clear();
    size_t used = 1;
    auto newLine = [&]() -> Line& {
        if (used == lines.size()) lines.emplace_back();
        Line& l = lines[used++];
        l.items.clear();
        l.width = l.ascender = l.height = 0.f;
        return l;
    };
    if (lines.empty()) lines.emplace_back();
    lines[0].width = lines[0].ascender = lines[0].height = 0.f;
    float pen = 0.f;
    const GlyphBitmap* previous = nullptr;
    Font* previousFont = nullptr;
    int breakAt = -1; // index in the current line just after its last space
    float lastAscender = regular->Ascender(chars.front().style.size);
    float lastHeight = regular->LineHeight(chars.front().style.size);

    for (const StyledChar& sc : chars) {
        Line* line = &lines[used - 1];
        int size = std::max(sc.style.size, 1);
        Font* font = FontFor(sc.style, regular);
        lastAscender = font->Ascender(size);
        lastHeight = font->LineHeight(size);
        if (sc.codepoint == U'\n') {
            // An empty line takes the break's own metrics, so blank lines keep their height.
            Measure(*line, lastAscender, lastHeight);
            newLine();
            pen = 0.f;
            previous = nullptr;
            breakAt = -1;
            continue;
        }
        const GlyphBitmap& glyph = font->Glyph(sc.codepoint, size);
        // Kerning applies only between glyphs of one font; at a change of style the pen moves by
        // the advance alone.
        if (previous && previousFont == font) pen += font->Kerning(*previous, glyph, size);
        // A space never starts a new line, so it may hang past the edge. A line must already hold
        // something to wrap, so a glyph wider than the rectangle is still placed instead of
        // wrapping forever.
        if (wrap && sc.codepoint != U' ' && pen + glyph.advance > rect.width && !line->items.empty()) {
            // Wrap at the last space, or before this character when the word fills the line.
            const size_t current = used - 1;
            Line& next = newLine();
            line = &lines[current]; // the new line may have moved the lines
            // With advances of 10 and a width of 45, "ab cd" overflows at 'd' with breakAt 3. The
            // 'c' at x 30 moves to the next line at 0, the pen drops from 40 to 10, and 'd' lands
            // there. When nothing follows the last space, only the new character moves down.
            if (breakAt > 0 && breakAt < static_cast<int>(line->items.size())) {
                next.items.assign(line->items.begin() + breakAt, line->items.end());
                line->items.resize(static_cast<size_t>(breakAt));
                float shift = next.items.front().x;
                for (auto& p : next.items) p.x -= shift;
                pen -= shift;
            } else {
                pen = 0.f;
            }
            // Measured only now, after the moved characters have left, so they count for the next
            // line alone.
            Measure(*line, lastAscender, lastHeight);
            line = &next;
            // The part carried over comes after the last space, so the new line has no break point
            // yet.
            breakAt = -1;
        }
        line->items.push_back({&glyph, sc.codepoint, pen, sc.style.color, lastAscender, lastHeight});
        pen += glyph.advance;
        if (sc.codepoint == U' ') breakAt = static_cast<int>(line->items.size());
        previous = &glyph;
        previousFont = font;
    }
    Measure(lines[used - 1], lastAscender, lastHeight);

    float total = 0.f;
    for (size_t i = 0; i < used; ++i) total += lines[i].height;
    // Relies on the order of TextAnchor, three columns to a row: MiddleRight is 5, giving column 2
    // and row 1.
    int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
    // Y grows upwards, so lines are laid down from the top edge. A 40-high text centred in a
    // height of 100 starts 30 below it; one taller than the rectangle sticks out equally above and
    // below.
    float top = rect.YMax() - (row == 0 ? 0.f : row == 1 ? (rect.height - total) * 0.5f : rect.height - total);
    for (size_t i = 0; i < used; ++i) {
        const Line& l = lines[i];
        // Baselines and glyph origins are rounded to whole units of the layout, which are screen
        // pixels when Submit has scaled the input.
        float baseline = std::round(top - l.ascender);
        float left = rect.x + (column == 0 ? 0.f : column == 1 ? (rect.width - l.width) * 0.5f : rect.width - l.width);
        for (auto& p : l.items) {
            const GlyphBitmap& g = *p.glyph;
            // Characters without a bitmap have already moved the pen and need no quad.
            if (g.width <= 0 || g.height <= 0) continue;
            float x = std::round(left + p.x) + static_cast<float>(g.bearingX);
            // The bearing is the glyph's top above the baseline: bearing 10 and height 13 put the
            // quad's bottom 3 below it.
            float y = baseline + static_cast<float>(g.bearingY) - static_cast<float>(g.height);
            quads.push_back({p.codepoint, &g, Rect(x, y, static_cast<float>(g.width), static_cast<float>(g.height)), p.color});
        }
        top -= l.height;
    }
}

void TextLayout::Submit(Graphic& source, const UIDrawContext& context, TextRun& run, const std::string& text,
                        const Rect& rect, TextAnchor alignment, const TextStyle& style, bool rich, bool wrap) {
    // The negated comparison also turns away a NaN width or height.
    if (!(rect.width > 0.f && rect.height > 0.f) || text.empty() || style.color.a <= 0.f) return;
    UIDrawCommand& command = run.command;
    const float scale = PixelScale(source, context.toScreen);
    // Everything the glyph positions and colours depend on is compared here, so a new input to the
    // layout must be added both here and to the values stored below. The transform counts only
    // through its scale: moving an element keeps its layout.
    const bool same = run.valid && run.rich == rich && run.wrap == wrap && run.scale == scale && command.text == text &&
                      run.rect == rect && run.alignment == static_cast<int>(alignment) &&
                      run.color.r == style.color.r && run.color.g == style.color.g && run.color.b == style.color.b &&
                      run.color.a == style.color.a && run.size == style.size && run.fonts == Font::Generation();
    if (!same) {
        thread_local std::vector<StyledChar> chars;
        if (rich) chars = ParseRichText(text, style);
        else Plain(text, style, chars);
        if (scale == 1.f) {
            Arrange(chars, rect, alignment, command.glyphs, wrap);
        } else {
            // Glyphs are made at the size they take on screen, so a scaled canvas stays sharp.
            for (auto& c : chars) c.style.size = std::max(1, static_cast<int>(std::lround(c.style.size * scale)));
            // Lays out in screen pixels and then scales back to local units: at 1.5, size 14
            // becomes 21 and a width of 100 becomes 150, and the quads are divided by 1.5.
            Arrange(chars, Rect(rect.x * scale, rect.y * scale, rect.width * scale, rect.height * scale), alignment,
                    command.glyphs, wrap);
            for (auto& g : command.glyphs)
                g.rect = Rect(g.rect.x / scale, g.rect.y / scale, g.rect.width / scale, g.rect.height / scale);
        }
        command.text = text;
        run.rect = rect;
        run.alignment = static_cast<int>(alignment);
        run.color = style.color;
        run.size = style.size;
        run.rich = rich;
        run.wrap = wrap;
        run.scale = scale;
        run.fonts = Font::Generation();
        // Without a font there is nothing to keep: one may be found later.
        run.valid = !command.glyphs.empty();
    }
    if (command.glyphs.empty()) return;
    // Refreshed on every call, also for a kept layout, because the transform may have changed
    // without a new layout.
    command.kind = UIDrawKind::Glyphs;
    command.source = &source;
    command.rect = rect;
    command.toScreen = context.toScreen;
    command.color = style.color;
    context.sink.Submit(command);
}

} // namespace Engine
