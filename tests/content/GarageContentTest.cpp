#include <gtest/gtest.h>

#include "Project/Scripts/Managers/GameManager.h"
#include "Project/Scripts/Managers/TrafficManager.h"
#include "Project/Scripts/Scriptables/VehicleGarageData.h"
#include "Project/Scripts/Vehicles/Customization/VehicleCustomizationModule.h"
#include "Project/Scripts/Vehicles/PlayerTrailerController.h"
#include "Project/Scripts/Vehicles/PlayerVehicleController.h"
#include "Project/Scripts/Vehicles/PlayerVehicleOvertakeDetector.h"
#include "Project/Scripts/Vehicles/VehicleStatisticsModule.h"
#include "TestSupport/RuntimeTest.h"
#include "content/Scenes/MapScene.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/packages/RoadTraffic.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"

using namespace Engine;
using namespace Project;

namespace {

class GarageContentTest : public TestSupport::RuntimeTest {};

TEST_F(GarageContentTest, EveryCatalogueEntryInstantiatesWhatItsKindNeedsUnderItsOwnIdentifier) {
    auto* garage = VehicleGarageData::Instance();
    ASSERT_NE(garage, nullptr);
    ASSERT_GE(garage->Vehicles().size(), 2u);
    ASSERT_GE(garage->Trailers().size(), 1u);
    std::vector<AssetHandle<Ref<SceneObject>>> vehicles, trailers;
    float x = 0.f;
    for (const auto& v : garage->Vehicles()) vehicles.push_back(v.Template.InstantiateAsync({x += 10.f, 1.f, 0.f}, Quaternion::Identity()));
    for (const auto& t : garage->Trailers()) trailers.push_back(t.Template.InstantiateAsync({x += 10.f, 1.f, 0.f}, Quaternion::Identity()));
    Step();
    for (size_t i = 0; i < vehicles.size(); ++i) {
        ASSERT_TRUE(vehicles[i].Succeeded()) << garage->Vehicles()[i].Identifier;
        auto* car = vehicles[i].Result()->GetComponent<PlayerVehicleController>();
        ASSERT_NE(car, nullptr);
        ASSERT_TRUE(car->CustomizationModule);
        EXPECT_EQ(car->CustomizationModule->VehicleIdentifier, garage->Vehicles()[i].Identifier);
        ASSERT_TRUE(car->StatisticsModule);
        EXPECT_TRUE(car->StatisticsModule->leftOvertakeDetector);
        EXPECT_TRUE(car->StatisticsModule->rightOvertakeDetector);
        EXPECT_TRUE(car->TrailerAttachPoint);
    }
    for (size_t i = 0; i < trailers.size(); ++i) {
        ASSERT_TRUE(trailers[i].Succeeded()) << garage->Trailers()[i].Identifier;
        auto* trailer = trailers[i].Result()->GetComponent<PlayerTrailerController>();
        ASSERT_NE(trailer, nullptr);
        EXPECT_TRUE(trailer->Joint);
        EXPECT_TRUE(trailer->Rigidbody->IsKinematic()) << "until hitched";
    }
    EXPECT_TRUE(garage->Vehicles()[0].IsPurchased()) << "the default vehicle is free";
}

TEST_F(GarageContentTest, TheMapSpawnsTheSelectedCarWhereItIsParkedAndRunsItsTraffic) {
    SceneManager::LoadScene(Content::MapScene::Name);
    runtime->RunFor(0.5f);
    auto* car = GameManager::PlayerVehicle();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->CustomizationModule->VehicleIdentifier, "vehicle_hatchback");
    EXPECT_LT((car->GetTransform()->Position() - Content::MapScene::CarPosition).Magnitude(), 1.f);
    auto* traffic = TrafficManager::Instance()->TrafficComponent();
    EXPECT_EQ(traffic->VehicleCount(), 2 * Content::MapScene::TrafficCount);
    runtime->RunFor(1.f);
    EXPECT_EQ(traffic->VehiclesOnRoad(), Content::MapScene::TrafficCount);

    VehicleGarageData::Instance()->SelectVehicle(1);
    runtime->RunFor(0.5f);
    car = GameManager::PlayerVehicle();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->CustomizationModule->VehicleIdentifier, "vehicle_coupe");
    EXPECT_EQ(SceneObject::FindObjectsOfType<PlayerVehicleController>().size(), 1u);
}

} // namespace
