#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Utf8.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

namespace Engine {

namespace {

constexpr std::string_view Replacement = "\xEF\xBF\xBD";

// Keeps well-formed printable characters; an invalid byte becomes the replacement character or
// is dropped.
std::string Clean(std::string_view input, bool replaceInvalid) {
    std::string out;
    out.reserve(input.size());
    for (size_t i = 0; i < input.size();) {
        size_t length = Utf8::SequenceLength(input, i);
        if (length == 0) {
            if (replaceInvalid) out += Replacement;
            ++i;
            continue;
        }
        auto first = static_cast<unsigned char>(input[i]);
        auto second = length > 1 ? static_cast<unsigned char>(input[i + 1]) : 0;
        bool control = (length == 1 && (first < 0x20 || first == 0x7F)) || (first == 0xC2 && second < 0xA0);
        if (!control) out.append(input.substr(i, length));
        i += length;
    }
    return out;
}

// Byte offset of each character, plus the end.
std::vector<size_t> Offsets(const std::string& text) {
    std::vector<size_t> offsets;
    for (size_t i = 0; i < text.size(); i += std::max<size_t>(1, Utf8::SequenceLength(text, i))) offsets.push_back(i);
    offsets.push_back(text.size());
    return offsets;
}

} // namespace

int InputField::Length() const { return static_cast<int>(Offsets(text).size()) - 1; }

void InputField::Set(std::string_view value, bool notify) {
    std::string next = Clean(value, true);
    if (characterLimit > 0) {
        auto offsets = Offsets(next);
        if (static_cast<int>(offsets.size()) - 1 > characterLimit) next.resize(offsets[static_cast<size_t>(characterLimit)]);
    }
    if (next == text) return;
    text = std::move(next);
    caret = std::min(caret, Length());
    if (IsFocused()) caret = Length();
    Refresh();
    if (notify) OnValueChanged.Invoke(text);
}

void InputField::SetCharacterLimit(int value) {
    characterLimit = std::max(0, value);
    Set(std::string(text), true);
}

void InputField::SetCaretPosition(int value) {
    caret = std::clamp(value, 0, Length());
    blinkClock = 0.f;
    Refresh();
}

void InputField::SetTextComponent(Text* value) {
    textComponent = value;
    if (value) value->SetWrap(false);
    Refresh();
}

void InputField::SetPlaceholder(Graphic* value) {
    placeholder = value;
    Refresh();
}

void InputField::Changed() {
    blinkClock = 0.f;
    Refresh();
    OnValueChanged.Invoke(text);
}

void InputField::OnTextInput(std::string_view utf8) {
    if (!IsFocused() || !CanReceiveInput()) return;
    std::string typed = Clean(utf8, false);
    auto typedOffsets = Offsets(typed);
    int count = static_cast<int>(typedOffsets.size()) - 1;
    if (characterLimit > 0) count = std::min(count, characterLimit - Length());
    if (count <= 0) return;
    typed.resize(typedOffsets[static_cast<size_t>(count)]);
    text.insert(Offsets(text)[static_cast<size_t>(caret)], typed);
    caret += count;
    Changed();
}

void InputField::OnKeyDown(KeyCode key) {
    if (!IsFocused() || !CanReceiveInput()) return;
    auto offsets = Offsets(text);
    auto at = [&](int i) { return offsets[static_cast<size_t>(i)]; };
    int length = static_cast<int>(offsets.size()) - 1;
    switch (key) {
        case KeyCode::Backspace:
            if (caret == 0) return;
            text.erase(at(caret - 1), at(caret) - at(caret - 1));
            --caret;
            Changed();
            return;
        case KeyCode::Delete:
            if (caret == length) return;
            text.erase(at(caret), at(caret + 1) - at(caret));
            Changed();
            return;
        case KeyCode::LeftArrow: SetCaretPosition(caret - 1); return;
        case KeyCode::RightArrow: SetCaretPosition(caret + 1); return;
        case KeyCode::Home: SetCaretPosition(0); return;
        case KeyCode::End: SetCaretPosition(length); return;
        case KeyCode::Return:
            if (auto* system = EventSystem::Current(); system && system->CurrentSelectedObject() == GetSceneObject())
                system->SetSelectedObject(nullptr);
            return;
        default: return;
    }
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    editing = true;
    caret = Length();
    blinkClock = 0.f;
    Refresh();
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    Refresh();
    if (!editing) return;
    editing = false;
    OnEndEdit.Invoke(text);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    Refresh();
}

void InputField::Update() {
    Selectable::Update();
    // A layout that resizes the text changes how much of it fits.
    if (auto* shown = textComponent.Get(); shown && shown->GetRectTransform() &&
                                           shown->GetRectTransform()->GetRect().width != shownWidth)
        Refresh();
    if (!IsFocused() || caretBlinkRate <= 0.f) return;
    bool wasOn = std::fmod(blinkClock * caretBlinkRate, 1.f) < 0.5f;
    blinkClock += Time::UnscaledDeltaTime();
    if ((std::fmod(blinkClock * caretBlinkRate, 1.f) < 0.5f) != wasOn) Refresh();
}

int InputField::Scroll(const std::vector<float>& advances, float caretWidth, float width) {
    const int length = static_cast<int>(advances.size());
    auto span = [&](int from, int to) {
        float sum = caretWidth;
        for (int i = from; i < to; ++i) sum += advances[static_cast<size_t>(i)];
        return sum;
    };
    // Unfocused, the field shows its text from the start.
    const int anchor = IsFocused() ? caret : 0;
    drawStart = std::clamp(drawStart, 0, length);
    if (!IsFocused()) drawStart = 0;
    if (anchor < drawStart) drawStart = anchor;
    while (drawStart < anchor && span(drawStart, anchor) > width) ++drawStart;
    int end = anchor;
    while (end < length && span(drawStart, end + 1) <= width) ++end;
    // Room left after the last character takes back characters before the start.
    while (end == length && drawStart > 0 && span(drawStart - 1, end) <= width) --drawStart;
    return end;
}

void InputField::Refresh() {
    if (auto* shown = textComponent.Get()) {
        auto offsets = Offsets(text);
        auto* rect = shown->GetRectTransform();
        shownWidth = rect ? rect->GetRect().width : 0.f;
        int end = Length();
        if (shownWidth > 0.f) {
            const float caretWidth =
                IsFocused() ? TextLayout::Advances(CaretMark, shown->FontSize()).front() : 0.f;
            end = Scroll(TextLayout::Advances(text, shown->FontSize()), caretWidth, shownWidth);
        } else {
            drawStart = 0;
        }
        const size_t from = offsets[static_cast<size_t>(drawStart)], to = offsets[static_cast<size_t>(end)];
        std::string display = text.substr(from, to - from);
        bool caretOn = caretBlinkRate <= 0.f || std::fmod(blinkClock * caretBlinkRate, 1.f) < 0.5f;
        if (IsFocused() && caretOn) display.insert(offsets[static_cast<size_t>(caret)] - from, CaretMark);
        if (display != shown->GetText()) shown->SetText(std::move(display));
    }
    if (auto* hint = placeholder.Get()) {
        bool show = text.empty();
        if (hint->Enabled() != show) hint->SetEnabled(show);
    }
}

} // namespace Engine
