/*
 * Drives the level list, level complete and play screens against a fake set of eight levels and
 * checks their texts, lock states, scrolling, Back button and pictures. The fixture builds the
 * fake and registers it through IGameLevelScreens::SetCurrent before a screen opens, and TearDown
 * clears it again. A test then opens a screen, fetches the instance from ViewportManager, passes
 * data in through Initialize where the screen takes some, and reads the public fields.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "Project/Scripts/PlatformGame/IGameLevelScreens.h"
#include "Project/Scripts/UI/Screens/UIGameLevelCompleteScreen.h"
#include "Project/Scripts/UI/Screens/UIGameLevelStartScreen.h"
#include "Project/Scripts/UI/Screens/UIPlatformLevelStartButton.h"
#include "Project/Scripts/UI/Screens/UIPlayMenuScreen.h"
#include "ScreensTestSupport.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"

namespace ContentTesting {
namespace {

using namespace Project;
using NorvixGames::VixGUI::ViewportManager;

struct ShownLevel : Engine::Behaviour, IGameLevel {
    int number = 0;
    bool completed = false;
    int Level() const override { return number; }
    float RewardCredits() const override { return 2000.f; }
    bool IsCompleted() const override { return completed; }
};

// Eight levels, the first three done.
struct ShownLevels : Engine::Behaviour, IGameLevelScreens {
    std::vector<ShownLevel*> levels;
    std::vector<IGameLevel*> Levels() const override { return {levels.begin(), levels.end()}; }
    void StartLevel(IGameLevel*) override {}
    void StartNextLevel() override {}
    bool CanPlayNextLevel() const override { return true; }
    // Numbers start at 1, so 0 can stand for no level.
    int FindLevel(const IGameLevel* level) const override { return level ? level->Level() : 0; }
    Engine::Sprite* LevelPreview() const override { return nullptr; }
};

class HudScreensTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        levels = Make("Levels")->AddComponent<ShownLevels>();
        for (int i = 0; i < 8; ++i) {
            auto* level = Make("Level", levels->GetSceneObject())->AddComponent<ShownLevel>();
            level->number = i + 1;
            // Levels 1 to 3 are completed; i = 3 gives level 4, the first one still to be played.
            level->completed = i < 3;
            levels->levels.push_back(level);
        }
        IGameLevelScreens::SetCurrent(levels);
    }
    // The current provider is static and outlives a test, so it must not keep pointing at this
    // test's levels.
    void TearDown() override { IGameLevelScreens::SetCurrent(nullptr); }
    ShownLevels* levels = nullptr;
};

TEST_F(HudScreensTest, TheLevelListShowsEveryLevelWithItsLockAndScrollsToTheFourth) {
    Open<UIGameLevelStartScreen>();
    auto* screen = ViewportManager::GetScreen<UIGameLevelStartScreen>();
    screen->Initialize({});
    Settle();
    ASSERT_EQ(screen->buttons.size(), 8u);
    // Index 3 is level 4, open because level 3 is done; index 4 is level 5, whose predecessor is
    // not completed.
    EXPECT_TRUE(screen->buttons[3]->activeState->ActiveSelf());
    EXPECT_FALSE(screen->buttons[4]->activeState->ActiveSelf());
    EXPECT_GT(screen->levelScroll->NormalizedPosition().x, 0.f);
}

TEST_F(HudScreensTest, TheLevelListsBackButtonReturnsToTheScreenBeforeIt) {
    Open<UIPlayMenuScreen>();
    Open<UIGameLevelStartScreen>();
    ViewportManager::GetScreen<UIGameLevelStartScreen>()->Initialize({});
    // The play screen was opened first so that Back has a screen to return to.
    Click("UIGameLevelStartScreen", "Back");
    EXPECT_EQ(CurrentScreen(), "UIPlayMenuScreen");
}

TEST_F(HudScreensTest, TheCompleteScreenFillsItsLocalizedTexts) {
    Open<UIGameLevelCompleteScreen>();
    auto* screen = ViewportManager::GetScreen<UIGameLevelCompleteScreen>();
    // levels[2] carries number 3, and its fixed reward of 2000 must appear with a thousands
    // separator.
    screen->Initialize(levels->levels[2]);
    EXPECT_EQ(screen->levelText->GetText(), "Level 3");
    // A search instead of an equality check leaves the wording around the amount free.
    EXPECT_NE(screen->earnText->GetText().find("2,000"), std::string::npos) << screen->earnText->GetText();
}

// Pictures of the level screens and the play screen; none may be blank. Set DRIVE_SCREEN_CAPTURES
// to a folder to keep them.
TEST_F(HudScreensTest, EveryScreenDrawsAPictureThatIsNotBlank) {
    Open<UIGameLevelStartScreen>();
    ViewportManager::GetScreen<UIGameLevelStartScreen>()->Initialize({});
    CapturePicture("level-list");
    Open<UIGameLevelCompleteScreen>();
    ViewportManager::GetScreen<UIGameLevelCompleteScreen>()->Initialize(levels->levels[2]);
    CapturePicture("level-complete");
    Open<UIPlayMenuScreen>();
    CapturePicture("play");
}

} // namespace
} // namespace ContentTesting
