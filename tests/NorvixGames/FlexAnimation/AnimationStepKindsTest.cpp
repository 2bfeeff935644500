/*
 * Runs table rows of animation steps against real UI and scene targets, and checks what a step
 * does to its target as the animator's clock moves. A timed row builds a target, adds a one-second
 * step and hands back a reader that turns the target's current value back into progress, so one
 * loop can hold very different kinds to the same expected numbers. Instant rows hand back a yes/no
 * check instead, and title rows a factory. The run tests share one order: fill in the step, call
 * Play, advance the clock with Step or Frames, then read the target.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "NorvixGames/FlexAnimation/Animations/Image_ColorAnimation.h"
#include "NorvixGames/FlexAnimation/Animations/Image_FadeAnimation.h"
#include "NorvixGames/FlexAnimation/Animations/Image_InstantColorAnimation.h"
#include "NorvixGames/FlexAnimation/Animations/Image_InstantFadeAnimation.h"
#include "NorvixGames/FlexAnimation/Animations/PanelGroupAnimations/PanelGroup_BlockRaycastsAnimation.h"
#include "NorvixGames/FlexAnimation/Animations/PanelGroupAnimations/PanelGroup_InteractableAnimation.h"
#include "NorvixGames/FlexAnimation/Animations/PanelGroup_FadeAnimation.h"
#include "NorvixGames/FlexAnimation/Animations/PanelGroup_InstantFadeAnimation.h"
#include "NorvixGames/FlexAnimation/Animations/SceneObject_SetActiveAnimation.h"
#include "NorvixGames/FlexAnimation/Animations/SceneObject_TagAnimation.h"
#include "NorvixGames/FlexAnimation/Animations/RichText_ColorAnimation.h"
#include "NorvixGames/FlexAnimation/Animations/RichText_FadeAnimation.h"
#include "NorvixGames/FlexAnimation/Animations/RichText_InstantColorAnimation.h"
#include "NorvixGames/FlexAnimation/Animations/RichText_InstantFadeAnimation.h"
#include "NorvixGames/FlexAnimation/Animations/Text_ColorAnimation.h"
#include "NorvixGames/FlexAnimation/Animations/Text_FadeAnimation.h"
#include "NorvixGames/FlexAnimation/Animations/Text_InstantColorAnimation.h"
#include "NorvixGames/FlexAnimation/Animations/Text_InstantFadeAnimation.h"
#include "NorvixGames/FlexAnimation/Animations/Transform_LocalPosition.h"
#include "NorvixGames/FlexAnimation/Animations/Transform_LocalRotation.h"
#include "NorvixGames/FlexAnimation/Animations/Transform_Position.h"
#include "NorvixGames/FlexAnimation/Animations/Transform_Rotation.h"
#include "NorvixGames/FlexAnimation/Animations/UIRect_AnchoredPosition.h"
#include "NorvixGames/FlexAnimation/FlexAnimator.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"

namespace NorvixGames::FlexAnimation {
namespace {

using namespace PanelGroupAnimations;
using Engine::Color;
using Engine::Quaternion;
using Engine::SceneObject;
using Engine::Vector3;

// Gives a test one ready animator. Its member AddTimed hides the free function of the same name
// inside the tests, so a call with just a curve adds to this animator, while the row helpers
// outside the class pass theirs explicitly.
class AnimationStepKindsTest : public TestSupport::RuntimeTest {
protected:
    // Built as a default member initializer, which works because the base class that provides Make
    // is constructed first. The table tests create their own animators and leave this one idle.
    FlexAnimator* animator = Make("Animator")->AddComponent<FlexAnimator>();

    // The order of calls becomes the order of entries in the group, which matters when two steps
    // write to the same target.
    template <class T>
    T* AddTimed(const Engine::AnimationCurve& ease) {
        auto* step = animator->Animations().Add<T>();
        step->SetDuration(1.f);
        step->SetEase(ease);
        return step;
    }
};

// How far a time-based kind has carried its target from start (0) to end (1).
using Reader = std::function<float()>;

// The duration of one second lets elapsed seconds be read as raw progress: after a single frame of
// 0.25 s the curve is evaluated at 0.25. The group keeps the step, and the returned pointer serves
// to fill in its target and goal.
template <class T>
T* AddTimed(FlexAnimator* animator, const Engine::AnimationCurve& ease) {
    auto* step = animator->Animations().Add<T>();
    step->SetDuration(1.f);
    step->SetEase(ease);
    return step;
}

// Works for kinds whose target field is called text. The image kind names its field differently
// and so has a row written out in full.
template <class Kind, class Target>
Reader ColorRow(FlexAnimator* animator, const Engine::AnimationCurve& ease) {
    auto* target = SceneObject::Create("Target")->AddComponent<Target>();
    // Red goes from 0 to 1, so the red channel is the eased progress itself and needs no
    // rescaling. With an overshoot of 1.5 the reader is expected to return 1.5.
    target->SetColor({0.f, 0.f, 0.f, 1.f});
    auto* step = AddTimed<Kind>(animator, ease);
    step->text = target;
    step->color = {1.f, 0.5f, 0.f, 1.f};
    return [target] { return target->GetColor().r; };
}

// The target field arrives as a pointer to member, because the fade kinds call it image or text
// while the rest of the setup is the same.
template <class Kind, class Target, class Member>
Reader FadeRow(FlexAnimator* animator, const Engine::AnimationCurve& ease, Member field) {
    auto* target = SceneObject::Create("Target")->AddComponent<Target>();
    // Three unequal colour channels make a fade that touches or swaps them visible. Alpha starts
    // at 0.4 so that both directions of overshoot can be told apart from the start value.
    target->SetColor({0.3f, 0.6f, 0.9f, 0.4f});
    auto* step = AddTimed<Kind>(animator, ease);
    step->*field = target;
    step->alpha = 1.f;
    return [target] {
        // Checked at every read, so the colour has to survive each frame and not just the last
        // one. The comparison is exact because a fade should write the channel back unchanged.
        EXPECT_EQ(target->GetColor().r, 0.3f) << "a fade keeps the colour";
        // Undoes the lerp from 0.4 to 1, a span of 0.6. Progress 1.5 puts alpha at 1.3, and (1.3 -
        // 0.4) / 0.6 gives 1.5 again; progress -0.5 puts it at 0.1.
        return (target->GetColor().a - 0.4f) / 0.6f;
    };
}

// The fraction t at which a normalized lerp from identity to a turn of `degrees` gives `rotation`.
float NlerpFraction(Quaternion rotation, float degrees) {
    // Half the turn is used because a unit quaternion stores the sine and cosine of the half
    // angle.
    float half = Quaternion::Angle(Quaternion::Identity(), rotation) * 0.5f * Engine::Mathf::Deg2Rad;
    float s = std::sin(degrees * 0.5f * Engine::Mathf::Deg2Rad);
    float c = std::cos(degrees * 0.5f * Engine::Mathf::Deg2Rad);
    float tanHalf = std::tan(half);
    // Before normalizing, the blend has w = 1 - t(1 - c) and an axis part of t * s, and tanHalf is
    // their ratio; solving that for t gives this line. For 90 degrees at t = 0.5 the ratio is
    // 0.3536 / 0.8536 = 0.4142, a turn of 45 degrees, and 0.4142 / (0.7071 + 0.4142 * 0.2929) is
    // 0.5 again. Dividing the angle by `degrees` would be right at the ends and the middle but not
    // in between.
    return tanHalf / (s + tanHalf * (1.f - c));
}

// One timed kind under test. The setup function is called afresh for every curve, so no target
// carries a value over from an earlier run; kind is used in failure messages.
struct TimedRow {
    const char* kind;
    // Tells which expected column applies: true for the position and rotation kinds, which hold at
    // their ends when the curve leaves 0..1, false for the colour and fade kinds, which follow the
    // curve past them.
    bool clamped;
    std::function<Reader(FlexAnimator*, const Engine::AnimationCurve&)> setup;
};

// Start and goal values are picked so that each reader can invert the lerp with plain numbers.
// When adding a kind, keep the start different from the goal, or the reader would divide by zero.
std::vector<TimedRow> TimedRows() {
    return {
        {"Image_ColorAnimation", false,
         [](FlexAnimator* a, const Engine::AnimationCurve& ease) -> Reader {
             auto* image = SceneObject::Create("Target")->AddComponent<Engine::Image>();
             image->SetColor({0.f, 0.f, 0.f, 1.f});
             auto* step = AddTimed<Image_ColorAnimation>(a, ease);
             step->image = image;
             step->color = {1.f, 0.5f, 0.f, 1.f};
             return [image] {
                 // Green has half of red's goal and the same start of 0, so it must be half of red
                 // at any progress, overshoot included. At 1.5 the pair is 1.5 and 0.75.
                 EXPECT_FLOAT_EQ(image->GetColor().g, image->GetColor().r * 0.5f) << "every channel moves";
                 return image->GetColor().r;
             };
         }},
        {"Text_ColorAnimation", false,
         [](FlexAnimator* a, const Engine::AnimationCurve& ease) {
             return ColorRow<Text_ColorAnimation, Engine::Text>(a, ease);
         }},
        {"RichText_ColorAnimation", false,
         [](FlexAnimator* a, const Engine::AnimationCurve& ease) {
             return ColorRow<RichText_ColorAnimation, Engine::RichText>(a, ease);
         }},
        {"Image_FadeAnimation", false,
         [](FlexAnimator* a, const Engine::AnimationCurve& ease) {
             return FadeRow<Image_FadeAnimation, Engine::Image>(a, ease, &Image_FadeAnimation::image);
         }},
        {"Text_FadeAnimation", false,
         [](FlexAnimator* a, const Engine::AnimationCurve& ease) {
             return FadeRow<Text_FadeAnimation, Engine::Text>(a, ease, &Text_FadeAnimation::text);
         }},
        {"RichText_FadeAnimation", false,
         [](FlexAnimator* a, const Engine::AnimationCurve& ease) {
             return FadeRow<RichText_FadeAnimation, Engine::RichText>(a, ease, &RichText_FadeAnimation::text);
         }},
        {"PanelGroup_FadeAnimation", false,
         [](FlexAnimator* a, const Engine::AnimationCurve& ease) -> Reader {
             // Kept inside 0..1 throughout: the group clamps its own opacity.
             auto* group = SceneObject::Create("Target")->AddComponent<Engine::CanvasGroup>();
             // With a span of 0.4 from here to the goal, progress 1.5 gives 0.8 and progress -0.5
             // gives 0, the very edge of the range. A wider span would be cut off by the group and
             // the reader would report the wrong progress.
             group->SetAlpha(0.2f);
             auto* step = AddTimed<PanelGroup_FadeAnimation>(a, ease);
             step->panelGroup = group;
             step->alpha = 0.6f;
             return [group] { return (group->Alpha() - 0.2f) / 0.4f; };
         }},
        {"UIRect_AnchoredPosition", true,
         [](FlexAnimator* a, const Engine::AnimationCurve& ease) -> Reader {
             auto* rect = Engine::UI::CreateUIObject("Target");
             // The non-zero start separates relative from absolute moves. Relative mode ends at 10
             // + 100 = 110, which reads as 1; treating the goal as absolute would end at 100 and
             // read as 0.9.
             rect->SetAnchoredPosition3D({10.f, 0.f, 0.f});
             auto* step = AddTimed<UIRect_AnchoredPosition>(a, ease);
             step->uiRect = rect;
             step->position = {100.f, 0.f, 0.f};
             step->relativeMode = true;
             return [rect] { return (rect->AnchoredPosition3D().x - 10.f) / 100.f; };
         }},
        {"Transform_Position", true,
         [](FlexAnimator* a, const Engine::AnimationCurve& ease) -> Reader {
             auto* t = SceneObject::Create("Target")->GetTransform();
             t->SetPosition({1.f, 0.f, 0.f});
             auto* step = AddTimed<Transform_Position>(a, ease);
             step->transform = t;
             step->position = {5.f, 0.f, 0.f};
             // relativeMode is left at its default here, and the divisor of 4 expects an absolute
             // goal: from 1 to 5. Were 5 added to the start, the end would be 6 and read as 1.25.
             return [t] { return (t->Position().x - 1.f) / 4.f; };
         }},
        {"Transform_LocalPosition", true,
         [](FlexAnimator* a, const Engine::AnimationCurve& ease) -> Reader {
             auto* parent = SceneObject::Create("Parent")->GetTransform();
             // The parent's offset and scale make local and world values differ. Moving 2 local
             // units is 6 world units under a scale of 3, so a step that worked in world space
             // would end on a different local x.
             parent->SetPosition({50.f, 0.f, 0.f});
             parent->SetLocalScale({3.f, 3.f, 3.f});
             auto* t = SceneObject::Create("Target", parent->GetSceneObject())->GetTransform();
             t->SetLocalPosition({1.f, 0.f, 0.f});
             auto* step = AddTimed<Transform_LocalPosition>(a, ease);
             step->transform = t;
             step->position = {2.f, 0.f, 0.f};
             step->relativeMode = true;
             // Relative mode runs local x from 1 to 3, hence the divisor of 2.
             return [t] { return (t->LocalPosition().x - 1.f) / 2.f; };
         }},
        {"Transform_Rotation", true,
         [](FlexAnimator* a, const Engine::AnimationCurve& ease) -> Reader {
             auto* t = SceneObject::Create("Target")->GetTransform();
             // The target keeps its initial rotation, since NlerpFraction measures from identity.
             // A start rotation would need a different inverse.
             auto* step = AddTimed<Transform_Rotation>(a, ease);
             step->transform = t;
             step->rotation = {0.f, 90.f, 0.f};
             return [t] { return NlerpFraction(t->Rotation(), 90.f); };
         }},
        {"Transform_LocalRotation", true,
         [](FlexAnimator* a, const Engine::AnimationCurve& ease) -> Reader {
             auto* parent = SceneObject::Create("Parent")->GetTransform();
             // Turning the parent makes the child's world rotation start away from identity, while
             // its local rotation still starts there. Reading or writing the wrong space would
             // show up as a wrong fraction.
             parent->SetRotation(Quaternion::Euler(0.f, 0.f, 45.f));
             auto* t = SceneObject::Create("Target", parent->GetSceneObject())->GetTransform();
             auto* step = AddTimed<Transform_LocalRotation>(a, ease);
             step->transform = t;
             step->rotation = {90.f, 0.f, 0.f};
             return [t] { return NlerpFraction(t->LocalRotation(), 90.f); };
         }},
    };
}

// Runs each kind against three curves, four frames apiece, on a fresh animator. The samples fall
// at raw progress 0.25, 0.5, 0.75 and 1, so the middle key of the two bent curves is hit exactly.
TEST_F(AnimationStepKindsTest, TimedKindsAgainstEasedProgress) {
    // Peaks at 1.5 half-way, and dips to -0.5 half-way; both end on 1.
    const Engine::AnimationCurve overshoot{{0.f, 0.f}, {0.5f, 1.5f}, {1.f, 1.f}};
    // Between keys the expected values lie on straight lines: half-way from 0 to -0.5 is -0.25 at
    // 0.25 s, and half-way from -0.5 to 1 is 0.25 at 0.75 s. The overshoot curve gives 0.75 and
    // 1.25 in the same way.
    const Engine::AnimationCurve undershoot{{0.f, 0.f}, {0.5f, -0.5f}, {1.f, 1.f}};
    // Both columns come from the same curve value; the second is that value limited to 0..1. They
    // are written out as numbers so that the test does not repeat the arithmetic it checks.
    struct Sample { float eased; float clampedEased; };
    // A null curve stands for the linear case, which the loop builds itself. The other pointers
    // refer to the two local curves above, so the table must not outlive them.
    struct CurveCase { const char* name; const Engine::AnimationCurve* curve; Sample at[4]; };
    const CurveCase curves[] = {
        {"linear", nullptr, {{0.25f, 0.25f}, {0.5f, 0.5f}, {0.75f, 0.75f}, {1.f, 1.f}}},
        {"overshoot", &overshoot, {{0.75f, 0.75f}, {1.5f, 1.f}, {1.25f, 1.f}, {1.f, 1.f}}},
        {"undershoot", &undershoot, {{-0.25f, 0.f}, {-0.5f, 0.f}, {0.25f, 0.25f}, {1.f, 1.f}}},
    };
    for (const TimedRow& row : TimedRows()) {
        for (const CurveCase& c : curves) {
            // A new animator per pair keeps its group down to the one step the row adds, so
            // nothing else affects the run's length or the target.
            auto* a = Make("Animator")->AddComponent<FlexAnimator>();
            Engine::AnimationCurve ease = c.curve ? *c.curve : Engine::AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f);
            Reader read = row.setup(a, ease);
            a->Play();
            for (int frame = 0; frame < 4; ++frame) {
                Step(0.25f);
                float expected = row.clamped ? c.at[frame].clampedEased : c.at[frame].eased;
                // The fourth read comes after the run has ended, so it also shows that the target
                // rests on its final value. The tolerance leaves room for the trigonometry in the
                // rotation readers.
                EXPECT_NEAR(read(), expected, 1e-4f) << row.kind << ", " << c.name << ", frame " << frame + 1;
            }
            // The step's full second is reached exactly in the fourth frame, and the run has to
            // end in that same frame.
            EXPECT_FALSE(a->IsPlaying()) << row.kind;
        }
    }
}

// One kind that sets its value in a single moment. Setup adds the step and returns a check that is
// true once the target shows the new value.
struct InstantRow {
    const char* kind;
    std::function<std::function<bool()>(FlexAnimator*)> setup;
};

// The half-second delay puts the moment of change on the second frame of 0.25 s, leaving one frame
// in which nothing may happen yet.
template <class T>
T* AddInstant(FlexAnimator* animator) {
    auto* step = animator->Animations().Add<T>();
    step->SetDelay(0.5f);
    return step;
}

// Checks the target at 0, 0.25 and 0.5 s. Each row needs a goal that differs from the target's
// starting state, since the first two checks must fail for the last one to mean anything.
TEST_F(AnimationStepKindsTest, InstantKindsApplyOnceWhenTheClockReachesTheirDelay) {
    const InstantRow rows[] = {
        {"Image_InstantColorAnimation",
         [](FlexAnimator* a) -> std::function<bool()> {
             auto* image = SceneObject::Create("Target")->AddComponent<Engine::Image>();
             auto* step = AddInstant<Image_InstantColorAnimation>(a);
             step->image = image;
             step->color = Color::Red();
             return [image] { return image->GetColor() == Color::Red(); };
         }},
        {"Text_InstantColorAnimation",
         [](FlexAnimator* a) -> std::function<bool()> {
             auto* text = SceneObject::Create("Target")->AddComponent<Engine::Text>();
             auto* step = AddInstant<Text_InstantColorAnimation>(a);
             step->text = text;
             step->color = Color::Blue();
             return [text] { return text->GetColor() == Color::Blue(); };
         }},
        {"RichText_InstantColorAnimation",
         [](FlexAnimator* a) -> std::function<bool()> {
             auto* text = SceneObject::Create("Target")->AddComponent<Engine::RichText>();
             auto* step = AddInstant<RichText_InstantColorAnimation>(a);
             step->text = text;
             step->color = Color::Blue();
             return [text] { return text->GetColor() == Color::Blue(); };
         }},
        {"RichText_InstantFadeAnimation",
         [](FlexAnimator* a) -> std::function<bool()> {
             auto* text = SceneObject::Create("Target")->AddComponent<Engine::RichText>();
             auto* step = AddInstant<RichText_InstantFadeAnimation>(a);
             step->text = text;
             step->alpha = 0.f;
             // Comparing the whole colour relies on an untouched text being opaque white, and
             // shows that just alpha was replaced.
             return [text] { return text->GetColor() == Color(1.f, 1.f, 1.f, 0.f); };
         }},
        {"Image_InstantFadeAnimation",
         [](FlexAnimator* a) -> std::function<bool()> {
             auto* image = SceneObject::Create("Target")->AddComponent<Engine::Image>();
             // Green instead of the default makes sure the fade keeps the colour it finds and does
             // not reset it to white.
             image->SetColor(Color::Green());
             auto* step = AddInstant<Image_InstantFadeAnimation>(a);
             step->image = image;
             step->alpha = 0.25f;
             return [image] { return image->GetColor() == Color(0.f, 1.f, 0.f, 0.25f); };
         }},
        {"Text_InstantFadeAnimation",
         [](FlexAnimator* a) -> std::function<bool()> {
             auto* text = SceneObject::Create("Target")->AddComponent<Engine::Text>();
             auto* step = AddInstant<Text_InstantFadeAnimation>(a);
             step->text = text;
             step->alpha = 0.f;
             return [text] { return text->GetColor() == Color(1.f, 1.f, 1.f, 0.f); };
         }},
        {"PanelGroup_InstantFadeAnimation",
         [](FlexAnimator* a) -> std::function<bool()> {
             auto* group = SceneObject::Create("Target")->AddComponent<Engine::CanvasGroup>();
             auto* step = AddInstant<PanelGroup_InstantFadeAnimation>(a);
             step->panelGroup = group;
             step->alpha = 0.5f;
             return [group] { return group->Alpha() == 0.5f; };
         }},
        {"SceneObject_SetActiveAnimation",
         [](FlexAnimator* a) -> std::function<bool()> {
             auto* object = SceneObject::Create("Target");
             auto* step = AddInstant<SceneObject_SetActiveAnimation>(a);
             step->sceneObject = object;
             step->setActive = false;
             return [object] { return !object->ActiveSelf(); };
         }},
        {"SceneObject_TagAnimation",
         [](FlexAnimator* a) -> std::function<bool()> {
             auto* object = SceneObject::Create("Target");
             auto* step = AddInstant<SceneObject_TagAnimation>(a);
             step->sceneObject = object;
             step->tag = "Finish";
             return [object] { return object->CompareTag("Finish"); };
         }},
        {"PanelGroup_BlockRaycastsAnimation",
         [](FlexAnimator* a) -> std::function<bool()> {
             auto* group = SceneObject::Create("Target")->AddComponent<Engine::CanvasGroup>();
             auto* step = AddInstant<PanelGroup_BlockRaycastsAnimation>(a);
             step->panelGroup = group;
             step->blockRaycasts = false;
             // The second half confirms that the neighbouring flag stays on. The interactable row
             // checks the same pair the other way round, so a step that switched the wrong flag
             // fails in both.
             return [group] { return !group->BlocksRaycasts() && group->Interactable(); };
         }},
        {"PanelGroup_InteractableAnimation",
         [](FlexAnimator* a) -> std::function<bool()> {
             auto* group = SceneObject::Create("Target")->AddComponent<Engine::CanvasGroup>();
             auto* step = AddInstant<PanelGroup_InteractableAnimation>(a);
             step->panelGroup = group;
             step->interactable = false;
             return [group] { return !group->Interactable() && group->BlocksRaycasts(); };
         }},
    };
    for (const InstantRow& row : rows) {
        auto* a = Make("Animator")->AddComponent<FlexAnimator>();
        auto applied = row.setup(a);
        // The group's length is delay plus duration, so 0.5 means the step itself adds nothing.
        EXPECT_FLOAT_EQ(a->Animations().GetDuration(), 0.5f) << row.kind << ": an instant step takes no time";
        a->Play();
        // Read straight after Play, before the clock moves, so a step applied inside Play would be
        // caught here.
        EXPECT_FALSE(applied()) << row.kind;
        Step(0.25f);
        EXPECT_FALSE(applied()) << row.kind;
        Step(0.25f);
        // The clock stands at exactly 0.5, so a step is due when the time equals its delay, not
        // just when it has passed it.
        EXPECT_TRUE(applied()) << row.kind;
        EXPECT_FALSE(a->IsPlaying()) << row.kind;
    }
}

// Describes how a kind names itself. The prefix includes the opening bracket, so a test appends
// the target's name and the closing one. menuPath is a view and owns nothing, so the text behind
// it has to outlive the row.
struct TitleRow {
    std::string prefix;
    std::string_view menuPath;
    // Builds a new step on every call. A null target leaves the step's target field unset, which
    // is how the "none" titles are produced.
    std::function<std::unique_ptr<AnimationBase>(SceneObject*)> make;
};

// Binds one step type to its prefix and to the way its target is set. `assign` is captured by
// value, so the factory stays usable after the lambdas in TitleRows have gone out of scope.
template <class T, class F>
TitleRow Titled(std::string prefix, F assign) {
    return {std::move(prefix), T::MenuPath(), [assign](SceneObject* target) -> std::unique_ptr<AnimationBase> {
                auto step = std::make_unique<T>();
                if (target) assign(*step, target);
                return step;
            }};
}

std::vector<TitleRow> TitleRows() {
    using Engine::CanvasGroup;
    using Engine::Image;
    using Engine::Text;
    // These are generic lambdas because unrelated step types share a field name: `image` serves
    // the colour, fade and both instant kinds. Each adds the component the step needs to the
    // object it is given.
    auto image = [](auto& s, SceneObject* o) { s.image = o->AddComponent<Image>(); };
    auto text = [](auto& s, SceneObject* o) { s.text = o->AddComponent<Text>(); };
    auto rich = [](auto& s, SceneObject* o) { s.text = o->AddComponent<Engine::RichText>(); };
    auto group = [](auto& s, SceneObject* o) { s.panelGroup = o->AddComponent<CanvasGroup>(); };
    auto object = [](auto& s, SceneObject* o) { s.sceneObject = o; };
    auto transform = [](auto& s, SceneObject* o) { s.transform = o->GetTransform(); };
    return {
        Titled<Image_ColorAnimation>("Image Color (", image),
        Titled<Text_ColorAnimation>("Text Color (", text),
        Titled<Image_InstantColorAnimation>("Image Instant Color (", image),
        Titled<Text_InstantColorAnimation>("Text Instant Color (", text),
        Titled<PanelGroup_FadeAnimation>("PanelGroup Fade (", group),
        Titled<Image_FadeAnimation>("Image Fade (", image),
        Titled<Text_FadeAnimation>("Text Fade (", text),
        Titled<PanelGroup_InstantFadeAnimation>("PanelGroup Instant Fade (", group),
        Titled<Image_InstantFadeAnimation>("Image Instant Fade (", image),
        Titled<Text_InstantFadeAnimation>("Text Instant Fade (", text),
        Titled<RichText_ColorAnimation>("Rich Text Color (", rich),
        Titled<RichText_InstantColorAnimation>("Rich Text Instant Color (", rich),
        Titled<RichText_FadeAnimation>("Rich Text Fade (", rich),
        Titled<RichText_InstantFadeAnimation>("Rich Text Instant Fade (", rich),
        Titled<SceneObject_SetActiveAnimation>("SceneObject SetActive (", object),
        Titled<SceneObject_TagAnimation>("SceneObject Tag (", object),
        Titled<PanelGroup_BlockRaycastsAnimation>("Panel Group Block Raycasts (", group),
        Titled<PanelGroup_InteractableAnimation>("Panel Group Interactable (", group),
        Titled<UIRect_AnchoredPosition>("UIRect Position (",
                                        [](auto& s, SceneObject* o) {
                                            // This kind needs a RectTransform, so the object's
                                            // transform is replaced by one before it is assigned.
                                            s.uiRect = o->ReplaceTransform<Engine::RectTransform>();
                                        }),
        Titled<Transform_Position>("Transform Position (", transform),
        Titled<Transform_LocalPosition>("Transform Local Position (", transform),
        Titled<Transform_Rotation>("Transform Rotation (", transform),
        Titled<Transform_LocalRotation>("Transform Local Rotation (", transform),
    };
}

// Covers three things in turn: fixed menu paths for a sample of kinds, titles with and without a
// target, and a run made up entirely of steps that have no target.
TEST_F(AnimationStepKindsTest, TitlesMenuPathsAndStepsWithoutTargets) {
    const std::pair<std::string_view, std::string_view> menus[] = {
        {Image_ColorAnimation::MenuPath(), "Color/Image"},
        {Text_InstantColorAnimation::MenuPath(), "Instant Color/Text"},
        {RichText_FadeAnimation::MenuPath(), "Fade/Rich Text"},
        {PanelGroup_FadeAnimation::MenuPath(), "Fade/Panel Group"},
        {Image_InstantFadeAnimation::MenuPath(), "Instant Fade/Image"},
        {SceneObject_SetActiveAnimation::MenuPath(), "SceneObject/Set Active"},
        {PanelGroup_BlockRaycastsAnimation::MenuPath(), "Panel Group/Block Raycasts"},
        {UIRect_AnchoredPosition::MenuPath(), "Transform/Anchored Position"},
        {Transform_LocalRotation::MenuPath(), "Transform/Local Rotation"},
        {IAnimation::MenuPath(), ""},
    };
    for (auto [actual, expected] : menus) EXPECT_EQ(actual, expected);

    auto* lonely = Make("Lonely")->AddComponent<FlexAnimator>();
    bool finished = false;
    lonely->OnFinish.AddListener([&] { finished = true; });
    for (const TitleRow& row : TitleRows()) {
        // The table above pins a few exact paths; this makes sure that the remaining kinds have
        // one too.
        EXPECT_FALSE(row.menuPath.empty()) << row.prefix;
        EXPECT_EQ(row.make(Make("Thing"))->Title(), row.prefix + "Thing)");
        auto none = row.make(nullptr);
        EXPECT_EQ(none->Title(), row.prefix + "none)");
        // Just the time-based kinds have a duration to set. Giving them 0.5 s bounds the run, so
        // three frames of 0.25 s are enough to pass its end; the instant kinds skip this through
        // the failed cast.
        if (auto* timed = dynamic_cast<TimeBasedAnimation*>(none.get())) timed->SetDuration(0.5f);
        // The title has to be read before this line, because the move leaves `none` empty.
        lonely->Animations().Add(std::move(none));
    }
    lonely->Play();
    Frames(3, 0.25f);
    EXPECT_TRUE(finished) << "steps without a target play through as no-ops";

    // A destroyed target reads as none as well.
    auto* gone = Make("Gone");
    // Index 0 must stay the image colour row, as the title expected below names it. The step
    // outlives the temporary table because the factory returns its ownership.
    auto step = TitleRows()[0].make(gone);
    Engine::Object::DestroyImmediate(gone);
    EXPECT_EQ(step->Title(), "Image Color (none)");
}

// Two steps share one image. The tint goes through whole colours and the fade replaces alpha in
// whatever colour it finds that frame, so at 0.25 s red is 0.25 and alpha 0.75. A fade that
// remembered the colour from its start would hold red at 0.
TEST_F(AnimationStepKindsTest, FadeKeepsTheColourThatAnotherStepChangesInTheSameRun) {
    auto* image = Make("Icon")->AddComponent<Engine::Image>();
    image->SetColor({0.f, 0.f, 0.f, 1.f});
    auto* tint = AddTimed<Image_ColorAnimation>(Engine::AnimationCurve::Linear(0, 0, 1, 1));
    tint->image = image;
    tint->color = {1.f, 1.f, 1.f, 1.f};
    // Has to be added after the tint: the tint's alpha runs from 1 to 1, and the later entry's
    // write is the one that remains.
    auto* fade = AddTimed<Image_FadeAnimation>(Engine::AnimationCurve::Linear(0, 0, 1, 1));
    fade->image = image;
    fade->alpha = 0.f;

    animator->Play();
    for (float t : {0.25f, 0.5f, 0.75f, 1.f}) {
        Step(0.25f);
        EXPECT_NEAR(image->GetColor().r, t, 1e-5f);
        EXPECT_NEAR(image->GetColor().a, 1.f - t, 1e-5f) << "the later entry wins on alpha";
    }
}

// Plays the same relative steps twice. The second run must begin from where the first ended, which
// fails if the start is captured once, when the step is set up.
TEST_F(AnimationStepKindsTest, RelativeMovesAndTurnsCaptureTheirStartAtEveryRun) {
    auto* t = Make("Target")->GetTransform();
    // The target starts turned so that the order of multiplication matters and so that a move
    // along its own axes would differ from the expected one.
    t->SetRotation(Quaternion::Euler(0.f, 90.f, 0.f));
    auto* move = AddTimed<Transform_Position>(Engine::AnimationCurve::EaseInOut(0, 0, 1, 1));
    move->transform = t;
    move->position = {1.f, 0.f, 2.f};
    move->relativeMode = true;
    auto* turn = AddTimed<Transform_Rotation>(Engine::AnimationCurve::Linear(0, 0, 1, 1));
    turn->transform = t;
    turn->rotation = {90.f, 0.f, 0.f};
    turn->relativeMode = true;

    animator->Play();
    Frames(4, 0.25f);
    EXPECT_TRUE((t->Position() - Vector3(1.f, 0.f, 2.f)).Magnitude() < 1e-5f);
    // The added turn stands on the right, which applies it about the target's own axes.
    Quaternion once = Quaternion::Euler(0.f, 90.f, 0.f) * Quaternion::Euler(90.f, 0.f, 0.f);
    EXPECT_TRUE(t->Rotation() == once) << "turned about its own axes";
    // A turn of 90 degrees about its own x axis tips forward down, and the starting turn about y
    // leaves down as it is. With the factors swapped, forward would end up pointing sideways.
    EXPECT_TRUE((t->Forward() - Vector3::Down()).Magnitude() < 1e-4f);

    animator->Play();
    Frames(4, 0.25f);
    EXPECT_TRUE((t->Position() - Vector3(2.f, 0.f, 4.f)).Magnitude() < 1e-5f) << "a replay moves on";
    EXPECT_TRUE(t->Rotation() == once * Quaternion::Euler(90.f, 0.f, 0.f));
}

// The parent moves, turns and grows between two frames. A step that kept its start or goal in
// world space would drift from here on, while one working in local space does not notice.
TEST_F(AnimationStepKindsTest, LocalMoveIgnoresWhatTheParentDoesMeanwhile) {
    auto* parent = Make("Parent")->GetTransform();
    auto* t = Make("Target", parent->GetSceneObject())->GetTransform();
    t->SetLocalPosition({1.f, 2.f, 3.f});
    auto* move = AddTimed<Transform_LocalPosition>(Engine::AnimationCurve::Linear(0, 0, 1, 1));
    move->transform = t;
    move->position = {5.f, 0.f, 0.f};
    // Set explicitly, so that the goal is the local point (5, 0, 0) itself and not an offset from
    // (1, 2, 3).
    move->relativeMode = false;

    animator->Play();
    Step(0.25f);
    parent->SetPosition({100.f, 0.f, 0.f});
    parent->SetRotation(Quaternion::Euler(0.f, 45.f, 0.f));
    parent->SetLocalScale({2.f, 2.f, 2.f});
    Step(0.25f);
    // Half-way from (1, 2, 3) to (5, 0, 0), component by component: 3, 1 and 1.5.
    EXPECT_TRUE((t->LocalPosition() - Vector3(3.f, 1.f, 1.5f)).Magnitude() < 1e-5f);
    Frames(2, 0.25f);
    EXPECT_TRUE((t->LocalPosition() - Vector3(5.f, 0.f, 0.f)).Magnitude() < 1e-5f);
}

} // namespace
} // namespace NorvixGames::FlexAnimation
