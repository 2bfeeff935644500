/*
 * Follows text from bytes to pixels: UTF-8 decoding, rich-text markup, the placing of glyphs in a
 * rectangle, the font's glyph cache, and the drawing of text on a canvas. The first two stages are
 * checked as plain functions on tables of cases; the later ones need the font, which the fixture
 * demands before a test body runs. Drawing is read back either from the screen buffer or from a
 * sink that records the draw commands. The font directory is shared by the whole program, so a
 * test that changes it has to put it back.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "TestSupport/CaseName.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/render/RenderService.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasDrawer.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UI.h"

namespace Engine {
namespace {

using TestSupport::PrintTo;

struct Utf8Case {
    const char* name;
    std::string bytes;
    std::u32string expected;
};

class Utf8DecodeTest : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8DecodeTest, DecodesValidTextAndReplacesEachMalformedSequence) {
    EXPECT_EQ(TextLayout::DecodeUtf8(GetParam().bytes), GetParam().expected);
}

// A malformed sequence gives one U+FFFD however many bytes it has, and decoding resumes at the
// next byte that can start a character: E2 9C followed by "a" gives one replacement and keeps the
// "a". F4 90 80 80 would be 0x110000, one past the last codepoint. The split literals such as
// "\x80" "b" are needed because a hex escape would swallow a following hex digit.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8DecodeTest,
    ::testing::Values(Utf8Case{"German", "Tür schließen", U"Tür schließen"},
                      Utf8Case{"Turkish", "Yükleniyor ğış İ", U"Yükleniyor ğış İ"},
                      Utf8Case{"SymbolAndFourBytes", "\u2715\U0001F600", U"\u2715\U0001F600"},
                      Utf8Case{"StrayContinuation", "a\x80" "b", U"a\uFFFDb"},
                      Utf8Case{"CutOffAtEnd", "a\xC3", U"a\uFFFD"},
                      Utf8Case{"LeadFollowedByAscii", "\xE2\x9C" "a", U"\uFFFDa"},
                      Utf8Case{"Overlong", "\xC0\xAF", U"\uFFFD"},
                      Utf8Case{"OverlongThreeBytes", "\xE0\x80\x80" "a", U"\uFFFDa"},
                      Utf8Case{"Surrogate", "\xED\xA0\x80", U"\uFFFD"},
                      Utf8Case{"PastLastCodepoint", "\xF4\x90\x80\x80", U"\uFFFD"},
                      Utf8Case{"LeadPastLastCodepoint", "\xF5\x80\x80\x80" "x", U"\uFFFDx"},
                      Utf8Case{"InvalidLead", "\xFF" "x", U"\uFFFDx"}),
    TestSupport::CaseName());

// Writes styled text as a short string: each character is followed by * for bold, / for italic,
// its size if that is not 10, and r for red. So "rrw" is a red r and then an unmarked w. White has
// full red as well, hence the test on green. The 10 must match the base size the parse test uses.
std::string Describe(const std::vector<StyledChar>& chars) {
    std::string out;
    for (auto& c : chars) {
        out += c.codepoint < 0x80 ? static_cast<char>(c.codepoint) : '?';
        if (c.style.bold) out += '*';
        if (c.style.italic) out += '/';
        if (c.style.size != 10) out += std::to_string(c.style.size);
        if (c.style.color.r == 1.f && c.style.color.g == 0.f) out += 'r';
    }
    return out;
}

TEST(RichTextParseTest, AppliesKnownTagsAndKeepsOthersAsText) {
    struct Case {
        std::string markup;
        std::string expected;
    };
    // The last six cases stay as they are typed: an unknown tag, a closing tag with no opening
    // one, values that cannot be used, and angle brackets that form no tag.
    const Case cases[] = {
        {"a<b>b</b>c", "ab*c"},
        {"<i>i</i>", "i/"},
        {"<color=red>r</color>w", "rrw"},
        {"<color=#FF0000>r</color>", "rr"},
        {"<size=20>s</size>", "s20"},
        {"a<br>b", "a\nb"},
        {"<b><color=red>x</color></b>", "x*r"},
        {"<u>x</u>", "<u>x</u>"},
        {"</b>x", "</b>x"},
        {"<color=nonsense>x", "<color=nonsense>x"},
        {"<size=-3>x", "<size=-3>x"},
        {"1 < 2 > 0", "1 < 2 > 0"},
        {"a<b", "a<b"},
    };
    TextStyle base{Color::White(), 10};
    for (auto& c : cases) EXPECT_EQ(Describe(TextLayout::ParseRichText(c.markup, base)), c.expected) << c.markup;
}

class TextDrawingTest : public TestSupport::RuntimeTest {
protected:
    // A fatal failure here keeps the test body from running, so the tests can use the font pointer
    // unchecked.
    void SetUp() override { ASSERT_NE(Font::Get(), nullptr) << "DejaVu Sans is needed: run scripts/setup"; }

    static std::vector<GlyphQuad> Lay(const std::string& text, Rect rect, TextAnchor anchor = TextAnchor::UpperLeft,
                                      int size = 20) {
        return TextLayout::Arrange(TextLayout::Plain(text, {Color::White(), size}), rect, anchor);
    }
    static Rect Bounds(const std::vector<GlyphQuad>& quads) {
        // Starts inside out so that the first quad sets all four edges. Without quads the result
        // stays inside out and means nothing.
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (auto& q : quads) {
            x0 = std::min(x0, q.rect.XMin()), y0 = std::min(y0, q.rect.YMin());
            x1 = std::max(x1, q.rect.XMax()), y1 = std::max(y1, q.rect.YMax());
        }
        return Rect::MinMaxRect(x0, y0, x1, y1);
    }
};

TEST_F(TextDrawingTest, TextSitsAtEachOfTheNineAlignments) {
    const Rect rect(0.f, 0.f, 400.f, 200.f);
    for (int i = 0; i < 9; ++i) {
        Rect b = Bounds(Lay("Hello", rect, static_cast<TextAnchor>(i)));
        // Alignments count row by row from the upper left: 5 is row 1, column 2, the right end of
        // the middle row.
        int column = i % 3, row = i / 3;
        float cx = b.Center().x, cy = b.Center().y;
        // The text should touch the left edge, be centred on 200 or touch the right edge at 400.
        // The 4 units of slack allow for the blank margin beside the glyphs.
        EXPECT_NEAR(cx, column == 0 ? b.width / 2 : column == 1 ? 200.f : 400.f - b.width / 2, 4.f) << "alignment " << i;
        // Y grows upwards, so the upper row has the large values.
        if (row == 0) EXPECT_GT(cy, 170.f) << "alignment " << i;
        if (row == 1) EXPECT_NEAR(cy, 100.f, 8.f) << "alignment " << i;
        if (row == 2) EXPECT_LT(cy, 30.f) << "alignment " << i;
        EXPECT_GE(b.XMin(), -1.f);
        EXPECT_LE(b.XMax(), 401.f);
    }
}

TEST_F(TextDrawingTest, WrapsAtSpacesInsideTheWidthAndBreaksOnNewLines) {
    auto wide = Lay("one two three", {0.f, 0.f, 1000.f, 200.f});
    auto narrow = Lay("one two three", {0.f, 0.f, 60.f, 200.f});
    // Wrapping moves glyphs to other lines but neither drops nor adds one.
    ASSERT_EQ(wide.size(), narrow.size());
    // Counts lines by their glyph tops. Tops less than 12 apart are one line, since a tall "t" and
    // a low "o" differ within a line; at size 20 the lines themselves lie further apart.
    auto rows = [](const std::vector<GlyphQuad>& quads) {
        std::vector<float> tops;
        for (auto& q : quads)
            if (std::none_of(tops.begin(), tops.end(), [&](float t) { return std::abs(t - q.rect.YMax()) < 12.f; }))
                tops.push_back(q.rect.YMax());
        return tops.size();
    };
    EXPECT_EQ(rows(wide), 1u);
    EXPECT_EQ(rows(narrow), 3u);
    EXPECT_LE(Bounds(narrow).XMax(), 60.f);
    EXPECT_EQ(rows(Lay("a\nb", {0.f, 0.f, 1000.f, 200.f})), 2u);
    // A word longer than the line is broken inside it.
    EXPECT_LE(Bounds(Lay("Scheibenwischer", {0.f, 0.f, 60.f, 400.f})).XMax(), 60.f);
}

TEST_F(TextDrawingTest, KerningPullsPairsTogetherAndGlyphsAreCachedPerSize) {
    Font* font = Font::Get();
    // The references are kept across later look-ups, so the cache must not move its entries when
    // it grows.
    const GlyphBitmap& a = font->Glyph(U'A', 40);
    const GlyphBitmap& v = font->Glyph(U'V', 40);
    EXPECT_LT(font->Kerning(a, v, 40), 0.f);
    EXPECT_EQ(&font->Glyph(U'A', 40), &a) << "a second look-up hits the cache";
    // The size is part of the key: 20 and 40 give separate bitmaps of different height.
    EXPECT_NE(&font->Glyph(U'A', 20), &a);
    EXPECT_LT(font->Glyph(U'A', 20).height, a.height);
    EXPECT_TRUE(font->HasGlyph(U'ş'));
    EXPECT_TRUE(font->HasGlyph(U'\u2715')) << "symbols serve as icons";
}

TEST_F(TextDrawingTest, RichTextDrawsItsColouredRunAndCutsTextAtTheRectangle) {
    Screen::SetResolution(300, 100);
    auto* canvas = UI::CreateCanvas("Canvas")->GetSceneObject();
    auto* rect = UI::CreateUIObject("Label", canvas);
    rect->SetSizeDelta({300.f, 40.f});
    rect->SetAnchoredPosition({0.f, 0.f});
    auto* text = rect->GetSceneObject()->AddComponent<RichText>();
    text->SetFontSize(60.f);
    text->SetAlignment(TextAnchor::MiddleLeft);
    text->SetText("<color=red>HH</color>HH");
    Step();
    RenderService::Get().RenderScreen();
    auto& buffer = RenderService::Get().ScreenBuffer();
    int red = 0, white = 0, outside = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 300; ++x) {
            Color32 p = buffer.ColorBuffer()[static_cast<size_t>(y * 300 + x)];
            // Both text colours contain red, so a pixel without it is background.
            if (p.r == 0) continue;
            // The 40-high label is centred in 100 rows and covers rows 30 to 69. That band is
            // symmetric, so the check holds whichever end the rows are counted from. It comes
            // before the colours so that a stray pixel of any colour counts.
            if (y < 30 || y >= 70) ++outside;
            else if (p.g == 0) ++red;
            else if (p.g == 255 && p.b == 255) ++white;
        }
    EXPECT_GT(red, 100);
    EXPECT_GT(white, 100);
    EXPECT_EQ(outside, 0) << "60-pixel glyphs cut at the 40-pixel rectangle";
}

TEST_F(TextDrawingTest, MissingFontFileIsLoggedOnceAndTextIsSkipped) {
    auto* canvas = UI::CreateCanvas("Canvas")->GetSceneObject();
    UI::CreateUIObject("Label", canvas)->GetSceneObject()->AddComponent<Text>()->SetText("Hello");
    Step();
    // Capture begins after the first step, so messages from building the scene are not counted.
    Log::Capture log;
    Font::SetDirectory("/nonexistent-fonts");
    RecordingUIDrawSink sink;
    CanvasDrawer::DrawAll(sink);
    CanvasDrawer::DrawAll(sink);
    // The third drawing without a font; the count below still expects one message for the three.
    RenderService::Get().RenderScreen();
    // Restored before the checks: a failing ASSERT leaves the function at once and would otherwise
    // leave later tests without a font.
    Font::SetDirectory(Font::DefaultDirectory);
    EXPECT_TRUE(sink.Commands().empty());
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].Level, LogLevel::Error);

    CanvasDrawer::DrawAll(sink);
    EXPECT_EQ(sink.Commands().size(), 1u) << "the font is found again";
}

// A drawn text keeps its layout between frames; each thing the layout depends on must still show
// on the next frame.
TEST_F(TextDrawingTest, AKeptLayoutFollowsEveryChangeOfTheText) {
    auto* rect = UI::CreateUIObject("Label", UI::CreateCanvas("Canvas")->GetSceneObject());
    rect->SetSizeDelta({400.f, 100.f});
    auto* text = rect->GetSceneObject()->AddComponent<Text>();
    text->SetText("Speed 10");
    text->SetFontSize(20);
    Step();
    // Records one full draw into a fresh sink and returns a copy of its first command, so earlier
    // results stay comparable after the text changes.
    auto draw = [] {
        RecordingUIDrawSink sink;
        CanvasDrawer::DrawAll(sink);
        return sink.Commands().empty() ? UIDrawCommand{} : sink.Commands()[0];
    };
    const UIDrawCommand before = draw();
    // Eight characters but seven glyphs, because the space draws nothing.
    ASSERT_EQ(before.glyphs.size(), 7u);
    EXPECT_EQ(draw().glyphs[0].rect, before.glyphs[0].rect) << "drawn again unchanged";

    text->SetText("Speed 100");
    EXPECT_EQ(draw().glyphs.size(), 8u) << "the text";
    text->SetFontSize(30);
    EXPECT_GT(draw().glyphs[0].rect.height, before.glyphs[0].rect.height) << "the size";
    text->SetColor(Color::Red());
    EXPECT_EQ(draw().glyphs[0].color, Color::Red()) << "the colour";
    text->SetAlignment(TextAnchor::LowerRight);
    EXPECT_GT(draw().glyphs[0].rect.x, before.glyphs[0].rect.x) << "the alignment";
    // The right edge is the one to watch: the text is now right-aligned, and narrowing the label
    // pulls that edge inwards.
    const float right = draw().glyphs.back().rect.XMax();
    rect->SetSizeDelta({200.f, 100.f});
    Step();
    EXPECT_LT(draw().glyphs.back().rect.XMax(), right) << "the rectangle";

    // Reloading the fonts drops their glyphs: the kept run must not point at the old ones.
    Font::SetDirectory(Font::DefaultDirectory);
    const UIDrawCommand reloaded = draw();
    ASSERT_FALSE(reloaded.glyphs.empty());
    // Compared by address: the run has to point into the newly loaded glyphs, at the size of 30
    // set above.
    EXPECT_EQ(reloaded.glyphs[0].bitmap, &Font::Get()->Glyph(U'S', 30));
}

} // namespace
} // namespace Engine
