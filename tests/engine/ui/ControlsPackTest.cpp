/*
 * Checks two helpers built on the basic controls: a manager that shows one panel per tab, and a
 * relay that passes on a slider's changes and shows its value as text. The tab tests fill the
 * manager's list while waking is suspended, then click tabs or remove items and compare the
 * current index, the panels that are on and the reported changes. The slider tests attach the
 * relay to a slider, set values in various ways, and compare the relayed values with the text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestSupport/RuntimeTest.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/ControlsSlider.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TabbedPanelManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"

namespace Engine {
namespace {

class ControlsPackTest : public TestSupport::RuntimeTest {
protected:
    // Three panels A, B, C with their tabs, made as a scene makes them.
    TabbedPanelManager* Tabs(int current = 0) {
        auto& rt = Runtime::Current();
        // Adding a component would otherwise wake the manager at once, with an empty list. Held
        // back, it wakes with its panels, tabs and starting index already in place.
        rt.SuspendAwakeForTest();
        auto* root = Make("Tabs");
        auto* manager = root->AddComponent<TabbedPanelManager>();
        for (const char* name : {"A", "B", "C"}) {
            auto* tab = Make(std::string("Tab ") + name, root)->AddComponent<Button>();
            manager->panels.push_back({Make(name, root), tab});
        }
        manager->currentPanelIndex = current;
        // This listens from before the manager wakes, so a notice given for the starting panel
        // would be logged too. The first test expects none.
        manager->OnPanelChanged.Add([this](int index) { changes.push_back(index); });
        rt.ResumeAwakeForTest();
        return manager;
    }
    // The listed panels that are on; a removed item's objects are left as they are.
    static std::string Active(TabbedPanelManager* manager) {
        std::string shown;
        for (const auto& item : manager->Panels())
            if (item.panel->ActiveSelf()) shown += item.panel->Name();
        return shown;
    }
    // The tab is looked up in the scene and not in the manager's list, so it can still be clicked
    // after its item has been removed.
    static Button* Tab(TabbedPanelManager* manager, const char* name) {
        return manager->GetSceneObject()->FindChild(std::string("Tab ") + name)->GetComponent<Button>();
    }
    std::vector<int> changes;
};

TEST_F(ControlsPackTest, ATabOpensItsPanelAloneAndReportsTheNewIndexOnce) {
    auto* manager = Tabs(1);
    EXPECT_EQ(Active(manager), "B");
    Tab(manager, "C")->Click();
    EXPECT_EQ(Active(manager), "C");
    EXPECT_EQ(manager->CurrentIndex(), 2);
    Tab(manager, "C")->Click();
    EXPECT_EQ(changes, (std::vector<int>{2})) << "the open panel again changes nothing";
}

TEST_F(ControlsPackTest, RemovingAnItemKeepsTheOthersInOrderAndTheirTabsWorking) {
    // The open panel is followed by identity and not by index. With C open at 2, removing item 0
    // shifts it to index 1 and it stays open. When the open last item itself goes, index 2 no
    // longer exists and B at 1 is opened.
    const struct {
        const char* name;
        int current;
        int removed;
        int currentAfter;
        const char* shownAfter;
    } cases[] = {
        {"an earlier item keeps the open panel", 2, 0, 1, "C"},
        {"a later item keeps the open panel", 0, 1, 0, "A"},
        {"the open last item opens the one before", 2, 2, 1, "B"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* manager = Tabs(c.current);
        ASSERT_TRUE(manager->RemoveItem(c.removed));
        ASSERT_EQ(manager->Panels().size(), 2u);
        EXPECT_EQ(manager->CurrentIndex(), c.currentAfter);
        EXPECT_EQ(Active(manager), c.shownAfter);
    }
    auto* manager = Tabs(0);
    manager->RemoveItem(0);
    // C has moved from index 2 to 1. A tab that remembered the index it was bound with would ask
    // for 2, which is past the end of the list.
    Tab(manager, "C")->Click();
    EXPECT_EQ(manager->CurrentIndex(), 1);
    EXPECT_EQ(Active(manager), "C");
    Tab(manager, "A")->Click();
    EXPECT_EQ(manager->CurrentIndex(), 1) << "a removed item's tab opens nothing";
    // An index outside the list, on either side, is answered with false and leaves both items in
    // place.
    EXPECT_FALSE(manager->RemoveItem(5));
    EXPECT_FALSE(manager->RemoveItem(-1));
    EXPECT_EQ(manager->Panels().size(), 2u);
}

TEST_F(ControlsPackTest, AnItemRemovedBeforeTheManagerWakesLeavesEachTabBoundOnce) {
    auto& rt = Runtime::Current();
    rt.SuspendAwakeForTest();
    auto* root = Make("Tabs");
    auto* manager = root->AddComponent<TabbedPanelManager>();
    for (const char* name : {"A", "B", "C", "D"})
        manager->panels.push_back({Make(name, root), Make(std::string("Tab ") + name, root)->AddComponent<Button>()});
    // Panel A goes before any tab is bound, and B goes after the manager has woken. The two
    // removals take different paths, and both must leave C and D correctly bound.
    manager->RemoveItem(0);
    rt.ResumeAwakeForTest();
    manager->RemoveItem(0);
    std::vector<int> opened;
    manager->OnPanelChanged.Add([&](int index) { opened.push_back(index); });
    // D is now second of two, so it reports index 1. A tab bound twice or with an old index would
    // show up in the list of opened panels.
    Tab(manager, "D")->Click();
    Tab(manager, "B")->Click();
    EXPECT_EQ(opened, (std::vector<int>{1})) << "a removed tab opens nothing";
    EXPECT_EQ(Active(manager), "D");
}

TEST_F(ControlsPackTest, TheSliderRelaysRealChangesOnly) {
    auto* slider = UI::CreateSlider("Slider");
    auto* controls = Make("Controls")->AddComponent<ControlsSlider>();
    controls->SetMainSlider(slider);
    controls->valueText = Make("Value")->AddComponent<Text>();
    // The format is in printf style and is given the value times the display scale: 0.25 * 100
    // prints as 25%, the doubled sign standing for one. Listeners get the plain 0.25.
    controls->valueFormat = "%.0f%%";
    controls->displayScale = 100.f;
    std::vector<float> seen;
    controls->OnValueChanged.AddListener([&](float v) { seen.push_back(v); });

    slider->SetValue(0.25f);
    // Setting the same value again must not be relayed, so one entry is expected for the two
    // calls.
    slider->SetValue(0.25f);
    EXPECT_EQ(seen, (std::vector<float>{0.25f}));
    EXPECT_EQ(controls->valueText->GetText(), "25%");

    // A silent change still refreshes the text but is not relayed. Refreshing by hand below must
    // not relay it either.
    slider->SetValueWithoutNotify(0.5f);
    EXPECT_EQ(controls->valueText->GetText(), "50%");
    controls->UpdateUI();
    EXPECT_EQ(controls->valueText->GetText(), "50%");
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(ControlsPackTest, ACopyOfAStoredSliderRelaysAndShowsItsOwnSlider) {
    auto* original = SceneObject::CreateTemplate("Row");
    auto* controls = original->AddComponent<ControlsSlider>();
    // The slider is a child of the template, so a copy brings its own slider, and the copied relay
    // has to point at that one and not at the template's.
    controls->SetMainSlider(UI::CreateSlider("Slider", original));
    controls->valueText = Make("Value", original)->AddComponent<Text>();
    controls->valueFormat = "%.2f";

    auto* copy = SceneObject::Instantiate(original)->GetComponent<ControlsSlider>();
    // The rest of the test means nothing if both share a slider, so it stops here in that case.
    ASSERT_NE(copy->MainSlider(), controls->MainSlider());
    std::vector<float> seen;
    copy->OnValueChanged.AddListener([&](float v) { seen.push_back(v); });
    // The copy must listen to its own slider exactly once. A subscription copied along with the
    // fields and then made again would relay the value twice.
    copy->MainSlider()->SetValue(0.25f);
    EXPECT_EQ(seen, (std::vector<float>{0.25f}));
    EXPECT_EQ(copy->valueText->GetText(), "0.25");
    copy->MainSlider()->SetValueWithoutNotify(0.5f);
    EXPECT_EQ(copy->valueText->GetText(), "0.50");
    EXPECT_EQ(seen.size(), 1u) << "relayed once, not twice";
}

TEST_F(ControlsPackTest, TheSliderTextFollowsItsValueHoweverItIsSet) {
    struct Case {
        const char* how;
        void (*set)(Slider*);
        const char* shown;
    };
    // The narrowed range raises the minimum to 0.75, which pushes the silent 0.5 up to 0.75. The
    // last case sets the 0 that the slider already has, so no change happens and the text still
    // has to read 0%.
    const Case cases[] = {
        {"with notice", [](Slider* s) { s->SetValue(0.25f); }, "25%"},
        {"without notice", [](Slider* s) { s->SetValueWithoutNotify(0.5f); }, "50%"},
        {"by a narrowed range", [](Slider* s) { s->SetValueWithoutNotify(0.5f); s->SetMinValue(0.75f); }, "75%"},
        {"to the value it starts with", [](Slider* s) { s->SetValueWithoutNotify(0.f); }, "0%"},
    };
    for (const auto& c : cases) {
        auto* slider = UI::CreateSlider("Slider");
        auto* object = Make("Controls");
        auto* controls = object->AddComponent<ControlsSlider>();
        controls->SetMainSlider(slider);
        // Fields are set after the component is added, as the screen builders do.
        controls->valueText = Make("Value")->AddComponent<Text>();
        controls->valueFormat = "%.0f%%";
        controls->displayScale = 100.f;
        // The relay is off while the value changes, so the text cannot depend on catching the
        // change. It has to be brought up to date once the object is on again, by the end of the
        // next step.
        object->SetActive(false);
        c.set(slider);
        object->SetActive(true);
        Step();
        EXPECT_EQ(controls->valueText->GetText(), c.shown) << c.how;
    }
}

} // namespace
} // namespace Engine
