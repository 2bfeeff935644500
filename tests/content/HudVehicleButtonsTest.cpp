/*
 * Tests the drift button, the ambiance light button and the score panel against the car that the
 * map scene spawns. The fixture loads the map, waits for the car, then builds the three pieces of
 * UI by hand on a canvas of its own. Clicks go straight to a button's OnClick, and the tests
 * compare the vehicle's modules with what the UI shows.
 */
#include <gtest/gtest.h>

#include "Project/Scripts/Managers/GameManager.h"
#include "Project/Scripts/UI/Hud/UIAmbianceLightButton.h"
#include "Project/Scripts/UI/Hud/UIDriftModeButton.h"
#include "Project/Scripts/UI/Hud/UIVehicleStatisticsPanel.h"
#include "Project/Scripts/Vehicles/PlayerVehicleController.h"
#include "Project/Scripts/Vehicles/VehicleParts/VehicleLightModule.h"
#include "Project/Scripts/Vehicles/VehicleStatisticsModule.h"
#include "TestSupport/RuntimeTest.h"
#include "content/Scenes/MapScene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"

namespace {

using namespace Project;

// The map with its spawned car and the play screen's vehicle buttons and score panel.
class HudVehicleButtonsTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        Engine::SceneManager::LoadScene(Content::MapScene::Name);
        // The car appears some time after the load, so up to 5 seconds are run; a failed assert
        // here keeps the test body from running with a null vehicle.
        ASSERT_TRUE(runtime->RunUntil([] { return GameManager::PlayerVehicle() != nullptr; }, 5.f));
        vehicle = GameManager::PlayerVehicle();
        // Awake is held back while components are added and their fields filled in, so that none
        // of them wakes up with its references still null.
        runtime->SuspendAwakeForTest();
        auto* canvas = Engine::UI::CreateCanvas("Hud")->GetSceneObject();
        drift = Button("Drift", canvas)->AddComponent<UIDriftModeButton>();
        drift->activeState = Make("On", drift->GetSceneObject());
        drift->inactiveState = Make("Off", drift->GetSceneObject());
        ambiance = Button("Ambiance", canvas)->AddComponent<UIAmbianceLightButton>();
        panel = Make("Scores", canvas)->AddComponent<UIVehicleStatisticsPanel>();
        panel->driftScoreBox = Make("DriftBox", canvas);
        panel->driftScoreText = Make("DriftText", canvas)->AddComponent<Engine::Text>();
        panel->overtakesBox = Make("OvertakesBox", canvas);
        // Both boxes start at scale zero, which gives the growth test a known starting point.
        panel->driftScoreBox->GetTransform()->SetLocalScale(Engine::Vector3::Zero());
        panel->overtakesBox->GetTransform()->SetLocalScale(Engine::Vector3::Zero());
        runtime->ResumeAwakeForTest();
        Step();
    }
    static Engine::SceneObject* Button(const char* name, Engine::SceneObject* parent) {
        auto* object = Make(name, parent);
        // Click looks for this component on the same object as the tested one, so both have to sit
        // together.
        object->AddComponent<Engine::Button>();
        return object;
    }
    // Skips the pointer and raycasts, so position and size of the button play no part in these
    // tests.
    static void Click(Engine::Component* on) { on->GetSceneObject()->GetComponent<Engine::Button>()->OnClick.Invoke(); }

    PlayerVehicleController* vehicle = nullptr;
    UIDriftModeButton* drift = nullptr;
    UIAmbianceLightButton* ambiance = nullptr;
    UIVehicleStatisticsPanel* panel = nullptr;
};

TEST_F(HudVehicleButtonsTest, TheDriftButtonTogglesTheTuningAndShowsItsState) {
    // The starting mode is read, not assumed, so the test holds whichever way the car is set up.
    const bool before = vehicle->DriftMode();
    Click(drift);
    Step();
    EXPECT_EQ(vehicle->DriftMode(), !before);
    EXPECT_EQ(drift->activeState->ActiveSelf(), !before);
    EXPECT_EQ(drift->inactiveState->ActiveSelf(), before);
}

TEST_F(HudVehicleButtonsTest, TheAmbianceButtonTogglesTheAmbianceLight) {
    // The map's car has no lights of its own: give it a light module.
    auto* lights = vehicle->LightModule ? vehicle->LightModule.Get()
                                        : vehicle->GetSceneObject()->AddComponent<NorvixGames::Vehicle::VehicleLightModule>();
    // Changes nothing if the car already had a module; otherwise it makes the new one the
    // vehicle's own.
    vehicle->LightModule = lights;
    const bool before = lights->AmbianceLightState();
    Click(ambiance);
    EXPECT_EQ(lights->AmbianceLightState(), !before);
}

TEST_F(HudVehicleButtonsTest, AScoreBoxGrowsInWhileItCountsAndIsSwitchedOffOnceShrunk) {
    auto* stats = vehicle->StatisticsModule.Get();
    ASSERT_TRUE(stats != nullptr);
    stats->DriftScore = 1234.f;
    // One short step catches the box in mid-growth: a box that stayed at 0 fails the lower bound,
    // and one that jumped to full size fails the upper.
    Step(0.01f);
    const float grown = panel->driftScoreBox->GetTransform()->LocalScale().x;
    EXPECT_GT(grown, 0.1f);
    EXPECT_LT(grown, 0.5f);
    EXPECT_TRUE(panel->driftScoreBox->ActiveSelf());
    EXPECT_EQ(panel->driftScoreText->GetText(), "1,234");
    // No overtakes were scored, so this box must be off while its neighbour is showing.
    EXPECT_FALSE(panel->overtakesBox->ActiveSelf());

    stats->DriftScore = 0.f;
    // Shrinking takes time, so the box is checked after 2 seconds and not straight after the score
    // drops to 0.
    runtime->RunFor(2.f);
    EXPECT_FALSE(panel->driftScoreBox->ActiveSelf());
}

} // namespace
