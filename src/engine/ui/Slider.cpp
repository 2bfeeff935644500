/*
 * Keeps a value inside a range and shows it by moving the anchors of the fill and handle
 * rectangles. Code, pointer and move input end in Set, which clamps, stores, redraws and then
 * notifies. Pointer positions and visuals both work with the value's fraction of the range,
 * mirrored for the reversed directions.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {
// Spans the parent fully across the other axis. With equal ends, as for the handle, the anchors
// add no length along the axis and the size delta alone gives it.
void PlaceAlong(RectTransform* rect, int axis, float from, float to) {
    Vector2 min = rect->AnchorMin(), max = rect->AnchorMax();
    min[axis] = from;
    max[axis] = to;
    min[1 - axis] = 0.f;
    max[1 - axis] = 1.f;
    rect->SetAnchorMin(min);
    rect->SetAnchorMax(max);
}
} // namespace

void Slider::SetMinValue(float input) {
    if (!std::isfinite(input) || input == minValue) return;
    minValue = input;
    Set(value, true);
    // Needed besides Set, which returns early when the value is unchanged although its fraction
    // may differ: at value 0.5, raising the maximum from 1 to 2 moves the fraction from 0.5 to
    // 0.25. The other range setters redraw for the same reason.
    UpdateVisuals();
}

void Slider::SetMaxValue(float input) {
    if (!std::isfinite(input) || input == maxValue) return;
    maxValue = input;
    Set(value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool input) {
    if (wholeNumbers == input) return;
    wholeNumbers = input;
    Set(value, true);
    UpdateVisuals();
}

void Slider::SetDirection(Direction input) {
    if (direction == input) return;
    direction = input;
    UpdateVisuals();
}

float Slider::Clamp(float input) const {
    // The bounds are sorted first, so a minimum above the maximum still gives a usable range.
    float v = Mathf::Clamp(input, Mathf::Min(minValue, maxValue), Mathf::Max(minValue, maxValue));
    return wholeNumbers ? std::round(v) : v;
}

void Slider::Set(float input, bool notify) {
    if (!std::isfinite(input)) return;
    float next = Clamp(input);
    if (next == value) return;
    // Stored before anything is raised, so listeners that read the slider get the new value;
    // setting that same value again from a listener ends at the test above.
    value = next;
    UpdateVisuals();
    ValueShown.Raise(value);
    if (notify) OnValueChanged.Invoke(value);
}

float Slider::NormalizedValue() const {
    if (minValue == maxValue) return 0.f;
    return Mathf::InverseLerp(minValue, maxValue, value);
}

void Slider::SetNormalizedValue(float input) {
    if (!std::isfinite(input)) return;
    SetValue(Mathf::Lerp(minValue, maxValue, Mathf::Clamp01(input)));
}

void Slider::SetFillRect(RectTransform* rect) {
    fillRect = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect = rect;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float n = NormalizedValue();
    int axis = Axis();
    if (auto* fill = fillRect.Get()) {
        // At a fraction of 0.3 a reversed slider fills from 0.7 to 1 and puts its handle at 0.7.
        if (Reversed()) PlaceAlong(fill, axis, 1.f - n, 1.f);
        else PlaceAlong(fill, axis, 0.f, n);
    }
    if (auto* handle = handleRect.Get()) {
        float at = Reversed() ? 1.f - n : n;
        PlaceAlong(handle, axis, at, at);
    }
}

void Slider::SetFromPointer(Vector2 screenPosition) {
    RectTransform* area = nullptr;
    if (auto* handle = handleRect.Get()) area = handle->ParentRectTransform();
    if (!area)
        if (auto* fill = fillRect.Get()) area = fill->ParentRectTransform();
    if (!area) area = dynamic_cast<RectTransform*>(GetTransform());
    if (!area) return;
    Rect rect = area->GetRect();
    int axis = Axis();
    if (!(rect.Size()[axis] > 0.f)) return;
    // The screen position is used directly as a world point with z 0, so the mapping relies on the
    // two spaces coinciding.
    Vector3 local = area->InverseTransformPoint({screenPosition.x, screenPosition.y, 0.f});
    // In an area 200 long starting at -100, a local position of 50 gives 150 / 200 = 0.75, or 0.25
    // when reversed.
    float n = Mathf::Clamp01((Vector2(local.x, local.y)[axis] - rect.Min()[axis]) / rect.Size()[axis]);
    SetNormalizedValue(Reversed() ? 1.f - n : n);
}

void Slider::OnPointerDown(const PointerEventData& eventData) {
    // The base runs first to select the control and count the press before the value changes.
    Selectable::OnPointerDown(eventData);
    if (eventData.Button == 0 && CanReceiveInput()) SetFromPointer(eventData.Position);
}

void Slider::OnDrag(const PointerEventData& eventData) {
    if (eventData.Button == 0 && CanReceiveInput()) SetFromPointer(eventData.Position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.UseDragThreshold = false; }

bool Slider::OnMove(MoveDirection move) {
    const bool horizontal = move == MoveDirection::Left || move == MoveDirection::Right;
    // Moves across the slider's axis return false and leave the value alone.
    if (!CanReceiveInput() || horizontal != (Axis() == 0)) return false;
    const bool towardsEnd = move == MoveDirection::Right || move == MoveDirection::Up;
    const float step = wholeNumbers ? 1.f : (maxValue - minValue) * 0.1f;
    // Right on a right-to-left slider steps down, since both flags are true. With a range of 0 to
    // 50 the step is 5.
    SetValue(value + (towardsEnd != Reversed() ? step : -step));
    return true;
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Places the rectangles even if no value was ever set.
    UpdateVisuals();
}

} // namespace Engine
