/*
 * Checks how the player's selected vehicle and trailer are brought into the scene, replaced and
 * removed. A catalogue file and registered templates stand in for real assets; the garage data
 * holds the selection, the spawner reacts to it, and GameManager exposes the resulting vehicle.
 * Instantiation is asynchronous and the trailer follows 0.1 s after the vehicle, so the tests
 * hold, fail or complete operations to hit particular moments. Whatever the timing, at most one
 * vehicle and one trailer may remain. Start points, which move the vehicle once it exists, are
 * covered last.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Project/Scripts/Managers/GameManager.h"
#include "Project/Scripts/Scriptables/VehicleGarageData.h"
#include "Project/Scripts/Vehicles/PlayerTrailerController.h"
#include "Project/Scripts/Vehicles/PlayerVehicleController.h"
#include "Project/Scripts/Vehicles/PlayerVehicleSpawner.h"
#include "Project/Scripts/Vehicles/PlayerVehicleStartPoint.h"
#include "TestSupport/CaseName.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"

using namespace Engine;
using namespace Project;

namespace {

using TestSupport::PrintTo;

// The "ghost" entry names an address for which no template is registered, so selecting it makes
// loading fail. Both trailers share one template: switching between them changes the selection but
// not what the instance looks like.
constexpr const char* Catalogue = R"({
  "defaultVehicle": 0, "defaultTrailer": 0,
  "vehicles": [
    {"Identifier": "red", "Template": {"address": "spawner-test/red"}},
    {"Identifier": "blue", "Template": {"address": "spawner-test/blue"}},
    {"Identifier": "ghost", "Template": {"address": "spawner-test/missing"}}
  ],
  "trailers": [
    {"Identifier": "flat", "Template": {"address": "spawner-test/trailer"}},
    {"Identifier": "box", "Template": {"address": "spawner-test/trailer"}}
  ]
})";

const Vector3 HitchOffset{0.f, 0.5f, -3.f};

// A floating body with a vehicle controller and a hitch behind it; physics never moves it.
SceneObject* TestCar(const char* name) {
    auto* car = SceneObject::CreateTemplate(name);
    auto* body = car->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    auto* hitch = SceneObject::Create("Hitch", car);
    hitch->GetTransform()->SetLocalPosition(HitchOffset);
    auto* vehicle = car->AddComponent<PlayerVehicleController>();
    vehicle->Rigidbody = body;
    vehicle->TrailerAttachPoint = hitch->GetTransform();
    return car;
}

// The trailer starts kinematic and without gravity, so it stays put until it is hitched. The first
// test then expects the kinematic flag to be off, which makes that flag a sign that hitching has
// happened.
SceneObject* TestTrailer() {
    auto* trailer = SceneObject::CreateTemplate("Trailer");
    auto* body = trailer->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    auto* controller = trailer->AddComponent<PlayerTrailerController>();
    controller->Rigidbody = body;
    controller->Joint = trailer->AddComponent<FixedJoint>();
    return trailer;
}

class PlayerVehicleSpawnerTest : public TestSupport::RuntimeTest {
protected:
    // Runs once per suite, and SpawnerChangeTest inherits it as a suite of its own, so a full run
    // registers the same addresses twice.
    static void SetUpTestSuite() {
        AssetSystem::RegisterTemplate("spawner-test/red", [] { return TestCar("Red"); });
        AssetSystem::RegisterTemplate("spawner-test/blue", [] { return TestCar("Blue"); });
        AssetSystem::RegisterTemplate("spawner-test/trailer", TestTrailer);
    }

    // Base class members are constructed first, so dataDir is ready when this initializer uses it.
    std::filesystem::path folder = dataDir.Root() / "Resources";
    VehicleGarageData* garage = nullptr;
    PlayerVehicleSpawner* spawner = nullptr;
    GameManager* game = nullptr;

    void SetUp() override {
        std::filesystem::create_directories(folder);
        // The temporary stream is closed at the end of the statement, so the catalogue is complete
        // on disk before the garage data is loaded from it.
        std::ofstream(folder / "VehicleGarageData.json") << Catalogue;
        // The directory must be set before Instance() is called, since that call reads the
        // catalogue.
        Resources::SetDirectory(folder);
        garage = VehicleGarageData::Instance();
        ASSERT_NE(garage, nullptr);
    }
    // The directory is static state; resetting it keeps later tests from looking in this test's
    // folder.
    void TearDown() override { Resources::SetDirectory({}); }

    // Creates the spawner at a recognisable pose, away from the origin and turned by 90 degrees,
    // so a vehicle left at a default pose would be noticed. No frame runs in here, so spawnTrailer
    // and the GameManager link are set before the first step.
    void MakeSpawner(bool trailer) {
        auto* object = Make("Spawner");
        object->GetTransform()->SetPosition({10.f, 2.f, -4.f});
        object->GetTransform()->SetEulerAngles({0.f, 90.f, 0.f});
        spawner = object->AddComponent<PlayerVehicleSpawner>();
        spawner->spawnTrailer = trailer;
        game = Make("Game")->AddComponent<GameManager>();
        game->playerVehicleSpawner = spawner;
    }
    static size_t Vehicles() { return SceneObject::FindObjectsOfType<PlayerVehicleController>(true).size(); }
    static size_t Trailers() { return SceneObject::FindObjectsOfType<PlayerTrailerController>(true).size(); }
    std::string SpawnedName() const {
        return spawner->SpawnedVehicle() ? spawner->SpawnedVehicle()->GetSceneObject()->Name() : "none";
    }
};

TEST_F(PlayerVehicleSpawnerTest, TheSelectionStandsAtTheSpawnerPoseAndTheTrailerIsHitchedATenthOfASecondLater) {
    MakeSpawner(true);
    EXPECT_EQ(garage->SelectedVehicle(), &garage->Vehicles()[0]) << "the spawner loads the selection at creation";
    EXPECT_EQ(GameManager::PlayerVehicle(), nullptr);
    Step();
    Step();
    auto* vehicle = GameManager::PlayerVehicle();
    ASSERT_NE(vehicle, nullptr);
    EXPECT_EQ(vehicle, spawner->SpawnedVehicle());
    EXPECT_TRUE((vehicle->GetTransform()->Position() - Vector3(10.f, 2.f, -4.f)).Magnitude() < 1e-4f);
    EXPECT_NEAR(vehicle->GetTransform()->EulerAngles().y, 90.f, 1e-3f);
    EXPECT_EQ(spawner->SpawnedTrailer(), nullptr);

    // 0.08 s stays short of the 0.1 s wait, and another 0.06 s makes 0.14 s, which passes it with
    // some room for frame length.
    runtime->RunFor(0.08f);
    EXPECT_EQ(spawner->SpawnedTrailer(), nullptr) << "not before 0.1 s";
    runtime->RunFor(0.06f);
    auto* trailer = spawner->SpawnedTrailer();
    ASSERT_NE(trailer, nullptr);
    // The hitch is compared in world space: the spawner's 90 degree yaw turns the offset (0, 0.5,
    // -3) into (-3, 0.5, 0), so the trailer is expected at about (7, 2.5, -4).
    Vector3 hitch = vehicle->TrailerAttachPoint->Position();
    EXPECT_TRUE((trailer->GetTransform()->Position() - hitch).Magnitude() < 1e-3f);
    EXPECT_EQ(trailer->Joint->ConnectedBody(), vehicle->Rigidbody.Get());
    // The trailer has to become dynamic, as a kinematic body would not be pulled along by the
    // joint.
    EXPECT_FALSE(trailer->Rigidbody->IsKinematic());
}

TEST_F(PlayerVehicleSpawnerTest, ASelectionChangeSwapsTheVehicleAndTheTrailer) {
    MakeSpawner(true);
    runtime->RunFor(0.3f);
    ASSERT_EQ(SpawnedName(), "Red");
    // Ref is used instead of a raw pointer because it turns false once its object is destroyed, so
    // the old instances can still be tested after the swap.
    Ref<PlayerVehicleController> old = spawner->SpawnedVehicle();
    Ref<PlayerTrailerController> oldTrailer = spawner->SpawnedTrailer();
    garage->SelectVehicle(1);
    EXPECT_EQ(spawner->SpawnedVehicle(), nullptr) << "no player vehicle until the new one is there";
    runtime->RunFor(0.3f);
    EXPECT_FALSE(old);
    EXPECT_FALSE(oldTrailer);
    EXPECT_EQ(SpawnedName(), "Blue");
    EXPECT_EQ(Vehicles(), 1u);
    EXPECT_EQ(Trailers(), 1u);

    garage->SelectVehicle(1);
    Step();
    EXPECT_EQ(SpawnedName(), "Blue") << "selecting the current vehicle spawns nothing";
}

// One moment at which the selection changes during a spawn, described by what is held back and how
// long the spawn has been running.
struct ChangeCase {
    const char* name;
    bool holdVehicle; // the first vehicle's instantiation held until the changes
    float delay;      // seconds into the first spawn
    bool holdTrailer; // then the first trailer's instantiation held until the changes
};

class SpawnerChangeTest : public PlayerVehicleSpawnerTest, public ::testing::WithParamInterface<ChangeCase> {};

// Whatever was under way when the selection changed must be dropped or replaced: a late result of
// the first spawn would show up as a second vehicle or trailer in the counts.
TEST_P(SpawnerChangeTest, TwoSelectionChangesDuringASpawnEndWithOneVehicleAndOneTrailer) {
    const auto& c = GetParam();
    // Holding has to be switched on before the spawner exists, or the first instantiation could
    // complete unheld.
    AssetSystem::SetHoldOperations(c.holdVehicle);
    MakeSpawner(true);
    Step();
    runtime->RunFor(c.delay);
    if (c.holdTrailer) {
        // The spawn is 0.05 s in, so the trailer's wait is still running. Another 0.1 s carries it
        // past the 0.1 s mark, and the trailer is then requested but held, which the two
        // assertions confirm.
        AssetSystem::SetHoldOperations(true);
        runtime->RunFor(0.1f);
        ASSERT_NE(spawner->SpawnedVehicle(), nullptr);
        ASSERT_EQ(spawner->SpawnedTrailer(), nullptr);
    }
    garage->SelectVehicle(1);
    garage->SelectTrailer(1);
    for (int i = 0; i < 30; ++i) {
        // Completing once would not be enough: the new trailer is requested only some frames after
        // the new vehicle has arrived, and in the held cases that request is held again.
        AssetSystem::CompleteHeld();
        Step();
    }
    EXPECT_EQ(Vehicles(), 1u);
    EXPECT_EQ(Trailers(), 1u);
    EXPECT_EQ(SpawnedName(), "Blue");
    ASSERT_NE(spawner->SpawnedTrailer(), nullptr);
    // With both trailers built from one template, the joint is what shows that the remaining
    // trailer belongs to the new vehicle and not to the replaced one.
    EXPECT_EQ(spawner->SpawnedTrailer()->Joint->ConnectedBody(), spawner->SpawnedVehicle()->Rigidbody.Get());
    AssetSystem::SetHoldOperations(false);
}

// The 0.05 s delay lies halfway through the 0.1 s trailer wait, so the vehicle is present and the
// trailer is not. In the first case the vehicle itself is still held.
INSTANTIATE_TEST_SUITE_P(Moments, SpawnerChangeTest,
                         ::testing::Values(ChangeCase{"WhileTheVehicleIsOnItsWay", true, 0.f, false},
                                           ChangeCase{"WhileTheTrailerWaits", false, 0.05f, false},
                                           ChangeCase{"WhileTheTrailerIsOnItsWay", false, 0.05f, true}),
                         TestSupport::CaseName());

TEST_F(PlayerVehicleSpawnerTest, AFailedInstantiationLeavesNoVehicleAndNoTrailer) {
    // The failure has to be armed before the spawner is made, because it applies to the next
    // instantiation of that address.
    AssetSystem::FailNext("spawner-test/red");
    MakeSpawner(true);
    // Half a second is well past the trailer's 0.1 s wait, so a trailer spawned without a vehicle
    // would have appeared by now.
    runtime->RunFor(0.5f);
    EXPECT_EQ(GameManager::PlayerVehicle(), nullptr);
    EXPECT_EQ(Vehicles(), 0u);
    EXPECT_EQ(Trailers(), 0u);

    // Capturing starts after the first failure, so the error found below must come from selecting
    // the unregistered entry.
    Log::Capture log;
    garage->SelectVehicle(2);
    runtime->RunFor(0.5f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "spawner-test/missing"));
    EXPECT_EQ(Vehicles(), 0u);
    EXPECT_EQ(Trailers(), 0u);
}

TEST_F(PlayerVehicleSpawnerTest, DestroyingTheSpawnerGivesItsInstancesBack) {
    MakeSpawner(false);
    runtime->RunFor(0.2f);
    ASSERT_EQ(Vehicles(), 1u);
    // Only the spawner's object is destroyed; the vehicle is a separate instance and must
    // disappear as a consequence.
    Object::Destroy(spawner->GetSceneObject());
    Step();
    EXPECT_EQ(Vehicles(), 0u);
}

TEST_F(PlayerVehicleSpawnerTest, AStartPointWaitsForThePlayerVehicleAndThenPlacesIt) {
    auto* point = Make("Start");
    point->GetTransform()->SetPosition({-5.f, 1.f, 7.f});
    point->GetTransform()->SetEulerAngles({0.f, 180.f, 0.f});
    point->AddComponent<PlayerVehicleStartPoint>();
    auto* late = Make("LateStart");
    late->GetTransform()->SetPosition({30.f, 1.f, 30.f});
    // Deactivated before the component is added, so this start point cannot act until it is
    // switched on at the end.
    late->SetActive(false);
    late->AddComponent<PlayerVehicleStartPoint>();
    // These frames run with neither a GameManager nor a vehicle, and the start point must simply
    // keep waiting.
    Frames(3);
    AssetSystem::SetHoldOperations(true);
    MakeSpawner(false);
    // Now the GameManager exists but the vehicle is held, which is a second kind of waiting for
    // the start point.
    Frames(5);
    EXPECT_EQ(GameManager::PlayerVehicle(), nullptr);
    AssetSystem::CompleteHeld();
    AssetSystem::SetHoldOperations(false);
    Frames(2);
    auto* vehicle = GameManager::PlayerVehicle();
    ASSERT_NE(vehicle, nullptr);
    EXPECT_TRUE((vehicle->GetTransform()->Position() - Vector3(-5.f, 1.f, 7.f)).Magnitude() < 1e-3f);
    // 180 and -180 degrees are the same heading, so the sign is dropped before comparing.
    EXPECT_NEAR(std::abs(vehicle->GetTransform()->EulerAngles().y), 180.f, 1e-2f);

    late->SetActive(true);
    Frames(2);
    EXPECT_TRUE((vehicle->GetTransform()->Position() - Vector3(30.f, 1.f, 30.f)).Magnitude() < 1e-3f)
        << "an inactive start point acts once activated";
}

} // namespace
