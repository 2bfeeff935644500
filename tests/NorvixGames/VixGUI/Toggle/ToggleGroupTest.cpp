/*
 * Checks toggles, alone and under a group, by comparing the exact order of animation starts and
 * notices with an expected trace. Groups are built while Awake is held back, so animators and
 * listeners are in place before any creation logic runs. Taking the trace or the list of group
 * changes also empties it, so a check sees just what happened since the last take.
 */
#include "NorvixGames/VixGUI/Toggle/ToggleGroup.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "NorvixGames/VixGUI/VixGUITestSupport.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEvents.h"

namespace NorvixGames::VixGUI {
namespace {

using Testing::MakeAnimator;
using Trace = std::vector<std::string>;

// Toggles "0", "1", "2" under one group, made as a scene makes them; every animation start and
// notice goes to the trace as "<toggle> <what>" (the trace listens before the group does).
class ToggleGroupTest : public TestSupport::RuntimeTest {
protected:
    Trace trace;
    std::vector<int> changes;
    ToggleGroup* group = nullptr;
    std::vector<Toggle*> toggles;

    Toggle* MakeToggle(const std::string& name, Engine::SceneObject* parent) {
        auto* object = Make(name, parent);
        auto* toggle = object->AddComponent<Toggle>();
        toggle->switchOn = MakeAnimator(object, "On", 0.1f);
        toggle->switchOff = MakeAnimator(object, "Off", 0.1f);
        toggle->switchOn->OnPlay.AddListener([this, name] { trace.push_back(name + " plays on"); });
        toggle->switchOff->OnPlay.AddListener([this, name] { trace.push_back(name + " plays off"); });
        toggle->onSwitchOn.AddListener([this, name] { trace.push_back(name + " on"); });
        toggle->onSwitchOff.AddListener([this, name] { trace.push_back(name + " off"); });
        return toggle;
    }

    void BuildGroup(int count = 3) {
        // The group is added before its toggles exist, and a toggle gets its animators only after
        // AddComponent. Awake has to wait until the whole tree stands.
        runtime->SuspendAwakeForTest();
        auto* root = Make("Group");
        group = root->AddComponent<ToggleGroup>();
        for (int i = 0; i < count; ++i) toggles.push_back(MakeToggle(std::to_string(i), root));
        runtime->ResumeAwakeForTest();
        // Added once Awake has run, so `changes` holds what happens to a finished group, not what
        // creation does.
        group->OnOptionChanged.Add([this](int index) { changes.push_back(index); });
    }

    Trace Take() { return std::exchange(trace, {}); }
    std::vector<int> TakeChanges() { return std::exchange(changes, {}); }
    // The assertion leaves just this helper when it fails, and the calling test runs on.
    void Click(int i) { ASSERT_TRUE(Engine::PointerEvents::Click(toggles[static_cast<size_t>(i)]->GetSceneObject())); }
};

TEST_F(ToggleGroupTest, CreationSwitchesTheFirstOnAndTheOthersOffWithoutAGroupNotice) {
    BuildGroup();
    EXPECT_EQ(Take(), (Trace{"0 plays on", "0 on", "1 plays off", "1 off", "2 plays off", "2 off"}));
    EXPECT_EQ(TakeChanges(), std::vector<int>{});
    EXPECT_EQ(group->ActiveOption(), 0);
    EXPECT_EQ(group->Options().size(), 3u);
}

struct GroupCase {
    const char* name;
    // A click on a toggle, or SetOption when `setOption` is set.
    int target;
    bool setOption;
    Trace trace;
    // Must not be empty: its last entry is also the option expected to be active at the end.
    std::vector<int> changes;
    std::vector<bool> on;
};

TEST_F(ToggleGroupTest, ExactlyOneOptionStaysOn) {
    // The order tells who acts. A click on another option turns that one on first, and only then
    // does the old one go off. A click on the active option turns it off, which would leave none
    // on, so it comes straight back with one notice of 0. SetOption on the active option replays
    // on, then off, then on, hence two notices.
    const GroupCase cases[] = {
        {"click on another option", 2, false, {"2 plays on", "2 on", "0 plays off", "0 off"}, {2}, {false, false, true}},
        {"click on the active option turns it off and at once on again",
         0,
         false,
         {"0 plays off", "0 off", "0 plays on", "0 on"},
         {0},
         {true, false, false}},
        {"SetOption on the active option notifies twice",
         0,
         true,
         {"0 plays on", "0 on", "0 plays off", "0 off", "0 plays on", "0 on"},
         {0, 0},
         {true, false, false}},
        {"SetOption on another option", 1, true, {"1 plays on", "1 on", "0 plays off", "0 off"}, {1}, {false, true, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // BuildGroup appends to `toggles`, so without this the indices 0 to 2 would still name the
        // previous case's toggles.
        toggles.clear();
        BuildGroup();
        // Drops the creation entries, so that the case's trace starts at its own action.
        Take();
        if (c.setOption)
            group->SetOption(c.target);
        else
            Click(c.target);
        EXPECT_EQ(Take(), c.trace);
        EXPECT_EQ(TakeChanges(), c.changes);
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(toggles[i]->IsOn(), c.on[i]) << i;
        EXPECT_EQ(group->ActiveOption(), c.changes.back());
    }
}

TEST_F(ToggleGroupTest, AToggleAloneReplaysItsStateAndNotifiesEveryTime) {
    auto* toggle = MakeToggle("t", nullptr);
    EXPECT_FALSE(toggle->IsOn());
    toggle->SetOn(true);
    // Setting the state it already has is not filtered out: the animation starts again and the
    // notice is raised again.
    toggle->SetOn(true);
    EXPECT_EQ(Take(), (Trace{"t plays on", "t on", "t plays on", "t on"}));
    // The animation still plays; just the notice is left out.
    toggle->SetOnWithoutNotify(false);
    EXPECT_EQ(Take(), Trace{"t plays off"});
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_FALSE(toggle->isOn);
}

TEST_F(ToggleGroupTest, OnlyAReachableToggleTakesAClick) {
    auto* toggle = MakeToggle("t", nullptr);
    auto* object = toggle->GetSceneObject();
    // Each obstacle (disabled component, canvas group letting rays through, inactive object) is
    // undone before the next is set, so a refused click has a single cause.
    toggle->SetEnabled(false);
    EXPECT_FALSE(Engine::PointerEvents::Click(object));
    toggle->SetEnabled(true);
    auto* blocker = object->AddComponent<Engine::CanvasGroup>();
    blocker->SetBlocksRaycasts(false);
    EXPECT_FALSE(Engine::PointerEvents::Click(object));
    blocker->SetBlocksRaycasts(true);
    object->SetActive(false);
    EXPECT_FALSE(Engine::PointerEvents::Click(object));
    EXPECT_EQ(Take(), Trace{});
    object->SetActive(true);
    EXPECT_TRUE(Engine::PointerEvents::Click(object));
    EXPECT_TRUE(toggle->IsOn());
}

TEST_F(ToggleGroupTest, AGroupWithoutTogglesHasNoActiveOption) {
    BuildGroup(0);
    // With no options the active index is -1, and even index 0 is out of range.
    EXPECT_EQ(group->ActiveOption(), -1);
    EXPECT_THROW(group->SetOption(0), std::out_of_range);
}

} // namespace
} // namespace NorvixGames::VixGUI
