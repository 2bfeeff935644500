#pragma once
#include <functional>

#include "NorvixGames/EditorToolkit/Attributes/FieldMarks.h"
#include "NorvixGames/FlexAnimation/FlexAnimator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace NorvixGames::VixGUI {

// Something on screen that appears and disappears: its show and hide animators decide how, and
// the element keeps the one flag that says whether it is shown. The flag changes when an
// animation starts, not when it ends.
class UIElementBase : public Engine::Behaviour {
public:
    // A notice of one of the element's animators: listeners go straight to that animator's notice.
    // Without the animator, adding and removing do nothing.
    class AnimatorNotice {
    public:
        using Token = Engine::NoticeList<>::Token;

        Token AddListener(std::function<void()> listener) const;
        void RemoveListener(Token token) const;
        template <class C, class M>
        void AddListener(C* object, M method) const {
            if (auto* list = List()) list->AddListener(object, method);
        }
        template <class C, class M>
        void RemoveListener(C* object, M method) const {
            if (auto* list = List()) list->RemoveListener(object, method);
        }

    private:
        friend class UIElementBase;
        AnimatorNotice(FlexAnimation::FlexAnimator* animator, Engine::NoticeList<> FlexAnimation::FlexAnimator::*notice)
            : animator(animator), notice(notice) {}
        Engine::NoticeList<>* List() const { return animator ? &(animator->*notice) : nullptr; }

        Engine::Ref<FlexAnimation::FlexAnimator> animator;
        Engine::NoticeList<> FlexAnimation::FlexAnimator::*notice;
    };

    // Scene data: the look taken at creation (true = shown); follows IsShowing after every show
    // or hide.
    bool isShowing = false;
    Engine::Ref<FlexAnimation::FlexAnimator> show;
    Engine::Ref<FlexAnimation::FlexAnimator> hide;

    bool IsShowing() const { return showing; }
    // True while the show or the hide animator plays.
    bool IsAnimating() const;
    // Ends at the first check at which IsAnimating() is false (at once when it already is), or
    // when the element is gone.
    Engine::Routine WaitAnimationComplete() const;

    AnimatorNotice OnShowStart() const { return {show.Get(), &FlexAnimation::FlexAnimator::OnPlay}; }
    AnimatorNotice OnShowComplete() const { return {show.Get(), &FlexAnimation::FlexAnimator::OnFinish}; }
    AnimatorNotice OnHideStart() const { return {hide.Get(), &FlexAnimation::FlexAnimator::OnPlay}; }
    AnimatorNotice OnHideComplete() const { return {hide.Get(), &FlexAnimation::FlexAnimator::OnFinish}; }

    void Awake() final { OnCreated(); }

    static const EditorToolkit::Attributes::FieldMarks& EditorMarks();

protected:
    // Runs once when the component is created: the element takes its configured look by playing
    // its own show or hide animation, unless another component already started one.
    virtual void OnCreated();

    // Without the needed animator these log an error and change nothing.
    void ShowElement();
    void HideElement();

private:
    bool HasAnimator(const Engine::Ref<FlexAnimation::FlexAnimator>& animator, const char* which) const;

    bool showing = false;
};

} // namespace NorvixGames::VixGUI
