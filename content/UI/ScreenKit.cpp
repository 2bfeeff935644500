/*
 * Builds interface objects from code in layers: bare rectangles first, then labels, faces and
 * tinted controls on top of them, then whole settings rows and a balance display. What a maker
 * returns is the component or rectangle the caller goes on configuring. No state is kept here:
 * colours, font sizes and spacing are read from UITheme::Current() during the call, so objects
 * already made are not restyled from here. Rows are made first and placed afterwards, because
 * StackDown and StackInPanel read the heights the makers have set.
 */
#include "content/UI/ScreenKit.h"

#include "NorvixGames/CurrencySystem/GameCurrencySettings.h"
#include "NorvixGames/CurrencySystem/UIGameCurrencyValue.h"
#include "NorvixGames/Utilities/ComponentExtensions.h"
#include "NorvixGames/VixGUI/MultiSwitch/Pagination.h"
#include "NorvixGames/VixGUI/MultiSwitch/PaginationItem.h"
#include "NorvixGames/VixGUI/MultiSwitch/TextMultiSwitch.h"
#include "content/UI/UITheme.h"
#include "engine/localization/LocalizeStringEvent.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ControlsSlider.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Content {

namespace {
// Share of a settings row given to its caption.
constexpr float CaptionShare = 0.45f;
// Sets more than the dots' side: the strip's height equals it, the spacing is 0.6 of it (6), and
// the switch's value text gives up twice it (20) in height.
constexpr float DotSize = 10.f;

// A child spanning a horizontal share of its parent, full height.
Engine::RectTransform* Span(const std::string& name, Engine::SceneObject* parent, float from, float to) {
    auto* rect = Engine::UI::CreateUIObject(name, parent);
    rect->SetAnchorMin({from, 0.f});
    rect->SetAnchorMax({to, 1.f});
    // With the anchors apart, the size delta is added to the anchored area, so zero means exactly
    // the share: 0.45 to 1 covers the right 55% and follows the parent when it is resized.
    rect->SetSizeDelta({0.f, 0.f});
    return rect;
}

// Buttons and sliders both take this block, so they respond to the pointer in the same colours.
Engine::Selectable::ColorBlock Tints() {
    const ButtonStyle& style = UITheme::Current().button;
    Engine::Selectable::ColorBlock colors;
    colors.NormalColor = style.normal;
    colors.HighlightedColor = style.highlighted;
    colors.PressedColor = style.pressed;
    colors.SelectedColor = style.selected;
    colors.DisabledColor = style.disabled;
    return colors;
}

// The controls of SwitchRow and SliderRow start at the same CaptionShare where this ends, so
// changing that constant moves both sides together.
Engine::RectTransform* Caption(Engine::SceneObject* row, const std::string& caption, const std::string& entry) {
    auto* rect = Span("Caption", row, 0.f, CaptionShare);
    auto* label = ScreenKit::Label(rect->GetSceneObject(), caption, UITheme::Current().fontSizes.body, entry);
    // Label centres its text, so the alignment has to be set after it returns.
    label->SetAlignment(Engine::TextAnchor::MiddleLeft);
    return rect;
}
} // namespace

// Landscape phones differ in width: the height decides the size of everything.
constexpr float MatchHeight = 1.f;

Engine::Canvas* ScreenKit::ScaleWithScreen(Engine::Canvas* canvas) {
    auto* scaler = canvas->GetComponent<Engine::CanvasScaler>();
    // An existing scaler is reused, so a canvas passed in twice still has one.
    if (!scaler) scaler = canvas->GetSceneObject()->AddComponent<Engine::CanvasScaler>();
    scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({ReferenceWidth, ReferenceHeight});
    // Matching height alone makes the scale the screen height over 720: a 2400 by 1080 screen
    // gives 1.5, so the canvas is 1600 by 720 units and only its width varies.
    scaler->SetMatchWidthOrHeight(MatchHeight);
    return canvas;
}

// Worked out from the screen size without needing a canvas. It must pass the same reference size
// and match as ScaleWithScreen, or conversions between pixels and units would disagree with what
// is drawn. A screen 1440 high gives 2.
float ScreenKit::ScaleFactor() {
    return Engine::CanvasScaler::ScreenSizeFactor({ReferenceWidth, ReferenceHeight}, MatchHeight,
                                                  Engine::Screen::Width(), Engine::Screen::Height());
}

