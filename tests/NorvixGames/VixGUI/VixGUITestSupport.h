#pragma once
#include <memory>
#include <string>
#include <vector>

#include "NorvixGames/FlexAnimation/FlexAnimator.h"
#include "NorvixGames/FlexAnimation/TimeBasedAnimation.h"
#include "NorvixGames/VixGUI/UIScreen.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UI.h"

namespace NorvixGames::VixGUI::Testing {

using Trace = std::vector<std::string>;

// A step that only takes time.
class Hold : public FlexAnimation::TimeBasedAnimation {
public:
    explicit Hold(float duration) { SetDuration(duration); }
    std::string Title() const override { return "Hold"; }
    std::unique_ptr<FlexAnimation::AnimationBase> Clone() const override { return std::make_unique<Hold>(*this); }
};

// An animator on its own child object; a negative duration leaves it without steps.
inline FlexAnimation::FlexAnimator* MakeAnimator(Engine::SceneObject* parent, const std::string& name, float duration) {
    auto* animator = Engine::SceneObject::Create(name, parent)->AddComponent<FlexAnimation::FlexAnimator>();
    if (duration >= 0.f) animator->Animations().Add<Hold>(duration);
    return animator;
}

// Writes its hooks to a trace, with whether the screen counted as loaded at that moment.
class ProbeScreen : public UIScreen {
public:
    Trace* trace = nullptr;

protected:
    void OnScreenLoad() override { Write("load"); }
    void OnScreenUnload() override { Write("unload"); }

private:
    void Write(const std::string& hook) {
        if (trace) trace->push_back(Name() + " " + hook + (IsLoaded() ? " (loaded)" : ""));
    }
};

class ScreenA : public ProbeScreen {};
class ScreenB : public ProbeScreen {};
class ScreenC : public ProbeScreen {};
class DerivedA : public ScreenA {};
class NeverRegistered : public ProbeScreen {};

struct ScreenSpec {
    float show = 0.1f;
    float hide = 0.1f;
    bool isShowing = false;
};

// A screen object with its canvas and both animators, created as a scene would make it: its
// creation hook runs once every field is set.
template <class T>
T* BuildScreen(const std::string& name, Trace* trace, ScreenSpec spec = {}, Engine::SceneObject* parent = nullptr) {
    auto& runtime = Engine::Runtime::Current();
    runtime.SuspendAwakeForTest();
    auto* object = Engine::UI::CreateCanvas(name, Engine::Canvas::Mode::ScreenSpaceOverlay, parent)->GetSceneObject();
    auto* screen = object->AddComponent<T>();
    screen->trace = trace;
    screen->show = MakeAnimator(object, "Show", spec.show);
    screen->hide = MakeAnimator(object, "Hide", spec.hide);
    screen->isShowing = spec.isShowing;
    runtime.ResumeAwakeForTest();
    return screen;
}

} // namespace NorvixGames::VixGUI::Testing
