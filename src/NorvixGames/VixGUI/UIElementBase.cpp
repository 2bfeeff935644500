/*
 * Runs the show and hide animators and keeps the flag in step with the one started last.
 * ShowElement and HideElement mirror each other: each stops the opposite animator, plays its own
 * and sets both the private flag and the scene field. OnCreated uses the same two methods to reach
 * the configured look.
 */
#include "NorvixGames/VixGUI/UIElementBase.h"

#include <string>

#include "NorvixGames/EditorToolkit/Attributes/InspectorButtonDown.h"
#include "NorvixGames/EditorToolkit/Attributes/ReadOnly.h"
#include "engine/core/Log.h"

namespace NorvixGames::VixGUI {

using FlexAnimation::FlexAnimator;

UIElementBase::AnimatorNotice::Token UIElementBase::AnimatorNotice::AddListener(std::function<void()> listener) const {
    auto* list = List();
    // Token 0 stands for no registration, and RemoveListener ignores it.
    return list ? list->AddListener(std::move(listener)) : 0;
}

void UIElementBase::AnimatorNotice::RemoveListener(Token token) const {
    if (auto* list = List(); list && token) list->RemoveListener(token);
}

const EditorToolkit::Attributes::FieldMarks& UIElementBase::EditorMarks() {
    using namespace EditorToolkit::Attributes;
    static const FieldMarks marks = FieldMarks()
                                        .Add("isShowing", ReadOnly(ReadOnlyType::PlayMode))
                                        .Add("show", InspectorButtonDown("Play Show", "ShowElement"))
                                        .Add("hide", InspectorButtonDown("Play Hide", "HideElement"));
    return marks;
}

bool UIElementBase::IsAnimating() const {
    return (show && show->IsPlaying()) || (hide && hide->IsPlaying());
}

namespace {

Engine::Routine WaitWhileAnimating(Engine::Ref<const UIElementBase> element) {
    while (element && element->IsAnimating()) co_await Engine::NextFrame{};
}

} // namespace

// The waiting is done by a free coroutine holding a Ref, so a destroyed element ends the loop; a
// member coroutine would keep only a bare this.
Engine::Routine UIElementBase::WaitAnimationComplete() const {
    return WaitWhileAnimating(Engine::Ref<const UIElementBase>(this));
}

bool UIElementBase::HasAnimator(const Engine::Ref<FlexAnimator>& animator, const char* which) const {
    if (animator) return true;
    Engine::Log::Error("'" + Name() + "' has no " + which + " animator; it cannot " + which + ".");
    return false;
}

void UIElementBase::OnCreated() {
    if (IsAnimating()) return;
    // Tested before the flag is inverted, so a missing animator leaves showing untouched.
    if (!HasAnimator(isShowing ? show : hide, isShowing ? "show" : "hide")) return;
    // Set to the opposite of the wanted look to get past the guard in the next call: with
    // isShowing true, showing becomes false and ShowElement plays.
    showing = !isShowing;
    if (isShowing)
        ShowElement();
    else
        HideElement();
}

void UIElementBase::ShowElement() {
    if (showing || !HasAnimator(show, "show")) return;
    if (hide) hide->Stop();
    show->Play();
    isShowing = showing = true;
}

void UIElementBase::HideElement() {
    if (!showing || !HasAnimator(hide, "hide")) return;
    if (show) show->Stop();
    hide->Play();
    isShowing = showing = false;
}

} // namespace NorvixGames::VixGUI
