/*
 * Types into an InputField through the event system and checks the stored text, the caret, the
 * notifications and what is drawn. The fixture places one field, and its listeners collect each
 * changed text and each finished edit. Text and keys reach the field only after a click has
 * focused it. The stored text and the shown text are compared separately, since the shown one
 * holds the caret and may be just a part of the whole.
 */
#include "engine/ui/InputField.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "TestSupport/UITest.h"
#include "engine/render/UIDrawCommands.h"
#include "engine/ui/CanvasDrawer.h"
#include "engine/ui/Text.h"

namespace {

using namespace Engine;

class InputFieldTest : public TestSupport::UITest {
protected:
    void SetUp() override {
        field = UI::CreateInputField("Field", Root());
        Place(field->GetComponent<RectTransform>(), At, {200.f, 30.f});
        // A rate of zero keeps the caret steady, so comparisons of the shown text do not depend on
        // how much time has passed.
        field->SetCaretBlinkRate(0.f);
        field->OnValueChanged.AddListener([this](const std::string& t) { changes.push_back(t); });
        field->OnEndEdit.AddListener([this](const std::string& t) { ended.push_back(t); });
    }
    void Focus() { Click(At); }
    // What the field displays, with "|" at the caret while it is focused. GetText gives the text
    // without it.
    const std::string& Shown() const { return field->TextComponent()->GetText(); }

    static constexpr Vector2 At{300.f, 300.f};
    InputField* field = nullptr;
    std::vector<std::string> changes, ended;
};

TEST_F(InputFieldTest, TypedTextGoesInAtTheCaretOnlyWhileFocused) {
    events->TextInput("ignored");
    EXPECT_EQ(field->GetText(), "");
    Focus();
    EXPECT_TRUE(field->IsFocused());
    events->TextInput("Gr");
    events->TextInput("üße");
    events->KeyDown(KeyCode::LeftArrow);
    events->KeyDown(KeyCode::LeftArrow);
    // The caret went from 5 to 3 with the two arrow keys, so Backspace takes the character before
    // it and leaves "Grße" with the caret at 2. Typing "ö" moves it to 3, and Delete then removes
    // the character after it.
    events->KeyDown(KeyCode::Backspace); // the ü
    events->TextInput("ö");
    events->KeyDown(KeyCode::Delete);    // the ß
    EXPECT_EQ(field->GetText(), "Gröe");
    // Positions count characters, not bytes: "Grö" is three characters but four bytes in UTF-8.
    EXPECT_EQ(field->CaretPosition(), 3);
    EXPECT_EQ(Shown(), "Grö|e");
    // One entry for each edit. The arrow keys move the caret without changing the text, so they
    // add none.
    EXPECT_EQ(changes, (std::vector<std::string>{"Gr", "Grüße", "Grße", "Größe", "Gröe"}));

    // Return ends the edit: the listener gets the final text once, and the caret disappears from
    // the shown text.
    events->KeyDown(KeyCode::Return);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"Gröe"});
    EXPECT_EQ(Shown(), "Gröe");
    events->TextInput("x");
    EXPECT_EQ(field->GetText(), "Gröe");
}

TEST_F(InputFieldTest, TheCharacterLimitCountsCharactersAndCutsWhatIsTooLong) {
    field->SetCharacterLimit(4);
    Focus();
    // Five characters in six bytes. A limit counted in bytes would cut this differently.
    events->TextInput("şeker");
    EXPECT_EQ(field->GetText(), "şeke");
    events->TextInput("!");
    EXPECT_EQ(field->GetText(), "şeke");
    // Lowering the limit shortens text that is already there, pulls the caret back from 4 to 2 and
    // notifies the listeners.
    field->SetCharacterLimit(2);
    EXPECT_EQ(field->GetText(), "şe");
    EXPECT_EQ(field->CaretPosition(), 2);
    EXPECT_EQ(changes.back(), "şe");
}

