/*
 * Follows the garage's catalogue from its entries to the cars and trailers that stand in the
 * scene. The first two tests instantiate the templates directly and compare the parts and figures
 * of the results. The others load the map, let its spawner place the selected car and trailer, and
 * reach them through the managers or a scene search. Spawning, physics and limb placement take run
 * time, so each change is followed by a step or a short run before anything is read. Input axes
 * and the driver hands setting are reached through static calls, so the tests put them back after
 * use.
 */
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "Project/Scripts/Managers/GameManager.h"
#include "Project/Scripts/Player/PlayerController.h"
#include "Project/Scripts/Managers/TrafficManager.h"
#include "Project/Scripts/Scriptables/VehicleGarageData.h"
#include "Project/Scripts/Vehicles/Customization/VehicleCustomizationModule.h"
#include "Project/Scripts/Vehicles/Managers/VehicleCameraManager.h"
#include "Project/Scripts/Vehicles/Managers/VehicleDriverHandsManager.h"
#include "Project/Scripts/Vehicles/PlayerTrailerController.h"
#include "Project/Scripts/Vehicles/PlayerVehicleController.h"
#include "Project/Scripts/Vehicles/PlayerVehicleOvertakeDetector.h"
#include "Project/Scripts/Vehicles/PlayerVehicleSpawner.h"
#include "Project/Scripts/Vehicles/VehicleStatisticsModule.h"
#include "TestSupport/RuntimeTest.h"
#include "content/Scenes/MapScene.h"
#include "content/Vehicles/DriverAvatar.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/TouchInput.h"
#include "engine/packages/RoadTraffic.h"
#include "engine/packages/BipedIK.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/vehicles/VehicleController.h"

using namespace Engine;
using namespace Project;