Engine::RectTransform* ScreenKit::RectOf(const Engine::Component* component) {
    // The cast is unchecked: the component must not be null and must sit on an object made as a UI
    // object, whose transform is a RectTransform.
    return static_cast<Engine::RectTransform*>(component->GetTransform());
}

Engine::RectTransform* ScreenKit::Stretched(const std::string& name, Engine::SceneObject* parent) {
    auto* rect = Engine::UI::CreateUIObject(name, parent);
    rect->SetAnchorMin({0.f, 0.f});
    rect->SetAnchorMax({1.f, 1.f});
    rect->SetSizeDelta({0.f, 0.f});
    // A new object sits at its parent's pivot, which is not the centre of a pinned parent.
    rect->SetAnchoredPosition({0.f, 0.f});
    return rect;
}

// Anchors and pivot stay as CreateUIObject made them. StackDown counts on them being centred, so a
// box that has been through Pin no longer suits it.
Engine::RectTransform* ScreenKit::Box(const std::string& name, Engine::SceneObject* parent, Engine::Vector2 size) {
    auto* rect = Engine::UI::CreateUIObject(name, parent);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition({0.f, 0.f});
    return rect;
}

Engine::RectTransform* ScreenKit::Pinned(const std::string& name, Engine::SceneObject* parent, Engine::Vector2 anchor,
                                         Engine::Vector2 offset, Engine::Vector2 size) {
    auto* rect = Engine::UI::CreateUIObject(name, parent);
    // Pin puts both anchors on one point, where the size delta is the size itself, and it leaves
    // that value alone.
    rect->SetSizeDelta(size);
    return Pin(rect, anchor, offset);
}

// The size survives only if the anchors already coincide; a stretched rectangle with zero size
// delta would collapse to nothing.
Engine::RectTransform* ScreenKit::Pin(Engine::RectTransform* rect, Engine::Vector2 anchor, Engine::Vector2 offset) {
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    // The pivot matches the anchor so that the rectangle's own corner lands there: anchor {1, 1}
    // with offset {-20, -10} puts its top right corner 20 left of and 10 below the parent's.
    rect->SetPivot(anchor);
    rect->SetAnchoredPosition(offset);
    return rect;
}

Engine::Text* ScreenKit::Label(Engine::SceneObject* parent, const std::string& text, int fontSize, const std::string& entry) {
    // The text goes on a new child, so the returned component belongs to that child and not to
    // `parent`.
    auto* label = Stretched("Label", parent)->GetSceneObject()->AddComponent<Engine::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetAlignment(Engine::TextAnchor::MiddleCenter);
    label->SetColor(UITheme::Current().palette.text);
    // Labels lie over buttons, so they must let the pointer through to the face behind.
    label->SetRaycastTarget(false);
    // Without an entry the text stays as given, which suits the arrow glyphs and the values that
    // other components fill in.
    if (!entry.empty())
        NorvixGames::Utilities::ComponentExtensions::GetOrAddLocalizedTextEvent(label)->StringReference().SetReference(
            "UI", entry);
    return label;
}

Engine::RectTransform* ScreenKit::Title(Engine::SceneObject* parent, const std::string& text, const std::string& entry) {
    const UITheme& theme = UITheme::Current();
    // The same width as RowWidth, so a title lines up with the settings rows stacked under it.
    auto* rect = Box("Title", parent, {theme.spacing.buttonWidth * 2.f, theme.spacing.rowHeight});
    Label(rect->GetSceneObject(), text, theme.fontSizes.title, entry);
    return rect;
}

Engine::Image* ScreenKit::Face(Engine::RectTransform* rect) {
    // The image goes on the rectangle's own object, not on a child, so call this once per object.
    // Callers wanting another colour set it on the result.
    auto* image = rect->GetSceneObject()->AddComponent<Engine::Image>();
    image->SetSprite(UITheme::RoundedSprite());
    // Slicing keeps the rounded corners the same size however far the face is stretched.
    image->SetImageKind(Engine::Image::Kind::Sliced);
    image->SetColor(UITheme::Current().button.normal);
    return image;
}

