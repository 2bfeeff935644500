#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../../../NorvixGames/VixGUI/VixGUITestSupport.h"
#include "NorvixGames/CurrencySystem/GameCurrencySettings.h"
#include "NorvixGames/Utilities/ComponentExtensions.h"
#include "NorvixGames/Utilities/UIExtensions.h"
#include "Project/Scripts/PlatformGame/IGameLevelScreens.h"
#include "Project/Scripts/UI/Screens/UIGameLevelCompleteScreen.h"
#include "Project/Scripts/UI/Screens/UIGameLevelStartScreen.h"
#include "Project/Scripts/UI/Screens/UIPlatformLevelStartButton.h"
#include "TestSupport/CaseName.h"
#include "TestSupport/UITest.h"
#include "engine/localization/LocalizeStringEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"

using namespace Engine;
using namespace Project;

namespace {

using TestSupport::PrintTo;

struct TestLevel : Behaviour, IGameLevel {
    int number = 0;
    bool completed = false;
    // The complete screen test looks for this amount as "2,000", so it has to stay large enough to
    // need a thousands separator.
    float reward = 2000.f;
    int Level() const override { return number; }
    float RewardCredits() const override { return reward; }
    bool IsCompleted() const override { return completed; }
};

// A level manager over four levels that records what the screens ask of it.
struct TestLevelManager : Behaviour, IGameLevelScreens {
    // In playing order: index i holds level number i + 1. The pointers do not own the levels,
    // which are components of scene objects.
    std::vector<TestLevel*> levels;
    // Tests compare the whole vector, so an extra, repeated or misordered call fails as well as a
    // missing one.
    std::vector<std::string> calls;
    std::vector<IGameLevel*> Levels() const override { return {levels.begin(), levels.end()}; }
    void StartLevel(IGameLevel* level) override { calls.push_back("start " + std::to_string(level->Level())); }
    void StartNextLevel() override { calls.push_back("next"); }
    // True while any level is incomplete, wherever it stands: with 1 and 2 done, level 3 keeps it
    // true, and with all four done it is false.
    bool CanPlayNextLevel() const override {
        for (auto* level : levels)
            if (!level->completed) return true;
        return false;
    }
    // Gives the one-based place, with 0 for a level that is not in the list. The match is by
    // pointer, not by number.
    int FindLevel(const IGameLevel* level) const override {
        for (size_t i = 0; i < levels.size(); ++i)
            if (levels[i] == level) return static_cast<int>(i) + 1;
        return 0;
    }
    Sprite* LevelPreview() const override { return nullptr; }
};

class LevelScreensTest : public TestSupport::UITest {
protected:
    // Derived fixtures call this before building their screen, so that the levels and the current
    // manager exist by the time the screen wakes.
    void SetUp() override {
        manager = Make("Levels")->AddComponent<TestLevelManager>();
        for (int i = 0; i < 4; ++i) {
            auto* level = Make("Level " + std::to_string(i + 1), manager->GetSceneObject())->AddComponent<TestLevel>();
            level->number = i + 1;
            manager->levels.push_back(level);
        }
        IGameLevelScreens::SetCurrent(manager);
    }
    // The current manager is global state that outlives the test, so it is cleared before the next
    // test builds its own.
    void TearDown() override { IGameLevelScreens::SetCurrent(nullptr); }
    // Takes one-based level numbers from 1 to 4: Complete({1, 2}) marks levels[0] and levels[1].
    // It only sets flags and tells no screen about it.
    void Complete(std::initializer_list<int> numbers) {
        for (int n : numbers) manager->levels[n - 1]->completed = true;
    }
    TestLevelManager* manager = nullptr;
};

// A horizontal list in a view narrower than its buttons.
class UIGameLevelStartScreenTest : public LevelScreensTest {
protected:
    void SetUp() override {
        LevelScreensTest::SetUp();
        // Components added from here on do not wake until the resume below. Without this the
        // screen would wake before its animators, scroll view and button template are assigned.
        runtime->SuspendAwakeForTest();
        auto* object = UI::CreateCanvas("LevelList")->GetSceneObject();
        screen = object->AddComponent<UIGameLevelStartScreen>();
        screen->show = NorvixGames::VixGUI::Testing::MakeAnimator(object, "Show", 0.1f);
        screen->hide = NorvixGames::VixGUI::Testing::MakeAnimator(object, "Hide", 0.1f);
        auto* view = UI::CreateUIObject("Scroll", object);
        view->SetSizeDelta({300.f, 120.f});
        scroll = view->GetSceneObject()->AddComponent<ScrollRect>();
        auto* content = UI::CreateUIObject("Content", view->GetSceneObject());
        // Four buttons of 200 make 800 units of content in a view 300 wide, which leaves 500 units
        // to scroll. If everything fitted, a scroll could not be told from no scroll.
        content->SetSizeDelta({4 * 200.f, 100.f});
        content->GetSceneObject()->AddComponent<HorizontalLayoutGroup>();
        scroll->SetContent(content);
        scroll->SetHorizontal(true);
        scroll->SetVertical(false);
        screen->levelScroll = scroll;
        screen->buttonContent = content;
        // The template hangs under the canvas and not under the content, so it takes no place in
        // the laid-out row.
        auto* templateObject = UI::CreateUIObject("LevelButton", object);
        templateObject->SetSizeDelta({200.f, 100.f});
        templateObject->GetSceneObject()->AddComponent<Button>();
        auto* button = templateObject->GetSceneObject()->AddComponent<UIPlatformLevelStartButton>();
        button->activeState = Make("Open", templateObject->GetSceneObject());
        button->inactiveState = Make("Locked", templateObject->GetSceneObject());
        button->levelTexts = {UI::CreateUIObject("Number", templateObject->GetSceneObject())->GetSceneObject()->AddComponent<Text>()};
        screen->levelStartButton = button;
        runtime->ResumeAwakeForTest();
        Step();
        // Read after a full frame, so that the first layout is done. The list tests compare with
        // this to tell whether the view moved.
        start = scroll->NormalizedPosition();
    }
    // One letter per button in list order: "ooox" means three open and the fourth locked. It reads
    // activeState alone; the pattern test checks that inactiveState is the opposite.
    std::string Locks() const {
        std::string locks;
        for (auto& button : screen->buttons) locks += button->activeState->ActiveSelf() ? 'o' : 'x';
        return locks;
    }
    UIGameLevelStartScreen* screen = nullptr;
    ScrollRect* scroll = nullptr;
    Vector2 start;
};

struct ListCase {
    const char* name;
    // One-based level numbers, as is scrollsTo below: a scrollsTo of 3 means buttons[2].
    std::vector<int> completed;
    const char* locks; // o open, x locked, per level
    int scrollsTo;     // 0: no scroll
};

class LevelListPatternTest : public UIGameLevelStartScreenTest, public ::testing::WithParamInterface<ListCase> {};

// A button is open when it is the first or when the level before it is completed; its own
// completion does not count. With {1, 3} done, level 2 follows 1 and level 4 follows 3, but level
// 3 stays locked because 2 is not done: "ooxo". The scroll goes to the last uncompleted level
// whose predecessor is completed, here 4. With nothing done or everything done there is no such
// level, so the list stays put.
TEST_P(LevelListPatternTest, ButtonsUnlockAfterACompletedLevelAndTheListScrollsToTheLastLevelToPlayNext) {
    const auto& c = GetParam();
    for (int n : c.completed) manager->levels[n - 1]->completed = true;
    screen->Initialize({});
    ASSERT_EQ(screen->buttons.size(), 4u);
    EXPECT_EQ(Locks(), c.locks);
    // Exactly one of the two state objects may be visible on each button.
    for (auto& button : screen->buttons)
        EXPECT_NE(button->activeState->ActiveSelf(), button->inactiveState->ActiveSelf());
    EXPECT_EQ(screen->buttons[2]->levelTexts[0]->GetText(), "3");
    // The template must be hidden, or it would show as an extra button beside the four copies.
    EXPECT_FALSE(screen->levelStartButton->GetSceneObject()->ActiveSelf());

    // Not in the frame that lays the list out, only in the next one.
    EXPECT_EQ(scroll->NormalizedPosition(), start);
    Step();
    EXPECT_EQ(scroll->NormalizedPosition(), start);
    // The second frame after Initialize is the one that scrolls, when the new buttons have been
    // laid out and their positions can be used.
    Step();
    if (!c.scrollsTo) {
        EXPECT_EQ(scroll->NormalizedPosition(), start);
        return;
    }
    auto* target = dynamic_cast<RectTransform*>(screen->buttons[c.scrollsTo - 1]->GetTransform());
    EXPECT_EQ(scroll->NormalizedPosition(),
              NorvixGames::Utilities::UIExtensions::CalculateNormalizedScrollPos(scroll, target));
    // The expected position comes from a helper, so this also makes sure that it differs from the
    // start; otherwise a list that never moved could pass.
    EXPECT_NE(scroll->NormalizedPosition(), start);
}

INSTANTIATE_TEST_SUITE_P(Patterns, LevelListPatternTest,
                         ::testing::Values(ListCase{"FirstTwoDone", {1, 2}, "ooox", 3}, ListCase{"NoneDone", {}, "oxxx", 0},
                                           ListCase{"AllDone", {1, 2, 3, 4}, "oooo", 0},
                                           ListCase{"OutOfOrder", {1, 3}, "ooxo", 4}),
                         TestSupport::CaseName());

TEST_F(UIGameLevelStartScreenTest, ARebuildReplacesTheButtonsAndALockedLevelStillStarts) {
    screen->Initialize({});
    // A Ref tests false once its object is destroyed, which a raw pointer could not show.
    Ref<UIPlatformLevelStartButton> first = screen->buttons[0].Get();
    screen->Initialize({});
    // Gives the destruction of the old buttons a frame to take effect before the reference is
    // tested.
    Step();
    EXPECT_FALSE(first);
    ASSERT_EQ(screen->buttons.size(), 4u);
    // No level is completed, so button 4 is locked ("oxxx"), yet its click still reaches the
    // manager.
    screen->buttons[3]->GetSceneObject()->GetComponent<Button>()->OnClick.Invoke();
    EXPECT_EQ(manager->calls, std::vector<std::string>{"start 4"});
}

TEST_F(UIGameLevelStartScreenTest, AButtonRereadsItsLockWhenItIsShownAgain) {
    screen->Initialize({});
    auto* second = screen->buttons[1].Get();
    EXPECT_FALSE(second->activeState->ActiveSelf());
    Complete({1});
    // Completing a level does not notify the button. Switching its object off and on runs its
    // enable step again, and there it asks for the lock state anew.
    second->GetSceneObject()->SetActive(false);
    second->GetSceneObject()->SetActive(true);
    EXPECT_TRUE(second->activeState->ActiveSelf());
}

// The complete screen with localized texts that carry the two variables.
class UIGameLevelCompleteScreenTest : public LevelScreensTest {
protected:
    void SetUp() override {
        LevelScreensTest::SetUp();
        runtime->SuspendAwakeForTest();
        auto* object = UI::CreateCanvas("Complete")->GetSceneObject();
        screen = object->AddComponent<UIGameLevelCompleteScreen>();
        screen->show = NorvixGames::VixGUI::Testing::MakeAnimator(object, "Show", 0.1f);
        screen->hide = NorvixGames::VixGUI::Testing::MakeAnimator(object, "Hide", 0.1f);
        screen->earnText = Text("Earn", "reward");
        screen->levelText = Text("Level", "level");
        screen->nextLevelButton = Make("Next", object)->AddComponent<Button>();
        screen->mainMenuButton = Make("Menu", object)->AddComponent<Button>();
        screen->settingsButton = Make("Settings", object)->AddComponent<Button>();
        runtime->ResumeAwakeForTest();
        Step();
    }
    // Makes a text whose localized string already carries the named variable. This method hides
    // the type of the same name inside the class, which is why the type is written Engine::Text
    // here.
    Engine::Text* Text(const char* name, const char* variable) {
        auto* text = Make(name)->AddComponent<Engine::Text>();
        NorvixGames::Utilities::ComponentExtensions::GetOrAddLocalizedTextEvent(text)->StringReference().AddVariable(variable);
        return text;
    }
    // Returns "(none)" for a missing variable, so that it cannot be mistaken for one that is
    // present but empty.
    static std::string Variable(const Engine::Ref<Engine::Text>& text, const char* name) {
        auto* value = NorvixGames::Utilities::ComponentExtensions::GetOrAddLocalizedTextEvent(text.Get())
                          ->StringReference()
                          .GetVariable(name);
        return value ? *value : "(none)";
    }
    UIGameLevelCompleteScreen* screen = nullptr;
};

TEST_F(UIGameLevelCompleteScreenTest, TheRewardIsTheCurrencysFormattedAmountAndTheLevelItsPlace) {
    Complete({1, 2});
    screen->Initialize(manager->levels[1]);
    auto& credit = NorvixGames::CurrencySystem::GameCurrencySettings::Instance()->Credit;
    EXPECT_EQ(Variable(screen->earnText, "reward"), credit.ToStringVal(2000.f, true, true, true));
    // The line above compares with the currency's own formatter; this one pins the digit grouping
    // independently of it.
    EXPECT_NE(Variable(screen->earnText, "reward").find("2,000"), std::string::npos);
    // levels[1] is 2 both by its own number and by its place in the manager's list.
    EXPECT_EQ(Variable(screen->levelText, "level"), "2");
    EXPECT_TRUE(screen->nextLevelButton->GetSceneObject()->ActiveSelf());
}

TEST_F(UIGameLevelCompleteScreenTest, AfterTheLastLevelTheNextButtonIsHidden) {
    // With all four done, the manager's CanPlayNextLevel turns false, and that hides the button.
    Complete({1, 2, 3, 4});
    screen->Initialize(manager->levels[3]);
    EXPECT_FALSE(screen->nextLevelButton->GetSceneObject()->ActiveSelf());
}

TEST_F(UIGameLevelCompleteScreenTest, TheNextButtonStartsTheNextLevelThroughTheLevelManager) {
    // Initialize was not called, so the click handler must already be attached by the time SetUp
    // ends.
    screen->nextLevelButton->OnClick.Invoke();
    EXPECT_EQ(manager->calls, std::vector<std::string>{"next"});
}

} // namespace
