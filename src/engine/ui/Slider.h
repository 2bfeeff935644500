#pragma once
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace Engine {

// A value between a minimum and a maximum, set by code, by a press on the slider and by dragging.
// The fill rectangle stretches from the start to the value, the handle sits at the value; both are
// placed by their anchors inside their parents (the fill area and the handle slide area), and a
// pointer maps onto the handle's slide area (else the fill area, else the slider itself).
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler, public IMoveHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    // Raised with the new value on every real change, never by SetValueWithoutNotify.
    NoticeList<float> OnValueChanged;
    // Raised with the new value on every change however it was set, for views that show it.
    Event<float> ValueShown;

    float MinValue() const { return minValue; }
    void SetMinValue(float value);
    float MaxValue() const { return maxValue; }
    void SetMaxValue(float value);
    bool WholeNumbers() const { return wholeNumbers; }
    void SetWholeNumbers(bool value);
    Direction SlideDirection() const { return direction; }
    void SetDirection(Direction value);

    // Set values are clamped to the range (and rounded with whole numbers); non-finite ones are ignored.
    float Value() const { return value; }
    void SetValue(float input) { Set(input, true); }
    void SetValueWithoutNotify(float input) { Set(input, false); }
    // The value as a fraction of the range (0 when the range is empty).
    float NormalizedValue() const;
    void SetNormalizedValue(float input);

    RectTransform* FillRect() const { return fillRect.Get(); }
    void SetFillRect(RectTransform* value);
    RectTransform* HandleRect() const { return handleRect.Get(); }
    void SetHandleRect(RectTransform* value);

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    // Moves along its own axis step the value: one with whole numbers, else a tenth of the range.
    bool OnMove(MoveDirection direction) override;
    void OnEnable() override;

private:
    void Set(float input, bool notify);
    float Clamp(float input) const;
    void UpdateVisuals();
    void SetFromPointer(Vector2 screenPosition);
    int Axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }
    bool Reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }

    float minValue = 0.f;
    float maxValue = 1.f;
    bool wholeNumbers = false;
    float value = 0.f;
    Direction direction = Direction::LeftToRight;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
};

} // namespace Engine
