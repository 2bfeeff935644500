/*
 * Loads the road mission through its loader in a running engine and checks the live scene objects
 * against the constants of RoadMission. The asset is checked first, then the loaded root, its
 * gates and its reward, because the later checks need objects that exist only after loading.
 * Teardown drops the runtime.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "NorvixGames/CurrencySystem/GameCurrencySettings.h"
#include "NorvixGames/MissionSystem/Mission.h"
#include "NorvixGames/MissionSystem/MissionBehaviour.h"
#include "NorvixGames/MissionSystem/MissionExtensions.h"
#include "NorvixGames/MissionSystem/MissionLoader.h"
#include "NorvixGames/MissionSystem/MissionRewards.h"
#include "Project/Scripts/InteractionAreas/PlayerVehicleAreaEvent.h"
#include "TestSupport/RuntimeTest.h"
#include "content/Map/MapRoad.h"
#include "content/Missions/RoadMission.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"

namespace {

using namespace NorvixGames::MissionSystem;
using Content::MapRoad;
using Content::RoadMission;

class MissionContentTest : public TestSupport::RuntimeTest {
protected:
    void TearDown() override { runtime.reset(); }
};

TEST_F(MissionContentTest, TheRoadMissionLoadsByAddressWithThreeCheckpointsOnTheRoadAndACreditReward) {
    Mission* mission = RoadMission::Asset();
    EXPECT_EQ(mission, RoadMission::Asset());
    EXPECT_EQ(mission->MissionID, RoadMission::MissionID) << "the save key never changes between runs";
    EXPECT_TRUE(Engine::AssetSystem::HasScene(mission->Scene.address));

    MissionLoader& loader = MissionExtensions::GetLoader(mission);
    loader.Load();
    // Loading is waited for frame by frame, up to 2 seconds. The ASSERT ends the test on a
    // timeout, since the root looked up next would be missing.
    ASSERT_TRUE(runtime->RunUntil([&] { return loader.IsLoaded(); }, 2.f));
    auto* root = Engine::SceneObject::FindObjectOfType<MissionBehaviour>();
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->IsPlaying());
    ASSERT_EQ(root->SubmissionCount(), RoadMission::CheckpointCount);
    for (auto& step : root->submissions) {
        auto* gate = step->GetSceneObject();
        ASSERT_NE(gate->GetComponent<Project::PlayerVehicleAreaEvent>(), nullptr) << gate->Name();
        EXPECT_TRUE(gate->GetComponent<Engine::BoxCollider>()->IsTrigger()) << gate->Name();
        Engine::Vector3 at = gate->GetTransform()->Position();
        // Starts far above a real distance, so an empty centreline fails the check below.
        float nearest = 1e9f;
        // Height is left out by zeroing y. A gate at (3, 5, 4) beside a point at (0, 0, 0)
        // measures 5, whatever its y.
        for (const auto& c : MapRoad::Centerline()) nearest = std::min(nearest, Engine::Vector3(at.x - c.x, 0.f, at.z - c.z).Magnitude());
        EXPECT_LT(nearest, MapRoad::WaypointSpacing) << gate->Name() << " stands on the road";
    }
    auto* rewards = root->GetSceneObject()->GetComponent<MissionRewards>();
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(rewards->GetRewardAmount(NorvixGames::CurrencySystem::GameCurrencyRef("credit")), RoadMission::CreditReward);
}

} // namespace
