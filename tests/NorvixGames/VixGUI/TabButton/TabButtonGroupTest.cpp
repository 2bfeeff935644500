/*
 * Drives three tabs through clicks and direct state calls, and checks that tab states, on and off
 * objects, panels and notices agree. SetUp wires everything while Awake is held back and then
 * releases it, so the group starts with finished tabs. After a change the tests let time run, so
 * that the panel animations can end before ExpectOn() compares all tabs.
 */
#include "NorvixGames/VixGUI/TabButton/TabButtonGroup.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "NorvixGames/VixGUI/VixGUITestSupport.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/core/Log.h"

namespace NorvixGames::VixGUI {
namespace {

using Testing::MakeAnimator;

// Tabs "A" (on in the scene data), "B" and "C" under one group, each with its panel; "C" sits
// under an inactive object.
class TabButtonGroupTest : public TestSupport::RuntimeTest {
protected:
    TabButtonGroup* group = nullptr;
    std::map<std::string, TabButton*> tabs;
    std::map<std::string, UIElement*> panels;
    // A tab that never notified has no entry, so comparing the whole map also proves that the
    // other tabs stayed silent.
    std::map<std::string, int> notices;

    void SetUp() override {
        // A tab reports missing state objects as soon as it wakes, so Awake must wait until the
        // fields below are assigned.
        runtime->SuspendAwakeForTest();
        auto* root = Make("Tabs");
        group = root->AddComponent<TabButtonGroup>();
        auto* hidden = Make("Hidden", root);
        for (std::string name : {"A", "B", "C"}) {
            auto* object = Make(name, name == "C" ? hidden : root);
            auto* tab = object->AddComponent<TabButton>();
            tab->isOn = name == "A";
            tab->onState = Make("On", object);
            tab->offState = Make("Off", object);
            // "C" is not created while its parent is inactive: its scene look is the off one.
            if (name == "C") tab->onState->SetActive(false);
            auto* panelObject = Make(name + " Panel");
            auto* panel = panelObject->AddComponent<UIElement>();
            panel->show = MakeAnimator(panelObject, "Show", 0.1f);
            panel->hide = MakeAnimator(panelObject, "Hide", 0.1f);
            tab->tabPanel = panel;
            // The name is captured by value, because the loop variable is gone by the time a
            // notice arrives.
            tab->OnStateChange.Add([this, name] { ++notices[name]; });
            tabs[name] = tab;
            panels[name] = panel;
        }
        // Done before Awake is released, so "C" does not wake, yet the group must still count it
        // among its three tabs.
        hidden->SetActive(false);
        runtime->ResumeAwakeForTest();
        // Half a second outlasts the 0.1 second show and hide animations.
        runtime->RunFor(0.5f);
    }

    void Click(const std::string& name) {
        // SetUp adds no Button itself, so this relies on one having come with the TabButton.
        auto* button = tabs[name]->GetComponent<Engine::Button>();
        ASSERT_NE(button, nullptr);
        button->Click();
        runtime->RunFor(0.5f);
    }

    // Which tabs are on, which state objects and panels show.
    void ExpectOn(const std::string& on) {
        for (auto& [name, tab] : tabs) {
            SCOPED_TRACE(name);
            // Every tab is compared, not just the chosen one, so an old tab or panel left on is
            // caught too.
            const bool expected = name == on;
            EXPECT_EQ(tab->IsOn(), expected);
            EXPECT_EQ(tab->onState->ActiveSelf(), expected);
            EXPECT_EQ(tab->offState->ActiveSelf(), !expected);
            EXPECT_EQ(panels[name]->IsShowing(), expected);
        }
    }
};

TEST_F(TabButtonGroupTest, TheInitialTabShowsItsPanelAndNotifiesOnce) {
    ExpectOn("A");
    EXPECT_EQ(group->ActiveTabButton(), tabs["A"]);
    EXPECT_EQ(group->TabButtons().size(), 3u);
    // This notice was given during SetUp, when the tabs woke.
    EXPECT_EQ(notices, (std::map<std::string, int>{{"A", 1}}));
}

TEST_F(TabButtonGroupTest, AClickOnAnotherTabSwapsThePanels) {
    notices.clear();
    Click("B");
    ExpectOn("B");
    EXPECT_EQ(group->ActiveTabButton(), tabs["B"]);
    // The old tab is turned off without its notice.
    EXPECT_EQ(notices, (std::map<std::string, int>{{"B", 1}}));

    // Tabs under inactive objects belong to the group too.
    tabs["C"]->SetState(true);
    runtime->RunFor(0.5f);
    ExpectOn("C");
}

TEST_F(TabButtonGroupTest, AClickOnTheActiveTabChangesNothing) {
    notices.clear();
    Click("A");
    ExpectOn("A");
    EXPECT_EQ(group->ActiveTabButton(), tabs["A"]);
    // The state stays as it was, but a click on the active tab still gives its notice.
    EXPECT_EQ(notices, (std::map<std::string, int>{{"A", 1}}));
}

TEST_F(TabButtonGroupTest, ATabSetOffLeavesTheActiveTabOn) {
    // "B" is already off; turning it off again must not clear the group's active tab.
    tabs["B"]->SetState(false);
    runtime->RunFor(0.5f);
    ExpectOn("A");
    EXPECT_EQ(group->ActiveTabButton(), tabs["A"]);
}

TEST_F(TabButtonGroupTest, WithoutNoticeOnlyTheLookFollows) {
    notices.clear();
    // The second call meets a tab that is already off and must have no further effect.
    tabs["A"]->SetStateWithoutNotify(false);
    tabs["A"]->SetStateWithoutNotify(false);
    runtime->RunFor(0.5f);
    ExpectOn("");
    EXPECT_TRUE(notices.empty());
}

TEST_F(TabButtonGroupTest, ATabWithoutStateObjectsIsReported) {
    // The capture has to exist before the component is added, as the errors are logged during that
    // call. SetState() must then work without the two objects.
    Engine::Log::Capture log;
    auto* tab = Make("Bare")->AddComponent<TabButton>();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "on-state"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "off-state"));
    tab->SetState(true);
    EXPECT_TRUE(tab->IsOn());
}

} // namespace
} // namespace NorvixGames::VixGUI
