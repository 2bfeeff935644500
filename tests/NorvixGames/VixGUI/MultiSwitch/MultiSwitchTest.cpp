/*
 * Drives a text switch and its page strip through SwitchRig, which builds the whole object before
 * it wakes and records each OnSwitch as a pair of text and index. A selection made by default
 * value, button or Initialize must agree in the notice, the shown text, CurrentItem and the
 * selected dot. Creation already raises a notice, so tests that look at later behaviour call
 * Take() first to drop it. The remaining tests cover empty lists, the order in which pages are
 * removed and a switch without its strip.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NorvixGames/VixGUI/MultiSwitch/SwitchTestSupport.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/core/Log.h"

namespace NorvixGames::VixGUI {
namespace {

using namespace Testing;
using Engine::SceneObject;

class MultiSwitchTest : public TestSupport::RuntimeTest {};

const std::vector<std::string> ABC = {"A", "B", "C"};

TEST_F(MultiSwitchTest, CreationSelectsTheDefaultValueAndNotifiesOnce) {
    SwitchRig rig({.values = ABC, .defaultValue = 1});
    EXPECT_EQ(rig.Take(), (Switches{{"B", 1}}));
    EXPECT_EQ(rig.text->GetText(), "B");
    EXPECT_EQ(rig.multiSwitch->CurrentItem(), 1);
    EXPECT_EQ(rig.multiSwitch->ItemCount(), 3);
    EXPECT_EQ(rig.SelectedDot(), 1);
    // The stored dot template is not touched; every copy lives under the strip.
    EXPECT_TRUE(rig.pagination->item->GetSceneObject()->ActiveSelf());
    for (auto& dot : rig.pagination->Indicators()) EXPECT_EQ(dot->GetSceneObject()->Parent(), rig.pagination->GetSceneObject());
}

// The strip starts with one dot of its own, which serves as the template. It is hidden and not
// counted, so three values give three pages, and the copies are active although the template is
// not.
TEST_F(MultiSwitchTest, ADotTemplateInsideTheStripIsHidden) {
    SwitchRig rig({.values = ABC, .liveItem = true});
    EXPECT_FALSE(rig.pagination->item->GetSceneObject()->ActiveSelf());
    ASSERT_EQ(rig.pagination->PageCount(), 3);
    for (auto& dot : rig.pagination->Indicators()) EXPECT_TRUE(dot->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(rig.SelectedDot(), 0);
}

enum class Press { Next, Previous };

struct StepCase {
    const char* name;
    bool isLoop;
    int start;
    Press press;
    // The exact notices expected from one click. An empty list means that the click raised
    // nothing.
    Switches raised;
    int after;
};

// The two ends differ without loop: next on the last value raises nothing, while previous on the
// first selects page 0 again and raises {"A", 0}. With loop, next from index 2 goes to 0 and
// previous from 0 goes to 2.
TEST_F(MultiSwitchTest, ButtonsStepThroughTheValues) {
    const StepCase cases[] = {
        {"next in the middle", false, 1, Press::Next, {{"C", 2}}, 2},
        {"next on the last without loop does nothing", false, 2, Press::Next, {}, 2},
        {"previous on the first without loop selects it again", false, 0, Press::Previous, {{"A", 0}}, 0},
        {"next on the last with loop wraps", true, 2, Press::Next, {{"A", 0}}, 0},
        {"previous on the first with loop wraps", true, 0, Press::Previous, {{"C", 2}}, 2},
        {"previous in the middle", true, 1, Press::Previous, {{"A", 0}}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SwitchRig rig({.values = ABC, .defaultValue = c.start, .isLoop = c.isLoop});
        rig.Take();
        // Click() returns true even where the switch stays put: the button was pressed, and it is
        // the switch that ignores it.
        EXPECT_TRUE((c.press == Press::Next ? rig.next : rig.previous)->Click());
        EXPECT_EQ(rig.Take(), c.raised);
        EXPECT_EQ(rig.multiSwitch->CurrentItem(), c.after);
        EXPECT_EQ(rig.SelectedDot(), c.after);
        EXPECT_EQ(rig.text->GetText(), ABC[static_cast<size_t>(c.after)]);
    }
}

struct InitializeCase {
    const char* name;
    std::vector<std::string> values;
    // Chooses the overload: true passes value and leaves index unused, false passes index and
    // leaves value unused.
    bool byValue;
    int index;
    std::string value;
    Switches raised;
    int currentPage;
};

// Out-of-range requests end on a valid page: index 5 of two values becomes 1, and -1 becomes 0. An
// empty list has no valid page, and the result depends on the overload: -1 by index but 0 by
// value, with an empty text both times.
TEST_F(MultiSwitchTest, InitializeRebuildsAndAlwaysNotifies) {
    const InitializeCase cases[] = {
        {"index", {"x", "y"}, false, 1, "", {{"y", 1}}, 1},
        {"index past the end is clamped", {"x", "y"}, false, 5, "", {{"y", 1}}, 1},
        {"negative index selects page 0", {"x", "y"}, false, -1, "", {{"x", 0}}, 0},
        {"value", {"x", "y", "z"}, true, 0, "z", {{"z", 2}}, 2},
        {"value not in the list selects page 0", {"x", "y"}, true, 0, "w", {{"x", 0}}, 0},
        {"empty list by index", {}, false, 0, "", {{"", -1}}, -1},
        {"empty list by value", {}, true, 0, "w", {{"", 0}}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SwitchRig rig({.values = ABC});
        rig.Take();
        if (c.byValue)
            rig.multiSwitch->Initialize(c.values, c.value);
        else
            rig.multiSwitch->Initialize(c.values, c.index);
        // Shrinking from three pages may re-select the current page on the way; the last notice
        // is the one of the requested page.
        ASSERT_FALSE(rig.switches.empty());
        EXPECT_EQ(rig.switches.back(), c.raised.back());
        EXPECT_EQ(rig.multiSwitch->CurrentItem(), c.currentPage);
        EXPECT_EQ(rig.multiSwitch->ItemCount(), static_cast<int>(c.values.size()));
        EXPECT_EQ(rig.text->GetText(), c.raised.back().first);
    }
}

// Even with loop set, next raises nothing on an empty list, while previous raises the empty
// selection again. Listeners must therefore accept index -1.
TEST_F(MultiSwitchTest, AnEmptySwitchIgnoresItsButtons) {
    SwitchRig rig({.values = {}, .isLoop = true});
    EXPECT_EQ(rig.Take(), (Switches{{"", -1}}));
    rig.next->Click();
    EXPECT_EQ(rig.Take(), Switches{});
    rig.previous->Click();
    EXPECT_EQ(rig.Take(), (Switches{{"", -1}}));
    EXPECT_EQ(rig.multiSwitch->ItemCount(), 0);
}

// Writes the order in which dots are destroyed.
class DotProbe : public Engine::Behaviour {
public:
    // Not owned. The vector belongs to the test, so the pointer has to be cleared before the
    // vector goes away if the dot lives longer.
    std::vector<std::string>* trace = nullptr;
    void OnDestroy() override {
        if (trace) trace->push_back(Name());
    }
};

TEST_F(MultiSwitchTest, ShrinkingRemovesPagesFromTheLastOneDown) {
    std::vector<std::string> destroyed;
    SwitchRig rig({.values = {"1", "2", "3", "4", "5"}, .defaultValue = 4});
    // A reference to the strip's own list, so after the page count changes it shows the current
    // dots and not the first five.
    auto& dots = rig.pagination->Indicators();
    for (size_t i = 0; i < dots.size(); ++i) {
        dots[i]->GetSceneObject()->SetName("Dot" + std::to_string(i));
        dots[i]->GetSceneObject()->AddComponent<DotProbe>()->trace = &destroyed;
    }
    int notices = 0;
    rig.pagination->OnPageChange.Add([&] { ++notices; });

    // Page 4 is current and gets removed along with 3 and 2. The step lets the destructions
    // happen, and they must come from the end: Dot4, Dot3, Dot2.
    rig.pagination->SetPageCount(2);
    Step();
    EXPECT_EQ(destroyed, (std::vector<std::string>{"Dot4", "Dot3", "Dot2"}));
    EXPECT_EQ(rig.pagination->PageCount(), 2);
    // Removing the current page re-selects it first.
    EXPECT_EQ(notices, 1);

    // Growing again after shrinking must give usable pages: the new last page, index 3, can be
    // selected and is the only dot lit.
    rig.pagination->SetPageCount(4);
    EXPECT_EQ(rig.pagination->PageCount(), 4);
    rig.pagination->SelectPage(3);
    EXPECT_EQ(rig.SelectedDot(), 3);
    // The surviving dots are destroyed after this test body, when the destroyed vector no longer
    // exists, so their probes must not write to it. The dots added by growing carry no probe,
    // hence the null check.
    for (auto& dot : dots)
        if (auto* probe = dot->GetComponent<DotProbe>()) probe->trace = nullptr;
}

// Waking without a strip logs an error and leaves no current item. The closing Initialize has no
// check after it: it passes by returning without a crash.
TEST_F(MultiSwitchTest, MissingReferencesAreReportedWithoutCrashing) {
    Engine::Log::Capture log;
    runtime->SuspendAwakeForTest();
    auto* multiSwitch = Make("Bare")->AddComponent<TextMultiSwitch>();
    multiSwitch->values = ABC;
    runtime->ResumeAwakeForTest();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "pagination"));
    EXPECT_EQ(multiSwitch->CurrentItem(), -1);
    multiSwitch->Initialize(ABC, 1);
}

} // namespace
} // namespace NorvixGames::VixGUI