Engine::Button* ScreenKit::Button(Engine::SceneObject* parent, const std::string& name, const std::string& text,
                                  const std::string& entry, Engine::Vector2 size) {
    const UITheme& theme = UITheme::Current();
    // Only the width is tested. The default {} has width 0 and takes both theme measures, so {0,
    // 60} loses its 60, while {200, 0} is kept as it is.
    if (size.x <= 0.f) size = {theme.spacing.buttonWidth, theme.spacing.rowHeight};
    auto* rect = Box(name, parent, size);
    auto* face = Face(rect);
    // The face is white so the state tints show as the theme's colours.
    face->SetColor(Engine::Color::White());
    auto* button = rect->GetSceneObject()->AddComponent<Engine::Button>();
    // The state tints act on the face alone; the label keeps the theme's label colour in every
    // state.
    button->SetTargetGraphic(face);
    button->SetColors(Tints());
    Label(rect->GetSceneObject(), text, theme.fontSizes.button, entry)->SetColor(theme.button.label);
    return button;
}

Engine::Slider* ScreenKit::Slider(Engine::SceneObject* parent, const std::string& name, float height) {
    const UITheme& theme = UITheme::Current();
    auto* slider = Engine::UI::CreateSlider(name, parent);
    auto* rect = RectOf(slider);
    // Only the height is replaced; the width from CreateSlider stands until the caller changes it,
    // as SliderRow does.
    rect->SetSizeDelta({rect->SizeDelta().x, height});
    auto* object = slider->GetSceneObject();
    // These child paths must match the hierarchy CreateSlider builds, since the lookups are used
    // without a null check.
    object->FindChild("Background")->GetComponent<Engine::Image>()->SetColor(theme.palette.track);
    object->FindChild("Fill Area/Fill")->GetComponent<Engine::Image>()->SetColor(theme.palette.accent);
    auto* handle = object->FindChild("Handle Slide Area/Handle");
    // The knob is as wide as the slider is tall and takes its height from the slider, which keeps
    // the circle sprite round.
    static_cast<Engine::RectTransform*>(handle->GetTransform())->SetSizeDelta({height, 0.f});
    handle->GetComponent<Engine::Image>()->SetSprite(UITheme::CircleSprite());
    slider->SetColors(Tints());
    return slider;
}

void ScreenKit::Backdrop(Engine::SceneObject* content, bool opaque) {
    // The opaque form sets a sprite and leaves the image's colour alone; the other sets a colour
    // and no sprite.
    auto* image = Stretched("Background", content)->GetSceneObject()->AddComponent<Engine::Image>();
    if (opaque) image->SetSprite(UITheme::BackgroundSprite());
    else image->SetColor(UITheme::Current().palette.overlay);
}

Engine::RectTransform* ScreenKit::Panel(const std::string& name, Engine::SceneObject* parent, Engine::Vector2 size) {
    auto* rect = Box(name, parent, size);
    // The height passed in may be provisional: StackInPanel overwrites it and keeps the width.
    Face(rect)->SetColor(UITheme::Current().palette.panel);
    return rect;
}

Engine::RectTransform* ScreenKit::CreditBalance(Engine::SceneObject* parent, Engine::Vector2 anchor,
                                                Engine::Vector2 offset, Engine::Vector2 size) {
    using namespace NorvixGames::CurrencySystem;
    const UITheme& theme = UITheme::Current();
    auto* rect = Pinned("CreditBalance", parent, anchor, offset, size);
    auto* face = Face(rect);
    face->SetColor(theme.palette.overlay);
    // The balance is for display only, so neither its face nor its label takes the pointer.
    face->SetRaycastTarget(false);
    auto* label = Label(rect->GetSceneObject(), "", theme.fontSizes.body);
    label->SetColor(theme.palette.accent);
    // The currency is named before the view wakes, so its first refresh shows the balance.
    auto* object = label->GetSceneObject();
    object->SetActive(false);
    auto* value = object->AddComponent<UIGameCurrencyValue>();
    auto* settings = GameCurrencySettings::Instance();
    // Without a settings instance the identifier falls back to "credit".
    value->Currency = GameCurrencyRef(settings ? settings->Credit.Identifier : "credit");
    value->enablePrefix = true;
    value->enableSuffix = true;
    // Whatever the view reads on waking, the prefix and suffix flags included, must be set before
    // this line.
    object->SetActive(true);
    return rect;
}

