#pragma once
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Graphic;
class Text;

// A single-line text field. It is focused while it is the event system's selected object; then
// keyboard text goes in at the caret, and Backspace, Delete, Left, Right, Home, End and Return
// edit it. Its text component shows the text with the caret mark at the caret while focused (the
// mark blinks); the placeholder shows while the text is empty. The text is always valid UTF-8
// and one line; the character limit counts characters, not bytes. A text wider than the field
// stays on one line: the field shows the part around the caret and scrolls as the caret moves.
class InputField : public Selectable, public ITextInputHandler {
public:
    // Drawn at the caret while focused.
    static constexpr std::string_view CaretMark = "|";

    // Raised with the text on every change by typing or SetText.
    NoticeList<std::string> OnValueChanged;
    // Raised with the text when the field loses focus (Return or another selection).
    NoticeList<std::string> OnEndEdit;

    const std::string& GetText() const { return text; }
    // Invalid UTF-8 becomes the replacement character, line breaks and other control characters
    // are dropped, and the text is cut at the character limit.
    void SetText(std::string_view value) { Set(value, true); }
    void SetTextWithoutNotify(std::string_view value) { Set(value, false); }

    // 0 for no limit; negative values count as 0. Lowering it cuts the text (with a notice).
    int CharacterLimit() const { return characterLimit; }
    void SetCharacterLimit(int value);
    // In characters from the start, clamped to the text.
    int CaretPosition() const { return caret; }
    void SetCaretPosition(int value);
    // Blinks per second; 0 keeps the caret steady.
    float CaretBlinkRate() const { return caretBlinkRate; }
    void SetCaretBlinkRate(float value) { caretBlinkRate = value; }
    bool IsFocused() const { return HasSelection(); }

    Engine::Text* TextComponent() const { return textComponent.Get(); }
    // Stops it wrapping: the field keeps its text on one line.
    void SetTextComponent(Engine::Text* value);
    // The first character shown.
    int DrawStart() const { return drawStart; }
    Engine::Graphic* Placeholder() const { return placeholder.Get(); }
    void SetPlaceholder(Engine::Graphic* value);

    void OnTextInput(std::string_view utf8) override;
    void OnKeyDown(KeyCode key) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnEnable() override;
    // Runs the caret blink.
    void Update() override;

private:
    void Set(std::string_view value, bool notify);
    void Changed();
    void Refresh();
    // Moves the shown part so the caret stays in it; returns the part's end.
    int Scroll(const std::vector<float>& advances, float caretWidth, float width);
    int Length() const;

    std::string text;
    int characterLimit = 0;
    int caret = 0;
    float caretBlinkRate = 0.85f;
    float blinkClock = 0.f;
    bool editing = false;
    int drawStart = 0;
    float shownWidth = -1.f;
    Ref<Engine::Text> textComponent;
    Ref<Engine::Graphic> placeholder;
};

} // namespace Engine