namespace {

class GarageContentTest : public TestSupport::RuntimeTest {};

TEST_F(GarageContentTest, EveryCatalogueEntryInstantiatesWhatItsKindNeedsUnderItsOwnIdentifier) {
    auto* garage = VehicleGarageData::Instance();
    ASSERT_NE(garage, nullptr);
    ASSERT_GE(garage->Vehicles().size(), 2u);
    ASSERT_GE(garage->Trailers().size(), 1u);
    // Handles are stored in catalogue order, so index i below names the same entry in both lists.
    std::vector<AssetHandle<Ref<SceneObject>>> vehicles, trailers;
    float x = 0.f;
    // The x position grows inside the call: the first car stands at 10, the second at 20. The
    // trailers carry on from the last car, so nothing is created inside something else.
    for (const auto& v : garage->Vehicles()) vehicles.push_back(v.Template.InstantiateAsync({x += 10.f, 1.f, 0.f}, Quaternion::Identity()));
    for (const auto& t : garage->Trailers()) trailers.push_back(t.Template.InstantiateAsync({x += 10.f, 1.f, 0.f}, Quaternion::Identity()));
    // The requests are only started above; this step lets them finish before their results are
    // read.
    Step();
    for (size_t i = 0; i < vehicles.size(); ++i) {
        ASSERT_TRUE(vehicles[i].Succeeded()) << garage->Vehicles()[i].Identifier;
        auto* car = vehicles[i].Result()->GetComponent<PlayerVehicleController>();
        ASSERT_NE(car, nullptr);
        ASSERT_TRUE(car->CustomizationModule);
        // Catches a template filed under the wrong entry, which would still instantiate and have
        // all its parts.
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
        // A loose trailer is held in place by being kinematic; the hitching test below expects
        // this to be off once it is coupled.
        EXPECT_TRUE(trailer->Rigidbody->IsKinematic()) << "until hitched";
    }
    // The test buys nothing beforehand, so the first entry has to count as owned from the start.
    EXPECT_TRUE(garage->Vehicles()[0].IsPurchased()) << "the default vehicle is free";
}

// Puts one figure from each car into a set, which drops duplicates. A set as large as the
// catalogue therefore proves that no two cars share that figure; with five cars, two of equal mass
// would leave four masses and fail.
TEST_F(GarageContentTest, TheCatalogueCarsDifferInPriceLookAndHandling) {
    auto* garage = VehicleGarageData::Instance();
    ASSERT_GE(garage->Vehicles().size(), 5u);
    EXPECT_GE(garage->Trailers().size(), 2u);
    std::set<int> prices;
    std::set<float> masses, forces, gearing, grip, springs;
    std::set<std::tuple<float, float, float>> paints;
    std::set<size_t> shapes;
    float x = 0.f;
    for (const auto& entry : garage->Vehicles()) {
        SCOPED_TRACE(entry.Identifier);
        prices.insert(entry.Price);
        auto handle = entry.Template.InstantiateAsync({x += 10.f, 1.f, 0.f}, Quaternion::Identity());
        // The template is ready only after a step, and each car is measured before the next one is
        // requested.
        Step();
        ASSERT_TRUE(handle.Succeeded());
        auto* car = handle.Result()->GetComponent<PlayerVehicleController>();
        const auto& tuning = car->VehicleController->Tuning();
        masses.insert(car->Rigidbody->Mass());
        forces.insert(tuning.maxDriveForce);
        gearing.insert(tuning.finalDrive);
        grip.insert(tuning.tireFriction);
        // One wheel stands for the car: the spring of the first wheel collider found is compared.
        springs.insert(car->GetComponentInChildren<WheelCollider>(true)->Spring());
        const Color paint = car->GetTransform()->Find("Body")->GetSceneObject()->GetComponent<MeshRenderer>()->GetSharedMaterial()->GetColor();
        // Alpha is left out, so two cars that differ in nothing but transparency count as the same
        // paint.
        paints.insert({paint.r, paint.g, paint.b});
        // The number of mesh renderers serves as a rough measure of shape.
        shapes.insert(car->GetComponentsInChildren<MeshRenderer>(true).size());
    }
    const size_t n = garage->Vehicles().size();
    EXPECT_EQ(prices.size(), n);
    EXPECT_EQ(masses.size(), n);
    EXPECT_EQ(forces.size(), n);
    EXPECT_EQ(gearing.size(), n);
    EXPECT_EQ(grip.size(), n);
    EXPECT_EQ(springs.size(), n);
    EXPECT_EQ(paints.size(), n);
    // One repeat is allowed: among five cars, counts of 8, 9, 9, 11 and 12 give four different
    // values and pass, while a further repeat fails.
    EXPECT_GE(shapes.size(), n - 1) << "most cars carry parts of their own";
}

TEST_F(GarageContentTest, TheMapSpawnsTheSelectedCarWhereItIsParkedAndRunsItsTraffic) {
    SceneManager::LoadScene(Content::MapScene::Name);
    runtime->RunFor(0.5f);
    auto* car = GameManager::PlayerVehicle();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->CustomizationModule->VehicleIdentifier, "vehicle_hatchback");
    EXPECT_LT((car->GetTransform()->Position() - Content::MapScene::CarPosition).Magnitude(), 1.f);
    auto* traffic = TrafficManager::Instance()->TrafficComponent();
    // The pool holds twice the number of cars meant to drive. After another second exactly half of
    // them are on the road, and the rest are in reserve.
    EXPECT_EQ(traffic->VehicleCount(), 2 * Content::MapScene::TrafficCount);
    runtime->RunFor(1.f);
    EXPECT_EQ(traffic->VehiclesOnRoad(), Content::MapScene::TrafficCount);

    auto* garage = VehicleGarageData::Instance();
    // The map is already running here, so the selection itself has to make the spawner exchange
    // the car, without a reload.
    garage->SelectVehicle(garage->FindVehicle("vehicle_coupe"));
    runtime->RunFor(0.5f);
    // Fetched again because the exchange puts a new object in place of the old one.
    car = GameManager::PlayerVehicle();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->CustomizationModule->VehicleIdentifier, "vehicle_coupe");
    // Shows that the hatchback was removed and not just left standing beside the coupe.
    EXPECT_EQ(SceneObject::FindObjectsOfType<PlayerVehicleController>().size(), 1u);
}