// The caption and control shares divide this width: with buttons 300 wide a row is 600, giving the
// caption 270 and the control 330.
float ScreenKit::RowWidth() { return UITheme::Current().spacing.buttonWidth * 2.f; }

// Builds the parts first, then adds the switch component to the row and hands it the text, dots
// and arrows. The control side is split 18% arrow, 64% value, 18% arrow. No options are set here;
// that is left to the caller.
NorvixGames::VixGUI::TextMultiSwitch* ScreenKit::SwitchRow(Engine::SceneObject* parent, const std::string& name,
                                                           const std::string& caption, const std::string& entry) {
    using namespace NorvixGames::VixGUI;
    const UITheme& theme = UITheme::Current();
    const float height = theme.spacing.rowHeight;
    auto* row = Box(name, parent, {RowWidth(), height})->GetSceneObject();
    Caption(row, caption, entry);

    auto* control = Span("Switch", row, CaptionShare, 1.f)->GetSceneObject();
    Face(Stretched("Face", control))->SetColor(theme.palette.panel);
    auto arrow = [&](const char* arrowName, const char* glyph, float from, float to) {
        auto* rect = Span(arrowName, control, from, to);
        // The arrow is a square 8 units less than the row's height, centred in its share: 52 in a
        // row of 60. The empty entry keeps the glyph out of translation.
        auto* button = Button(rect->GetSceneObject(), "Button", glyph, {}, {height - 8.f, height - 8.f});
        return button;
    };
    auto* previous = arrow("Previous", "\u25C0", 0.f, 0.18f);
    auto* next = arrow("Next", "\u25B6", 0.82f, 1.f);
    auto* valueRect = Span("Value", control, 0.18f, 0.82f);
    // Takes 20 units off the height, 10 above and 10 below, so the text stays centred in the row
    // while making room for the dots: 40 remain of 60.
    valueRect->SetSizeDelta({0.f, -DotSize * 2.f});
    auto* value = valueRect->GetSceneObject()->AddComponent<Engine::RichText>();
    value->SetFontSize(static_cast<float>(theme.fontSizes.body));
    value->SetAlignment(Engine::TextAnchor::MiddleCenter);
    value->SetColor(theme.palette.text);
    value->SetRaycastTarget(false);

    auto* strip = Engine::UI::CreateUIObject("Pagination", control);
    strip->SetAnchorMin({0.18f, 0.f});
    strip->SetAnchorMax({0.82f, 0.f});
    // Pivoted on its bottom edge and raised 4, the strip covers 4 to 14 units above the control's
    // lower edge, under the same 64% as the value.
    strip->SetPivot({0.5f, 0.f});
    strip->SetSizeDelta({0.f, DotSize});
    strip->SetAnchoredPosition({0.f, 4.f});
    auto* layout = strip->GetSceneObject()->AddComponent<Engine::HorizontalLayoutGroup>();
    layout->SetSpacing(DotSize * 0.6f);
    layout->SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    // The layout only positions the dots and never sizes them, so each keeps its DotSize square.
    // Three dots take 3 * 10 + 2 * 6 = 42 units, centred in the strip.
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    auto* pagination = strip->GetSceneObject()->AddComponent<Pagination>();
    auto* dot = Box("Dot", strip->GetSceneObject(), {DotSize, DotSize})->GetSceneObject();
    auto* item = dot->AddComponent<PaginationItem>();
    // Makes one look of the dot as a child filling it. Neither look is switched off here; the item
    // is told which child is which.
    auto dotState = [&](const char* stateName, Engine::Color color) {
        auto* state = Stretched(stateName, dot)->GetSceneObject();
        auto* image = state->AddComponent<Engine::Image>();
        image->SetSprite(UITheme::CircleSprite());
        image->SetColor(color);
        image->SetRaycastTarget(false);
        return state;
    };
    item->selected = dotState("On", theme.palette.accent);
    item->notSelected = dotState("Off", theme.palette.textMuted);
    pagination->item = item;

    auto* multiSwitch = row->AddComponent<TextMultiSwitch>();
    multiSwitch->valueText = value;
    multiSwitch->pagination = pagination;
    multiSwitch->previousButton = previous;
    multiSwitch->nextButton = next;
    return multiSwitch;
}

