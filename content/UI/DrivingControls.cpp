#include "content/UI/DrivingControls.h"

#include <string>
#include <utility>

#include "NorvixGames/VixGUI/VehicleControls/VehiclePedalTypeGroup.h"
#include "NorvixGames/VixGUI/VehicleControls/VehicleSteeringTypeGroup.h"
#include "Project/InputControls/AxisSliderInputUI.h"
#include "Project/Scripts/Utils/Constants.h"
#include "content/UI/ScreenKit.h"
#include "content/UI/UITheme.h"
#include "engine/ui/Image.h"
#include "engine/ui/OnScreenControl.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Content {

namespace {

using Kit = ScreenKit;
using Engine::Vector2;
using Input = Project::Constants::Input;
using NorvixGames::AdvancedInputSystem::AxisSliderInputUI;

constexpr float Square = 64.f;
constexpr float M = 24.f;
constexpr float Step = Square + 12.f;
constexpr float SliderLength = 2.f * Square + 12.f;
const Vector2 BottomLeft{0.f, 0.f}, BottomRight{1.f, 0.f};

std::string Name(Input input) { return std::string(Project::Constants::InputName(input)); }

// The table entry of a control's worded label; glyphs have none.
std::string EntryOf(const std::string& label) {
    static const std::pair<const char*, const char*> entries[] = {
        {"Gas", "HudGas"}, {"Brake", "HudBrake"}, {"Hand", "HudHandbrake"}, {"Steer", "HudSteer"}};
    for (const auto& [text, entry] : entries)
        if (label == text) return entry;
    return {};
}

// Held by a pointer, it pushes its axis to `axis`.
void AxisButton(Engine::SceneObject* parent, const std::string& label, Input input, float axis, Vector2 anchor,
                Vector2 offset) {
    auto* rect = Kit::Pinned(label, parent, anchor, offset, {Square, Square});
    Kit::Face(rect)->SetColor(UITheme::Current().palette.panel);
    auto* control = rect->GetSceneObject()->AddComponent<Engine::OnScreenControl>();
    control->inputName = Name(input);
    control->axisValue = axis;
    // One word on one line: a word too long for the key shows as cut, never broken in two.
    Kit::Label(rect->GetSceneObject(), label, UITheme::Current().fontSizes.caption, EntryOf(label))->SetWrap(false);
}

// A slider that feeds its axis while it is pushed and springs back to rest when let go.
void AxisSlider(Engine::SceneObject* parent, const std::string& label, Input input, bool invert, float minValue,
                Engine::Slider::Direction direction, Vector2 anchor, Vector2 offset, Vector2 size) {
    auto* slider = Kit::Slider(parent, label, size.y);
    slider->SetDirection(direction);
    slider->SetMinValue(minValue);
    slider->SetMaxValue(1.f);
    slider->SetValueWithoutNotify(0.f);
    auto* rect = Kit::RectOf(slider);
    Kit::Pin(rect, anchor, offset);
    rect->SetSizeDelta(size);
    auto* caption = Kit::Pinned("Caption", slider->GetSceneObject(), {0.5f, 0.5f}, {}, size);
    Kit::Label(caption->GetSceneObject(), label, UITheme::Current().fontSizes.caption, EntryOf(label))
        ->SetRaycastTarget(false);

    auto* pedal = slider->GetSceneObject()->AddComponent<AxisSliderInputUI>();
    pedal->input.Name = Name(input);
    pedal->invertValue = invert;
    pedal->gradualPedal = [handle = Engine::Ref<Engine::Slider>(slider), invert](float v) {
        if (auto* s = handle.Get()) s->SetValueWithoutNotify(invert ? -v : v);
    };
    slider->OnValueChanged.AddListener(pedal, &AxisSliderInputUI::SetValue);
}

Engine::SceneObject* Variant(Engine::SceneObject* parent, const std::string& name) {
    auto* object = Kit::Stretched(name, parent)->GetSceneObject();
    object->SetActive(false);
    return object;
}

} // namespace

void DrivingControls(Engine::SceneObject* vehicleInputs) {
    using NorvixGames::VixGUI::VehiclePedalTypeGroup;
    using NorvixGames::VixGUI::VehicleSteeringTypeGroup;
    using Dir = Engine::Slider::Direction;

    // The car reads one signed axis: the gas pushes it up, the brake down (and reverses at rest).
    auto* pedalsObject = Kit::Stretched("Pedals", vehicleInputs)->GetSceneObject();
    auto* buttons = Variant(pedalsObject, "ButtonPedals");
    AxisButton(buttons, "Gas", Input::Vertical, 1.f, BottomRight, {-M, M + Step});
    AxisButton(buttons, "Brake", Input::Vertical, -1.f, BottomRight, {-M - Step, M});
    auto* sliders = Variant(pedalsObject, "SliderPedals");
    AxisSlider(sliders, "Gas", Input::Vertical, false, 0.f, Dir::BottomToTop, BottomRight, {-M, M + Step},
               {Square, SliderLength});
    AxisSlider(sliders, "Brake", Input::Vertical, true, 0.f, Dir::BottomToTop, BottomRight, {-M - Step, M},
               {Square, SliderLength});
    AxisButton(pedalsObject, "Hand", Input::VehicleHandbrake, 1.f, BottomRight, {-M, M});
    auto* pedals = pedalsObject->AddComponent<VehiclePedalTypeGroup>();
    pedals->pedals = {{"Buttons", buttons}, {"Slider", sliders}};

    auto* steeringObject = Kit::Stretched("Steering", vehicleInputs)->GetSceneObject();
    auto* arrows = Variant(steeringObject, "SteeringButtons");
    AxisButton(arrows, "\u25C0", Input::Horizontal, -1.f, BottomLeft, {M, M});
    AxisButton(arrows, "\u25B6", Input::Horizontal, 1.f, BottomLeft, {M + Step, M});
    // The wheel is dragged sideways and centres itself when let go.
    auto* wheel = Variant(steeringObject, "SteeringWheel");
    AxisSlider(wheel, "Steer", Input::Horizontal, false, -1.f, Dir::LeftToRight, BottomLeft, {M, M},
               {SliderLength, Square});
    // A fill from the left end would read as a pedal; the wheel shows its knob alone.
    if (auto* fill = wheel->FindChild("Steer/Fill Area")) fill->SetActive(false);
    auto* steers = steeringObject->AddComponent<VehicleSteeringTypeGroup>();
    steers->steers = {{"Button", arrows}, {"Wheel", wheel}};
}

} // namespace Content
