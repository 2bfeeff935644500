/*
 * Turns pointer counts, selection and interactability into one state and shows that state as a
 * tint on the target graphic. Event handlers update the counts or the selection flag and call
 * RefreshState, which either applies the tint at once or sets up a fade that Update advances.
 * ApplyTint does the writing and keeps the untinted colour, so tints do not pile up on each other.
 * Clearing stateShown before RefreshState forces the tint to be worked out again even when the
 * state is the same.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace Engine {

namespace {
bool SameColor(const Color& a, const Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
} // namespace

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(GetSceneObject()); }

void Selectable::SetInteractable(bool value) {
    if (interactable == value) return;
    interactable = value;
    RefreshState();
}

Graphic* Selectable::TargetGraphic() const {
    // Once a target was assigned, even a null one, the graphic on the own object is no longer used
    // as a fallback.
    if (targetGraphicAssigned) return targetGraphic.Get();
    return GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* value) {
    // The old graphic gets its untinted colour back before it is let go; baseKnown is then cleared
    // so that ApplyTint reads the base from the new graphic.
    if (auto* old = TargetGraphic(); old && old != value && baseKnown) old->SetColor(baseColor);
    targetGraphic = value;
    targetGraphicAssigned = true;
    baseKnown = false;
    stateShown = false;
    RefreshState(true);
}

void Selectable::SetTransition(Transition value) {
    if (transition == value) return;
    if (transition == Transition::ColorTint) ApplyTint(Color::White());
    transition = value;
    stateShown = false;
    RefreshState(true);
}

void Selectable::SetColors(const ColorBlock& value) {
    colors = value;
    stateShown = false;
    RefreshState(true);
}

Selectable::SelectionState Selectable::CurrentSelectionState() const {
    // The order of the tests sets the precedence. A pressed control whose pointer has moved off it
    // no longer counts as pressed and shows as selected if it holds the selection.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointersDown > 0 && pointersInside > 0) return SelectionState::Pressed;
    if (hasSelection) return SelectionState::Selected;
    if (pointersInside > 0) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Select() {
    if (auto* system = EventSystem::Current(); system && CanReceiveInput()) system->SetSelectedObject(GetSceneObject());
}

void Selectable::OnPointerEnter(const PointerEventData&) {
    ++pointersInside;
    RefreshState();
}

void Selectable::OnPointerExit(const PointerEventData&) {
    // Clamped because OnDisable resets the counts, so an exit can arrive for an enter that is no
    // longer counted.
    pointersInside = std::max(0, pointersInside - 1);
    RefreshState();
}

void Selectable::OnPointerDown(const PointerEventData& eventData) {
    if (eventData.Button != 0 || !CanReceiveInput()) return;
    Select();
    ++pointersDown;
    RefreshState();
}

void Selectable::OnPointerUp(const PointerEventData& eventData) {
    if (eventData.Button != 0) return;
    // A release is counted down even when the control no longer takes input, so a press does not
    // stick; the clamp covers releases whose press was ignored.
    pointersDown = std::max(0, pointersDown - 1);
    RefreshState();
}

void Selectable::OnSelect() {
    hasSelection = true;
    RefreshState();
}

void Selectable::OnDeselect() {
    hasSelection = false;
    RefreshState();
}

void Selectable::OnEnable() {
    // The selection is read again because OnDisable dropped the flag.
    if (auto* system = EventSystem::Current()) hasSelection = system->CurrentSelectedObject() == GetSceneObject();
    stateShown = false;
    RefreshState(true);
}

void Selectable::OnDisable() {
    pointersInside = pointersDown = 0;
    hasSelection = false;
    // A disabled control shows its graphic untinted.
    if (transition == Transition::ColorTint) ApplyTint(Color::White());
    stateShown = false;
}

void Selectable::Update() {
    // Checked each update because a canvas group can change interactability without a call to this
    // control.
    RefreshState();
    if (fadeElapsed >= fadeDuration) return;
    fadeElapsed += Time::UnscaledDeltaTime();
    float t = fadeDuration > 0.f ? std::min(1.f, fadeElapsed / fadeDuration) : 1.f;
    ApplyTint(Color::Lerp(fadeFrom, fadeTo, t));
}

void Selectable::RefreshState(bool instant) {
    // Nothing is recorded while inactive; OnEnable refreshes from scratch.
    if (!IsActiveAndEnabled()) return;
    SelectionState state = CurrentSelectionState();
    if (stateShown && state == shownState) return;
    stateShown = true;
    shownState = state;
    if (transition != Transition::ColorTint) return;
    Color tint = TintOf(state);
    if (instant || colors.FadeDuration <= 0.f) {
        // Equal times end any running fade in Update, and fadeTo keeps the shown tint as the start
        // of the next fade.
        fadeElapsed = fadeDuration = 0.f;
        fadeTo = tint;
        ApplyTint(tint);
        return;
    }
    // A fade starts from the tint shown now, so an interrupted fade does not jump.
    fadeFrom = fadeElapsed < fadeDuration
                   ? Color::Lerp(fadeFrom, fadeTo, fadeDuration > 0.f ? fadeElapsed / fadeDuration : 1.f)
                   : fadeTo;
    fadeTo = tint;
    fadeElapsed = 0.f;
    fadeDuration = colors.FadeDuration;
}

Color Selectable::TintOf(SelectionState state) const {
    Color tint;
    switch (state) {
        case SelectionState::Normal: tint = colors.NormalColor; break;
        case SelectionState::Highlighted: tint = colors.HighlightedColor; break;
        case SelectionState::Pressed: tint = colors.PressedColor; break;
        case SelectionState::Selected: tint = colors.SelectedColor; break;
        case SelectionState::Disabled: tint = colors.DisabledColor; break;
    }
    return tint * colors.ColorMultiplier;
}

void Selectable::ApplyTint(Color tint) {
    auto* graphic = TargetGraphic();
    if (!graphic) return;
    Color current = graphic->GetColor();
    // A base of 0.5 with a tint of 0.5 writes 0.25. If the graphic still reads 0.25 next time, the
    // base stays 0.5; if it reads 0.8, other code set it and 0.8 becomes the base.
    if (!baseKnown || !SameColor(current, writtenColor)) {
        baseColor = current;
        baseKnown = true;
    }
    writtenColor = baseColor * tint;
    if (!SameColor(current, writtenColor)) graphic->SetColor(writtenColor);
}

} // namespace Engine