TEST_F(GarageContentTest, OnTheMapNoTrailerComesHitchedUntilThePlayerChoosesOne) {
    SceneManager::LoadScene(Content::MapScene::Name);
    runtime->RunFor(2.f);
    auto* spawner = SceneObject::FindObjectOfType<PlayerVehicleSpawner>();
    ASSERT_NE(spawner, nullptr);
    // With the car present the spawner has done its work, so a missing trailer means that none was
    // chosen and not that spawning is still to come.
    ASSERT_NE(GameManager::PlayerVehicle(), nullptr);
    EXPECT_EQ(spawner->SpawnedTrailer(), nullptr);
    EXPECT_TRUE(SceneObject::FindObjectsOfType<PlayerTrailerController>().empty());
}

TEST_F(GarageContentTest, OnTheMapTheChosenTrailerStandsHitchedBehindTheCarAndFollowsIt) {
    auto* garage = VehicleGarageData::Instance();
    // Ownership, selection and saving all come before the scene loads, so the choice is in place
    // when the spawner starts.
    garage->FindTrailer("trailer_box")->SetIsPurchased(true);
    garage->SelectTrailer(garage->FindTrailer("trailer_box"));
    garage->SaveTrailer();
    SceneManager::LoadScene(Content::MapScene::Name);
    runtime->RunFor(2.5f);
    auto* spawner = SceneObject::FindObjectOfType<PlayerVehicleSpawner>();
    ASSERT_NE(spawner, nullptr);
    auto* trailer = spawner->SpawnedTrailer();
    ASSERT_NE(trailer, nullptr);
    EXPECT_EQ(trailer->GetSceneObject()->Name(), "BoxTrailer");
    auto* car = GameManager::PlayerVehicle();
    auto* hitch = car->TrailerAttachPoint.Get();
    auto* t = trailer->GetTransform();
    // Hitching has to release the trailer to the physics, or it couldn't be towed.
    EXPECT_FALSE(trailer->Rigidbody->IsKinematic());
    // The trailer's own origin is its coupling point, so its distance from the car's attach point
    // measures how well the joint holds.
    EXPECT_LT(Vector3::Distance(t->Position(), hitch->Position()), 0.3f);
    // A dot product of 0.95 allows an angle of about 18 degrees between the two directions.
    EXPECT_GT(Vector3::Dot(t->Forward(), car->GetTransform()->Forward()), 0.95f) << "straight behind the car";
    const Vector3 parked = car->GetTransform()->Position();
    runtime->RunFor(3.f);
    // A trailer that pushes or pulls on its joint at rest would make the pair creep, and three
    // seconds are enough to show it.
    EXPECT_LT(Vector3::Distance(car->GetTransform()->Position(), parked), 0.05f) << "a parked car and trailer stand still";

    car->ForceSetDriver(GameManager::Player());
    // The axis keeps its value until it is set again, so the car goes on accelerating through the
    // straight run and the bend.
    TouchInput::SetAxis("Vertical", 1.f);
    runtime->RunFor(3.f);
    EXPECT_GT(Vector3::Distance(car->GetTransform()->Position(), parked), 5.f);
    EXPECT_LT(Vector3::Distance(t->Position(), hitch->Position()), 0.3f) << "the trailer follows";
    TouchInput::SetAxis("Horizontal", 1.f);
    runtime->RunFor(2.f);
    // Both axes are released before the checks, so a failing expectation can't leave them held.
    TouchInput::SetAxis("Horizontal", 0.f);
    TouchInput::SetAxis("Vertical", 0.f);
    EXPECT_LT(Vector3::Distance(t->Position(), hitch->Position()), 0.3f) << "round a bend too";
    // 0.999 is an angle of about 2.6 degrees; a trailer fixed rigidly to the car would stay closer
    // to 1.
    EXPECT_LT(Vector3::Dot(t->Forward(), car->GetTransform()->Forward()), 0.999f) << "swinging on its hitch";
}

