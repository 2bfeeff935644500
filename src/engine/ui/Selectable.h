#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine {

class Graphic;

// Base of the UI controls a pointer can use (buttons, sliders, input fields). It follows the
// pointers over it and the event system's selection, and shows its state by tinting its target
// graphic (the graphic on its own object unless another one is set).
class Selectable : public Behaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
    enum class Transition { None, ColorTint };

    // The tint of each state, times the multiplier, multiplies the target graphic's own colour.
    struct ColorBlock {
        Engine::Color NormalColor{1.f, 1.f, 1.f, 1.f};
        Engine::Color HighlightedColor{0.96f, 0.96f, 0.96f, 1.f};
        Engine::Color PressedColor{0.78f, 0.78f, 0.78f, 1.f};
        Engine::Color SelectedColor{0.96f, 0.96f, 0.96f, 1.f};
        Engine::Color DisabledColor{0.78f, 0.78f, 0.78f, 0.5f};
        float ColorMultiplier = 1.f;
        // Seconds of unscaled time a change of tint takes.
        float FadeDuration = 0.1f;
    };

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    // Its own switch and those of the canvas groups above it.
    bool IsInteractable() const;

    Engine::Graphic* TargetGraphic() const;
    void SetTargetGraphic(Engine::Graphic* value);
    Engine::Selectable::Transition TransitionKind() const { return transition; }
    void SetTransition(Engine::Selectable::Transition value);
    const ColorBlock& Colors() const { return colors; }
    void SetColors(const ColorBlock& value);

    SelectionState CurrentSelectionState() const;
    // Makes this the current event system's selected object.
    void Select();

    void OnPointerEnter(const PointerEventData& eventData) override;
    void OnPointerExit(const PointerEventData& eventData) override;
    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;

    void OnEnable() override;
    void OnDisable() override;
    // Follows changes it is not told of (canvas groups) and runs the tint fade.
    void Update() override;

protected:
    // Active, enabled and interactable: the state in which pointer input reaches the control.
    bool CanReceiveInput() const { return IsActiveAndEnabled() && IsInteractable(); }
    bool HasSelection() const { return hasSelection; }
    void RefreshState(bool instant = false);

private:
    Engine::Color TintOf(SelectionState state) const;
    void ApplyTint(Engine::Color tint);

    bool interactable = true;
    Ref<Engine::Graphic> targetGraphic;
    bool targetGraphicAssigned = false;
    Engine::Selectable::Transition transition = Transition::ColorTint;
    ColorBlock colors;

    int pointersInside = 0;
    int pointersDown = 0;
    bool hasSelection = false;

    bool stateShown = false;
    SelectionState shownState = SelectionState::Normal;
    Engine::Color fadeFrom = Engine::Color::White();
    Engine::Color fadeTo = Engine::Color::White();
    float fadeElapsed = 0.f;
    float fadeDuration = 0.f;
    // The graphic's colour before tinting, and the last tinted colour written to it: when the
    // graphic's colour is no longer that, someone else set it and it becomes the new base.
    Engine::Color baseColor = Engine::Color::White();
    Engine::Color writtenColor = Engine::Color::White();
    bool baseKnown = false;
};

} // namespace Engine