Engine::ControlsSlider* ScreenKit::SliderRow(Engine::SceneObject* parent, const std::string& name,
                                             const std::string& caption, const std::string& entry, float min, float max,
                                             bool wholeNumbers) {
    const UITheme& theme = UITheme::Current();
    auto* row = Box(name, parent, {RowWidth(), theme.spacing.rowHeight})->GetSceneObject();
    Caption(row, caption, entry);

    // The slider's area ends at 0.84 and the value starts at 0.86, leaving a 2% gap: in a row of
    // 600 that is 234 for the slider, 12 between and 84 for the value.
    auto* area = Span("Slider Area", row, CaptionShare, 0.84f);
    auto* slider = Slider(area->GetSceneObject(), "Slider", theme.spacing.rowHeight * 0.4f);
    auto* rect = RectOf(slider);
    // Re-anchored to span the area's width at mid-height. The width delta must then drop to zero,
    // or the fixed width from CreateSlider would be added to the span; the vertical anchors
    // coincide, so y is still the height.
    rect->SetAnchorMin({0.f, 0.5f});
    rect->SetAnchorMax({1.f, 0.5f});
    rect->SetSizeDelta({0.f, rect->SizeDelta().y});
    slider->SetMinValue(min);
    slider->SetMaxValue(max);
    slider->SetWholeNumbers(wholeNumbers);

    auto* valueRect = Span("Value", row, 0.86f, 1.f);
    auto* value = Label(valueRect->GetSceneObject(), "", theme.fontSizes.body);

    auto* controls = row->AddComponent<Engine::ControlsSlider>();
    controls->SetMainSlider(slider);
    controls->valueText = value;
    return controls;
}

// `y` is the top edge of the next row. With top 100, gap 10 and heights 40 and 60, the rows are
// centred at 80 and 20, `y` ends at -20 and the result is -10. Rows need centred anchors and
// pivots, as Box leaves them, for the size delta to be a height and the position a centre.
float ScreenKit::StackDown(const std::vector<Engine::RectTransform*>& rows, float top, float x,
                           std::optional<float> gap) {
    const float apart = gap.value_or(UITheme::Current().spacing.gap);
    float y = top;
    for (auto* row : rows) {
        // A null row takes neither height nor gap, so callers can leave optional rows in the list.
        if (!row) continue;
        const float height = row->SizeDelta().y;
        row->SetAnchoredPosition({x, y - height * 0.5f});
        y -= height + apart;
    }
    // The loop adds a gap after the last row too; this takes it back.
    return y + apart;
}

void ScreenKit::StackInPanel(Engine::RectTransform* panel, const std::vector<Engine::RectTransform*>& rows) {
    const UISpacing& spacing = UITheme::Current().spacing;
    // Starts one gap short because the loop adds one per row. Padding 20, gap 10 and rows of 40
    // and 60 give 30 + 50 + 70 = 150, which is 20 + 40 + 10 + 60 + 20.
    float height = 2.f * spacing.padding - spacing.gap;
    for (auto* row : rows)
        if (row) height += row->SizeDelta().y + spacing.gap;
    // If the panel is itself a row in a stack, call this before stacking it, since StackDown reads
    // this height.
    panel->SetSizeDelta({panel->SizeDelta().x, height});
    // Positions count from the panel's centre, so the first row's top is half the height less the
    // padding: 75 - 20 = 55. The gap is left to its default, which must be the one summed above.
    StackDown(rows, height * 0.5f - spacing.padding);
}

NorvixGames::FlexAnimation::FlexAnimator* ScreenKit::Animator(const std::string& name, Engine::SceneObject* parent) {
    // Each animator gets an object of its own under `parent`. MakeScreen puts them beside the
    // content rather than in it, so switching the content off does not stop them.
    auto* animator = Engine::SceneObject::Create(name, parent)->AddComponent<NorvixGames::FlexAnimation::FlexAnimator>();
    // Unscaled time lets the animation run while the game's time scale is zero.
    animator->SetTimeScale(NorvixGames::FlexAnimation::AnimationTimeScale::unscaledDeltaTime);
    return animator;
}

} // namespace Content