TEST_F(GarageContentTest, ACatalogueCarsDriverHoldsTheWheelAndThePedalsAndShowsFromInsideWithDriverHandsOn) {
    SceneManager::LoadScene(Content::MapScene::Name);
    runtime->RunFor(0.5f);
    auto* car = GameManager::PlayerVehicle();
    ASSERT_NE(car, nullptr);
    auto* avatar = car->GetTransform()->Find(Content::DriverAvatar::Name);
    ASSERT_NE(avatar, nullptr);
    auto* rig = avatar->GetSceneObject()->GetComponent<BipedIK>();
    ASSERT_NE(rig, nullptr);
    auto* skin = avatar->GetSceneObject()->GetComponentInChildren<MeshRenderer>(true);
    car->ForceSetDriver(GameManager::Player());
    // Camera 1 has to be the interior one, as the assertion below confirms; the driver is drawn
    // only from there.
    car->CameraManager->SelectCamera(1);
    runtime->RunFor(0.5f);
    ASSERT_TRUE(car->CameraManager->IsInteriorCameraActive());
    EXPECT_TRUE(skin->Enabled());

    // Takes a hand or foot as placed if the end of its limb lies within 0.03 of the target, which
    // shows that the solver really reached it and not merely that a target was set.
    auto near = [](BipedIK::Effector effector, BipedIK* ik, const Vector3& point) {
        return Vector3::Distance(ik->Limb(effector).end->Position(), point) < 0.03f;
    };
    auto* cockpit = car->GetTransform()->Find("Cockpit");
    EXPECT_TRUE(near(BipedIK::Effector::LeftHand, rig, cockpit->Find("LeftHandIdle")->Position())) << "on the wheel";
    EXPECT_TRUE(near(BipedIK::Effector::RightHand, rig, cockpit->Find("RightHandIdle")->Position())) << "on the wheel";
    // With no input given, the right foot already rests on the throttle while the left one has a
    // resting point of its own.
    EXPECT_TRUE(near(BipedIK::Effector::RightFoot, rig, cockpit->Find("ThrottlePedal")->Position())) << "on the throttle";
    EXPECT_TRUE(near(BipedIK::Effector::LeftFoot, rig, cockpit->Find("LeftFootIdle")->Position()));

    // Steering, the left hand goes to the top of the rim and turns with it.
    TouchInput::SetAxis("Horizontal", -1.f);
    // The hand travels to its new hold over several frames, so it isn't checked at once.
    runtime->RunFor(0.5f);
    EXPECT_TRUE(near(BipedIK::Effector::LeftHand, rig, cockpit->Find("SteeringWheel/LeftHandSteering")->Position()));
    // Rules out that the idle and steering holds lie so close together that a hand which never
    // moved would pass the check above.
    EXPECT_GT(Vector3::Distance(rig->Limb(BipedIK::Effector::LeftHand).end->Position(), cockpit->Find("LeftHandIdle")->Position()), 0.1f);
    TouchInput::SetAxis("Horizontal", 0.f);
    // The camera stays inside, so this setting alone has to hide the driver. It is switched back
    // on below, both to see him return and to leave it as it was.
    Project::Vehicles::VehicleDriverHandsManager::SetDriverHands(false);
    Step();
    EXPECT_FALSE(skin->Enabled()) << "the Driver hands switch takes the driver away";
    Project::Vehicles::VehicleDriverHandsManager::SetDriverHands(true);
    Step();
    EXPECT_TRUE(skin->Enabled());
    car->CameraManager->SelectCamera(0);
    Step();
    // The hands setting is on again here, so only the change to the outside camera can have hidden
    // him.
    EXPECT_FALSE(skin->Enabled()) << "seen only from inside";
}

} // namespace
