/*
 * Builds ready-made controls as small trees of scene objects. Each builder makes the root with a
 * rect transform, sizes it, adds the child graphics, and adds the control component last, so the
 * parts exist when they are handed to its setters. Children that stretch with their parent go
 * through one inset helper; the others set their anchors directly. The returned pointer is the
 * control itself, and its object is reached through it.
 */
#include "engine/ui/UI.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Engine {

namespace {

// A child filling its parent but for the given insets (left, bottom, right, top).
RectTransform* Inset(const std::string& name, SceneObject* parent, float left, float bottom, float right, float top) {
    // With the anchors on the parent's corners, the size delta is the difference from the parent's
    // size and the position shifts the centre by half the difference of opposite insets. Insets of
    // 5 left and 15 right give a width 20 smaller, moved 5 to the left. This relies on a centred
    // pivot.
    auto* rect = UI::CreateUIObject(name, parent);
    rect->SetAnchorMin(Vector2::Zero());
    rect->SetAnchorMax(Vector2::One());
    rect->SetSizeDelta({-(left + right), -(bottom + top)});
    rect->SetAnchoredPosition({(left - right) * 0.5f, (bottom - top) * 0.5f});
    return rect;
}

} // namespace

RectTransform* UI::CreateUIObject(const std::string& name, SceneObject* parent) {
    auto* object = SceneObject::Create(name, parent);
    // The plain transform is swapped for a rect transform here, so callers must go on with the
    // returned one.
    return object->ReplaceTransform<RectTransform>();
}

Canvas* UI::CreateCanvas(const std::string& name, Canvas::Mode mode, SceneObject* parent) {
    auto* object = CreateUIObject(name, parent)->GetSceneObject();
    return object->AddComponent<Canvas>(mode);
}

EventSystem* UI::CreateEventSystem(const std::string& name, SceneObject* parent) {
    return SceneObject::Create(name, parent)->AddComponent<EventSystem>();
}

Button* UI::CreateButton(const std::string& name, SceneObject* parent) {
    auto* rect = CreateUIObject(name, parent);
    rect->SetSizeDelta({160.f, 30.f});
    auto* object = rect->GetSceneObject();
    // The image goes on first, so it is already on the object when the button is added.
    object->AddComponent<Image>();
    return object->AddComponent<Button>();
}

Slider* UI::CreateSlider(const std::string& name, SceneObject* parent) {
    auto* rect = CreateUIObject(name, parent);
    rect->SetSizeDelta({160.f, 20.f});
    auto* object = rect->GetSceneObject();
    Inset("Background", object, 0.f, 5.f, 0.f, 5.f)->GetSceneObject()->AddComponent<Image>()->SetColor(
        {0.25f, 0.25f, 0.25f, 1.f});
    // On the 160 wide root this area runs from x = 5 to 145.
    auto* fillArea = Inset("Fill Area", object, 5.f, 5.f, 15.f, 5.f)->GetSceneObject();
    // The negative right inset lets the fill reach 10 units past its area, to x = 155 at full
    // width.
    auto* fill = Inset("Fill", fillArea, 0.f, 0.f, -10.f, 0.f);
    fill->GetSceneObject()->AddComponent<Image>();
    auto* handleArea = Inset("Handle Slide Area", object, 10.f, 0.f, 10.f, 0.f)->GetSceneObject();
    auto* handle = Inset("Handle", handleArea, 0.f, 0.f, 0.f, 0.f);
    // The size delta adds to the span of the anchors, so the handle is 20 wide once its left and
    // right anchors meet.
    handle->SetSizeDelta({20.f, 0.f});
    auto* handleImage = handle->GetSceneObject()->AddComponent<Image>();
    auto* slider = object->AddComponent<Slider>();
    slider->SetTargetGraphic(handleImage);
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    return slider;
}

InputField* UI::CreateInputField(const std::string& name, SceneObject* parent) {
    auto* rect = CreateUIObject(name, parent);
    rect->SetSizeDelta({160.f, 30.f});
    auto* object = rect->GetSceneObject();
    object->AddComponent<Image>();
    // Both texts have the same insets, 140 x 17 on the default size, so the placeholder stands
    // exactly where typed text appears.
    auto* placeholder = Inset("Placeholder", object, 10.f, 6.f, 10.f, 7.f)->GetSceneObject()->AddComponent<Text>();
    placeholder->SetText("Enter text...");
    placeholder->SetColor({0.2f, 0.2f, 0.2f, 0.5f});
    placeholder->SetAlignment(TextAnchor::MiddleLeft);
    // Neither text takes raycasts, so they do not catch the pointer in front of the background
    // image.
    placeholder->SetRaycastTarget(false);
    auto* text = Inset("Text", object, 10.f, 6.f, 10.f, 7.f)->GetSceneObject()->AddComponent<Text>();
    text->SetColor({0.2f, 0.2f, 0.2f, 1.f});
    text->SetAlignment(TextAnchor::MiddleLeft);
    text->SetRaycastTarget(false);
    auto* field = object->AddComponent<InputField>();
    field->SetTextComponent(text);
    field->SetPlaceholder(placeholder);
    return field;
}

ColorPicker* UI::CreateColorPicker(const std::string& name, SceneObject* parent) {
    auto* rect = CreateUIObject(name, parent);
    rect->SetSizeDelta({240.f, 200.f});
    auto* object = rect->GetSceneObject();
    auto* box = CreateUIObject("Saturation Value", object);
    // The box is fixed to the left edge at 200 wide and the bar to the right edge at 30, which
    // leaves a gap of 10 at the default width of 240. Both stretch with the root's height.
    box->SetAnchorMin({0.f, 0.f});
    box->SetAnchorMax({0.f, 1.f});
    box->SetPivot({0.f, 0.5f});
    box->SetSizeDelta({200.f, 0.f});
    box->SetAnchoredPosition(Vector2::Zero());
    auto* boxImage = box->GetSceneObject()->AddComponent<RawImage>();
    auto* bar = CreateUIObject("Hue", object);
    bar->SetAnchorMin({1.f, 0.f});
    bar->SetAnchorMax({1.f, 1.f});
    bar->SetPivot({1.f, 0.5f});
    bar->SetSizeDelta({30.f, 0.f});
    bar->SetAnchoredPosition(Vector2::Zero());
    auto* barImage = bar->GetSceneObject()->AddComponent<RawImage>();

    // Markers: a small square on the box and a thin bar across the hue strip.
    auto* boxMarker = CreateUIObject("Marker", box->GetSceneObject());
    boxMarker->SetSizeDelta({8.f, 8.f});
    boxMarker->GetSceneObject()->AddComponent<Image>()->SetRaycastTarget(false);
    auto* barMarker = CreateUIObject("Marker", bar->GetSceneObject());
    barMarker->SetAnchorMin({0.f, 0.f});
    barMarker->SetAnchorMax({1.f, 0.f});
    // The anchors span the bar's width, so the 4 is added to it: the marker is 34 wide on the 30
    // wide bar and sticks out 2 on each side.
    barMarker->SetSizeDelta({4.f, 3.f});
    barMarker->GetSceneObject()->AddComponent<Image>()->SetRaycastTarget(false);

    auto* picker = object->AddComponent<ColorPicker>();
    picker->SetSaturationValueBox(boxImage);
    picker->SetHueBar(barImage);
    picker->SetSaturationValueMarker(boxMarker);
    picker->SetHueMarker(barMarker);
    return picker;
}

} // namespace Engine
