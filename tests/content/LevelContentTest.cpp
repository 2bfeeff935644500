/*
 * Plays the built-in level scene with a real car and checks its rules: seating, checkpoints,
 * respawn, pay, the parking hold and the loop. SetUp puts a recorder in place of the game's
 * screens, loads the scene and waits until a level has started. The tests then steer through the
 * touch axis or move the car with Transport, run the clock, and read the outcome from the level
 * manager, the credit and the recorder. Time passes only while the runtime is run or stepped, so
 * the order of placing, running and checking matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "NorvixGames/CurrencySystem/GameCurrencySettings.h"
#include "NorvixGames/QuickDatabase/QuickDB.h"
#include "Project/Scripts/Managers/GameManager.h"
#include "Project/Scripts/PlatformGame/GameLevel.h"
#include "Project/Scripts/PlatformGame/GameLevelCheckpoint.h"
#include "Project/Scripts/PlatformGame/GameLevelSceneManager.h"
#include "Project/Scripts/PlatformGame/IGameLevelPresenter.h"
#include "Project/Scripts/PlatformGame/ParkingArea.h"
#include "Project/Scripts/PlatformGame/PlatformCircleRampForce.h"
#include "Project/Scripts/Player/PlayerController.h"
#include "Project/Scripts/Vehicles/PlayerVehicleController.h"
#include "TestSupport/CaseName.h"
#include "TestSupport/RuntimeTest.h"
#include "content/Scenes/LevelScene.h"
#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/TouchInput.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

using namespace Engine;
using namespace Project;
using Content::LevelScene;

namespace {

using TestSupport::PrintTo;

// Read afresh on each call, so a test compares the values before and after a level for its pay.
float Credit() { return NorvixGames::CurrencySystem::GameCurrencySettings::Instance()->Credit.Value(); }

// Takes the place of the real screens and notes the calls the levels make, opening nothing.
struct RecordingScreens : IGameLevelPresenter {
    int playMenus = 0;
    std::vector<std::pair<float, bool>> circles;
    std::vector<GameLevel*> completed;
    void OpenPlayMenu() override { ++playMenus; }
    void SetCircleProgressBar(float value, bool enable) override { circles.emplace_back(value, enable); }
    // The cast gives null for a level of another type, which then fails the comparison with the
    // expected level.
    void OpenLevelComplete(IGameLevel& level) override { completed.push_back(dynamic_cast<GameLevel*>(&level)); }
    // Only the latest call counts: a ring shown and then hidden is not shown, nor is one that was
    // never asked for.
    bool CircleShown() const { return !circles.empty() && circles.back().second; }
};

// The built-in level scene with the garage's car, its screens recorded.
class LevelContentTest : public TestSupport::RuntimeTest {
protected:
    // Shared with the presenter slot, so the test can still read the records while the game writes
    // to them.
    std::shared_ptr<RecordingScreens> screens = std::make_shared<RecordingScreens>();
    GameLevelSceneManager* manager = nullptr;
    PlayerVehicleController* car = nullptr;

    void SetUp() override {
        // Set before the scene loads, because starting the first level already opens the play menu
        // and that call is counted too.
        IGameLevelPresenter::SetCurrent(screens);
        SceneManager::LoadScene(LevelScene::Name);
        ASSERT_TRUE(runtime->RunUntil([] {
            // The manager does not exist until the scene is up, so null means keep waiting.
            auto* m = GameLevelSceneManager::Instance();
            return m && m->StartedLevel();
        }, 5.f));
        manager = GameLevelSceneManager::Instance();
        car = GameManager::PlayerVehicle();
        ASSERT_NE(car, nullptr);
        // Gives the car time to come to rest at its start before a test measures its place.
        runtime->RunFor(0.5f);
    }
    void TearDown() override {
        // Axis and presenter are static and outlive the test. Reset here, they are also cleared
        // when an assertion ends a test with the throttle still down.
        TouchInput::SetAxis("Vertical", 0.f);
        IGameLevelPresenter::SetCurrent(nullptr);
    }

    // The index counts from 0, the level's own number from 1: Level(0)->Level() is 1.
    GameLevel* Level(int index) const { return manager->levels[index].Get(); }
    Vector3 CarPosition() const { return car->GetTransform()->Position(); }
    void StartParking() {
        manager->StartLevel(Level(1));
        runtime->RunFor(0.5f);
    }
    // Stands the car on the parking pad `offset` from the bay's point, turned `yaw` degrees.
    void PlaceInBay(Vector3 offset, float yaw) {
        car->Transport(LevelScene::ParkingBay + offset, Quaternion::Euler({0.f, yaw, 0.f}));
    }
};

TEST_F(LevelContentTest, TheSceneSeatsThePlayerForGoodAndStartsThePlatformLevel) {
    EXPECT_EQ(manager->StartedLevel(), Level(0));
    EXPECT_EQ(Level(0)->Level(), 1);
    EXPECT_FALSE(GameManager::Instance()->CanPlayerGetOffVehicle);
    EXPECT_EQ(car->Driver(), GameManager::Player());
    EXPECT_FALSE(GameManager::Player()->CanGetOffVehicle());
    EXPECT_TRUE(Level(0)->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(Level(1)->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(manager->lobby->ActiveSelf());
    EXPECT_EQ(screens->playMenus, 1);
    EXPECT_LT((CarPosition() - LevelScene::PlatformStart).Magnitude(), 0.5f);
}

TEST_F(LevelContentTest, TheSeatedPlayerSeesTheLevelThroughTheCarsOwnCamera) {
    // The player's own view follows the eyes into the seat; the car's camera takes over once seated.
    runtime->RunFor(2.f);
    auto* main = Camera::Main();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->IsActiveAndEnabled());
    auto* brain = CameraBrain::GetActiveBrain(0);
    ASSERT_NE(brain, nullptr);
    // Which camera is live is decided by the brain, so the test asks it and not the car.
    auto* live = brain->ActiveVirtualCamera();
    ASSERT_NE(live, nullptr);
    EXPECT_TRUE(live->GetTransform()->IsChildOf(car->GetTransform())) << live->Name();
}

TEST_F(LevelContentTest, DrivingThroughBothCheckpointsToTheFinishPaysAndStoresTheLevel) {
    float before = Credit();
    // Includes inactive ones. The test relies on their order in the scene being the order in which
    // the car meets them.
    auto checkpoints = Level(0)->GetComponentsInChildren<GameLevelCheckpoint>(true);
    ASSERT_EQ(checkpoints.size(), 2u);
    TouchInput::SetAxis("Vertical", 1.f);
    // Each checkpoint is awaited on its own, so passing them in the wrong order, or only the
    // second, fails.
    ASSERT_TRUE(runtime->RunUntil([&] { return GameLevelSceneManager::LastCheckpoint() == checkpoints[0]; }, 20.f));
    ASSERT_TRUE(runtime->RunUntil([&] { return GameLevelSceneManager::LastCheckpoint() == checkpoints[1]; }, 20.f));
    ASSERT_TRUE(runtime->RunUntil([&] { return !screens->completed.empty(); }, 20.f));
    EXPECT_EQ(screens->completed, std::vector<GameLevel*>{Level(0)});
    EXPECT_EQ(Credit(), before + 2000.f);
    EXPECT_TRUE(Level(0)->IsCompleted());
    // Compares the stored text as a whole, so any change to the saved format shows up here.
    EXPECT_EQ(NorvixGames::QuickDatabase::QuickDB::GetDataString(LevelScene::PlatformLevelId), R"({"isCompleted":true})");
    // Finishing clears the checkpoint, or the next level would respawn the car at a place in this
    // one.
    EXPECT_EQ(GameLevelSceneManager::LastCheckpoint(), nullptr);
    EXPECT_TRUE(manager->CanPlayNextLevel());

    TouchInput::SetAxis("Vertical", 0.f);
    manager->StartNextLevel();
    EXPECT_EQ(manager->StartedLevel(), Level(1)) << "the parking level is the one left";
}

TEST_F(LevelContentTest, AFallRespawnsAtTheLevelStartThenAtTheLastCheckpointPassed) {
    // Twenty to the side of the track there is nothing under the car, so it falls.
    car->Transport({-20.f, LevelScene::PlatformStart.y, 30.f}, Quaternion::Identity());
    runtime->RunFor(3.f);
    EXPECT_LT((CarPosition() - LevelScene::PlatformStart).Magnitude(), 0.5f) << "no checkpoint yet";

    TouchInput::SetAxis("Vertical", 1.f);
    auto* first = Level(0)->GetComponentsInChildren<GameLevelCheckpoint>(true)[0];
    ASSERT_TRUE(runtime->RunUntil([&] { return GameLevelSceneManager::LastCheckpoint() == first; }, 20.f));
    // Throttle off before the second fall, or the car would drive away from the respawn point
    // during the three seconds.
    TouchInput::SetAxis("Vertical", 0.f);
    car->Transport({-20.f, LevelScene::PlatformStart.y, 60.f}, Quaternion::Identity());
    runtime->RunFor(3.f);
    EXPECT_LT((CarPosition() - first->vehicleRespawnPoint->Position()).Magnitude(), 0.5f);
}

TEST_F(LevelContentTest, TheCarDrivenIntoTheBayCompletesTheParkingLevel) {
    StartParking();
    float before = Credit();
    ASSERT_LT((CarPosition() - LevelScene::ParkingStart).Magnitude(), 0.5f);
    // Slower the nearer the bay's point, braking (never reversing) above that pace.
    ASSERT_TRUE(runtime->RunUntil([&] {
        // With 10 left the pace is held at 25, with 2 left it is 12, and past the point it is 0.
        float left = LevelScene::ParkingBay.z - CarPosition().z;
        float pace = Mathf::Clamp(left * 6.f, 0.f, 25.f), speed = car->Speed();
        // At a pace of 12, a speed of 11 gets gentle throttle, 12.5 rolls and 14 brakes fully. The
        // band of one above the pace keeps throttle and brake from alternating.
        TouchInput::SetAxis("Vertical", speed < pace ? 0.4f : (speed > pace + 1.f && speed > 0.3f ? -1.f : 0.f));
        return !screens->completed.empty();
    }, 20.f));
    EXPECT_EQ(screens->completed, std::vector<GameLevel*>{Level(1)});
    EXPECT_EQ(Credit(), before + 1000.f);
    EXPECT_TRUE(Level(1)->IsCompleted());
}

struct BayCase {
    const char* name;
    Vector3 offset;
    float yaw;
    // Whether the car must count as parked in this pose.
    bool parks;
};

class ParkingBayTest : public LevelContentTest, public ::testing::WithParamInterface<BayCase> {};

TEST_P(ParkingBayTest, OneSecondOnThePointAlongTheAxisEitherWayParks) {
    StartParking();
    // Looked up after StartParking: until then the level's object is inactive, and this lookup
    // does not ask for inactive ones.
    auto* area = Level(1)->GetComponentInChildren<ParkingArea>();
    PlaceInBay(GetParam().offset, GetParam().yaw);
    // One second of holding plus half a second for the car to settle.
    runtime->RunFor(1.5f);
    EXPECT_EQ(area->IsParkingCompleted(), GetParam().parks);
    EXPECT_EQ(!screens->completed.empty(), GetParam().parks);
    // A refused pose must also leave no trace: no ring, and the paint in the detection colour.
    if (!GetParam().parks) {
        EXPECT_FALSE(screens->CircleShown());
        Color paint = area->areaSprite->GetMaterial()->GetColor();
        EXPECT_NEAR(paint.r, area->detectionColor.r, 0.02f);
        EXPECT_NEAR(paint.b, area->detectionColor.b, 0.02f);
    }
}

// The limit for the distance lies between 0.4 and 0.6. A yaw of 170 is 10 degrees off the axis
// read backwards, so it parks like 10, while 90 is as far from both directions as can be.
INSTANTIATE_TEST_SUITE_P(Table, ParkingBayTest,
                         ::testing::Values(BayCase{"0_4m_at_10deg", {0.4f, 0.f, 0.f}, 10.f, true},
                                           BayCase{"0_6m_at_10deg", {0.6f, 0.f, 0.f}, 10.f, false},
                                           BayCase{"backwards_at_170deg", {0.f, 0.f, 0.f}, 170.f, true},
                                           BayCase{"across_at_90deg", {0.f, 0.f, 0.f}, 90.f, false}),
                         TestSupport::CaseName{});

TEST_F(LevelContentTest, LeavingThePointAt0_9sRestartsTheHold) {
    StartParking();
    auto* area = Level(1)->GetComponentInChildren<ParkingArea>();
    PlaceInBay({}, 0.f);
    ASSERT_TRUE(runtime->RunUntil([&] { return area->Timer() > 0.f; }, 2.f)) << "the car settles in position";
    // Runs only what is missing: if the timer already shows 0.02, another 0.88 brings it to 0.9.
    runtime->RunFor(0.9f - area->Timer());
    EXPECT_NEAR(area->Timer(), 0.9f, 0.02f);
    EXPECT_TRUE(screens->CircleShown());
    PlaceInBay({0.f, 0.f, 1.f}, 0.f);
    // A single step off the point must be enough to drop the hold.
    Step();
    EXPECT_EQ(area->Timer(), 0.f);
    EXPECT_FALSE(screens->CircleShown());
    PlaceInBay({}, 0.f);
    ASSERT_TRUE(runtime->RunUntil([&] { return area->Timer() > 0.f; }, 2.f));
    // Had the first 0.9 been kept, the sum would be 1.7 and the bay complete. Counted from 0 it is
    // about 0.8, and the 0.3 that follow take it past one second.
    runtime->RunFor(0.8f);
    EXPECT_FALSE(area->IsParkingCompleted()) << "the second hold counts from 0";
    runtime->RunFor(0.3f);
    EXPECT_TRUE(area->IsParkingCompleted());
}

TEST_F(LevelContentTest, ABayWithoutAnAxisNeverParks) {
    StartParking();
    auto* area = Level(1)->GetComponentInChildren<ParkingArea>();
    // The pose below parks with a normal axis, so the missing axis alone is what refuses it; the
    // timer must not even start.
    area->forwardVector = Vector3::Zero();
    PlaceInBay({}, 0.f);
    runtime->RunFor(1.5f);
    EXPECT_FALSE(area->IsParkingCompleted());
    EXPECT_EQ(area->Timer(), 0.f);
}

} // namespace

namespace {

TEST_F(LevelContentTest, TheLoopPressesTheCarUpsideDownAtItsTopOntoTheTrack) {
    auto* ramp = Level(0)->GetComponentInChildren<PlatformCircleRampForce>();
    ASSERT_NE(ramp, nullptr);
    // Twice the radius is the top of the loop. The car hangs 0.6 below it, rolled by 180 degrees
    // so that its wheels face the track.
    car->Transport(LevelScene::LoopBottom + Vector3(0.f, 2.f * LevelScene::LoopRadius - 0.6f, 0.f),
                   Quaternion::Euler({0.f, 180.f, 180.f}));
    // 60 km/h is about 16.7 m/s. Every body of the car gets the same velocity, so its parts do not
    // tear at each other, and this has to follow Transport because it uses the new heading.
    for (auto* body : car->GetComponentsInChildren<Rigidbody>()) body->SetVelocity(car->GetTransform()->Forward() * (60.f / 3.6f));
    // One physics step is enough for the ramp to notice the car, and leaves it no time to move
    // away from the top.
    Step(Time::FixedDeltaTime());
    ASSERT_EQ(ramp->Vehicle(), car);
    EXPECT_GT(ramp->PressingForce(), 0.f);
}

} // namespace