TEST_F(InputFieldTest, BadTextIsCleanedAndASilentSetDoesNotNotify) {
    struct Case {
        const char* name;
        std::string input;
        std::string stored;
    };
    // The literals are split after some escapes because a following "b" would be read as another
    // hex digit. Each invalid byte gives one replacement character, so the three-byte surrogate
    // turns into three of them.
    const Case cases[] = {
        {"plain", "abc", "abc"},
        {"line breaks and tabs dropped", "a\nb\tc\r", "abc"},
        {"invalid bytes replaced", "a\xFF" "b\xC3", "a\xEF\xBF\xBD" "b\xEF\xBF\xBD"},
        {"surrogate replaced", "\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        changes.clear();
        field->SetTextWithoutNotify(c.input);
        EXPECT_EQ(field->GetText(), c.stored);
        EXPECT_TRUE(changes.empty());
    }
    // Typed invalid bytes are dropped rather than replaced.
    field->SetTextWithoutNotify("");
    Focus();
    events->TextInput("o\xFFk\n");
    EXPECT_EQ(field->GetText(), "ok");
    // Setting the text it already has is not a change, so the one entry comes from the typing
    // above.
    field->SetText("ok");
    EXPECT_EQ(changes, std::vector<std::string>{"ok"});
}

TEST_F(InputFieldTest, ThePlaceholderShowsWhileEmptyAndTheCaretBlinks) {
    EXPECT_TRUE(field->Placeholder()->Enabled());
    field->SetCaretBlinkRate(1.f);
    Focus();
    EXPECT_TRUE(field->Placeholder()->Enabled());
    EXPECT_EQ(Shown(), "|");
    // At one blink per second the caret is shown for half a second and hidden for the next half.
    // Six frames reach 0.6 s, and five more reach 1.1 s, when it is shown again. Both times lie
    // clear of the switching points.
    Frames(6, 0.1f);
    EXPECT_EQ(Shown(), "");
    Frames(5, 0.1f);
    EXPECT_EQ(Shown(), "|");
    events->TextInput("a");
    EXPECT_FALSE(field->Placeholder()->Enabled());
}

} // namespace

// The plate's twelve W's are wider than the field: it shows one line around the caret and scrolls
// with it, and every glyph drawn lies inside the text's rectangle.
TEST_F(InputFieldTest, ATextWiderThanTheFieldStaysOnOneLineAndScrollsToTheCaret) {
    field->TextComponent()->SetFontSize(28);
    Place(field->GetComponent<RectTransform>(), At, {200.f, 60.f});
    Focus();
    events->TextInput("WWWWWWWWWWWW");
    // Draws the canvases into a recording sink and counts the distinct bottom edges of the W
    // glyphs. Equal letters on one line share that edge, so the count is the number of lines.
    auto drawnLines = [&] {
        RecordingUIDrawSink sink;
        CanvasDrawer::DrawAll(sink);
        std::set<float> baselines;
        for (const auto& c : sink.Commands())
            if (c.kind == UIDrawKind::Glyphs && c.source.Get() == field->TextComponent())
                for (const auto& g : c.glyphs) {
                    // Glyph boxes may stick out of the text's rectangle by up to 2 units on either
                    // side.
                    EXPECT_GE(g.rect.XMin(), c.rect.XMin() - 2.f) << c.text;
                    EXPECT_LE(g.rect.XMax(), c.rect.XMax() + 2.f) << c.text;
                    // Other glyphs, such as the caret, have a different bottom edge and would be
                    // counted as extra lines.
                    if (g.codepoint == U'W') baselines.insert(g.rect.YMin());
                }
        return baselines.size();
    };
    const std::string atEnd = Shown();
    EXPECT_EQ(atEnd.back(), '|') << "the caret at the end is shown";
    EXPECT_LT(atEnd.size(), std::string("WWWWWWWWWWWW|").size());
    // The first characters have been scrolled out, so the shown part starts later in the text.
    EXPECT_GT(field->DrawStart(), 0);
    EXPECT_EQ(drawnLines(), 1u);

    events->KeyDown(KeyCode::Home);
    EXPECT_EQ(field->DrawStart(), 0);
    EXPECT_EQ(Shown().front(), '|');
    EXPECT_EQ(drawnLines(), 1u);
    // Walking right keeps the caret in view.
    for (int i = 0; i < 12; ++i) {
        events->KeyDown(KeyCode::RightArrow);
        EXPECT_NE(Shown().find('|'), std::string::npos) << i;
    }
    // Twelve steps to the right bring the caret back to the end, and the field must show the same
    // part as after typing.
    EXPECT_EQ(Shown(), atEnd);
    EXPECT_EQ(field->GetText(), "WWWWWWWWWWWW") << "the text itself is whole";

    // A short text after a long one shows whole from its start.
    field->SetText("AB");
    EXPECT_EQ(field->DrawStart(), 0);
    EXPECT_EQ(Shown(), "AB|");
}
