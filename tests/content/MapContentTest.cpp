/*
 * Checks the map's road data and the car template. The road tests work on plain points: the
 * spacing of the centreline, the lanes beside it and the room left for the parked car. The
 * template tests build a car in an empty runtime and check its parts, how it comes to rest and
 * what the interaction ray would meet on it. They hold Awake back while building, so that
 * components wake only once the whole car stands.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Project/Scripts/Interaction/Interactable.h"
#include "Project/Scripts/Interaction/InteractionCollider.h"
#include "Project/Scripts/Vehicles/DriveSystem/VehicleExitPoint.h"
#include "Project/Scripts/Vehicles/Managers/VehicleCameraManager.h"
#include "Project/Scripts/Vehicles/PlayerVehicleController.h"
#include "Project/Scripts/Vehicles/VehicleParts/VehicleDoor.h"
#include "Project/Scripts/Vehicles/VehicleParts/VehicleDriverSeat.h"
#include "Project/Scripts/Vehicles/VehicleParts/VehicleLightModule.h"
#include "Project/Scripts/Vehicles/VehicleParts/VehicleWiperModule.h"
#include "TestSupport/RuntimeTest.h"
#include "content/Map/MapRoad.h"
#include "content/Scenes/MapScene.h"
#include "content/Vehicles/CarTemplate.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/vehicles/VehicleController.h"

namespace {

using Content::MapRoad;

TEST(MapRoadTest, TheLanesCloseTheLoopWithEvenSpacingBesideTheCentreline) {
    const auto& center = MapRoad::Centerline();
    ASSERT_GT(center.size(), 60u);
    for (size_t i = 0; i < center.size(); ++i) {
        // The index wraps, so the gap from the last point back to the first is checked too, which
        // is what closes the loop.
        float gap = (center[(i + 1) % center.size()] - center[i]).Magnitude();
        EXPECT_NEAR(gap, MapRoad::WaypointSpacing, 0.6f) << "after point " << i;
    }
    ASSERT_EQ(MapRoad::Lanes().size(), 2u);
    for (const auto& lane : MapRoad::Lanes()) {
        // One waypoint for each centre point, in each lane.
        ASSERT_EQ(lane.waypoints.size(), center.size()) << lane.name;
        for (const auto& point : lane.waypoints) {
            float nearest = 1e9f;
            for (const auto& c : center) nearest = std::min(nearest, (point - c).Magnitude());
            // Measured to the nearest centre point, not to the line between points, hence the
            // tolerance. The sign of the offset only picks the side, so its size is compared.
            EXPECT_NEAR(nearest, std::abs(lane.offset), 0.3f) << lane.name;
            EXPECT_LT(std::abs(lane.offset), MapRoad::RoadWidth / 2.f);
        }
    }
    // The two directions run opposite ways.
    const auto& outer = MapRoad::Lanes()[0].waypoints;
    const auto& inner = MapRoad::Lanes()[1].waypoints;
    // One lane sets off towards larger x and the other towards smaller x, which the first two
    // points are enough to show.
    EXPECT_GT(outer[1].x, outer[0].x);
    EXPECT_LT(inner[1].x, inner[0].x);
}

TEST(MapRoadTest, ThePlayersCarIsParkedClearOfEveryTrafficLane) {
    // The car's own height is dropped, so it does not pass for clearance.
    const Engine::Vector3 car(Content::MapScene::CarPosition.x, 0.f, Content::MapScene::CarPosition.z);
    for (const auto& lane : MapRoad::Lanes()) {
        const auto& points = lane.waypoints;
        for (size_t i = 0; i < points.size(); ++i) {
            const Engine::Vector3 a = points[i], ab = points[(i + 1) % points.size()] - a;
            // Two points in the same place make no segment, and the next line would divide by
            // zero.
            if (ab.SqrMagnitude() < 1e-6f) continue;
            // Finds the nearest place on the segment. From (0,0,0) to (10,0,0), a car at (4,0,3)
            // gives t = 0.4 and a distance of 3; at (-4,0,3) t is held at 0 and the distance is 5.
            const float t = std::clamp(Engine::Vector3::Dot(car - a, ab) / ab.SqrMagnitude(), 0.f, 1.f);
            // Half a lane, half a car's width and a margin.
            EXPECT_GT((car - (a + ab * t)).Magnitude(), MapRoad::LaneWidth / 2.f + 1.5f) << lane.name << " at " << i;
        }
    }
}

class CarTemplateTest : public TestSupport::RuntimeTest {};

TEST_F(CarTemplateTest, TheCarGathersEveryModuleOfTheKit) {
    runtime->SuspendAwakeForTest();
    auto* car = Content::CarTemplate::Build("Car", {0.f, 1.f, 0.f}, 90.f);
    runtime->ResumeAwakeForTest();
    EXPECT_TRUE(car->VehicleController);
    EXPECT_EQ(car->VehicleController->Wheels().size(), 4u);
    EXPECT_EQ(car->Doors.size(), 2u);
    EXPECT_TRUE(car->LightModule);
    EXPECT_FALSE(car->LightModule->headLight.empty());
    EXPECT_TRUE(car->WiperModule);
    // Asserted, not just expected, because the next line reads through it.
    ASSERT_TRUE(car->DriverSeat);
    EXPECT_TRUE(car->DriverSeat->SitPoint);
    ASSERT_TRUE(car->CameraManager);
    EXPECT_EQ(car->CameraManager->cameras.size(), 2u);
    ASSERT_TRUE(car->ExitPoints);
    EXPECT_EQ(car->ExitPoints->exitPoints.size(), 2u);
    // Cameras stay off until someone drives.
    EXPECT_FALSE(car->CameraManager->GetSceneObject()->ActiveSelf());
}

TEST_F(CarTemplateTest, AParkedCarSettlesOnItsWheelsWithItsDoorsShut) {
    runtime->SuspendAwakeForTest();
    auto* ground = Make("Ground");
    // The box is 1 high with its centre at -0.5, so the ground's surface lies at 0.
    ground->GetTransform()->SetPosition({0.f, -0.5f, 0.f});
    ground->AddComponent<Engine::BoxCollider>()->SetSize({50.f, 1.f, 50.f});
    auto* car = Content::CarTemplate::Build("Car", {0.f, 0.6f, 0.f});
    runtime->ResumeAwakeForTest();
    Frames(180);
    auto* root = car->GetTransform();
    EXPECT_NEAR(root->Position().x, 0.f, 0.1f);
    EXPECT_NEAR(root->Position().z, 0.f, 0.1f);
    // The lower bound catches a car that sank through the ground, the upper one a car that never
    // dropped from its 0.6.
    EXPECT_GT(root->Position().y, -0.2f);
    EXPECT_LT(root->Position().y, 0.6f);
    // 0.99 allows a tilt of about 8 degrees.
    EXPECT_GT(root->Up().y, 0.99f);
    for (auto& door : car->Doors) EXPECT_EQ(door->State(), NorvixGames::Vehicle::VehicleDoor::DoorStates::Closed);
    // The ground must not count as an obstacle, or nobody could ever get out.
    Engine::Transform* exit = nullptr;
    EXPECT_TRUE(car->ExitPoints->TryGetAvailableExitPoint(exit));
}

TEST_F(CarTemplateTest, TheRayFindsGettingOnOnTheOutsideAndGettingOffOnTheDashboard) {
    using Input = Project::Constants::Input;
    runtime->SuspendAwakeForTest();
    auto* car = Content::CarTemplate::Build("Car", {0.f, 1.f, 0.f});
    runtime->ResumeAwakeForTest();
    // Follows a child's marker to the interactable it stands for; a missing child or marker gives
    // null.
    auto source = [&](const char* path) -> Project::Interactable* {
        auto* object = car->GetSceneObject()->FindChild(path);
        auto* marker = object ? object->GetComponent<Project::InteractionCollider>() : nullptr;
        return marker ? marker->Source() : nullptr;
    };
    // Lists the commands' inputs in their own order, which matters below, where front() is the
    // first one offered; null gives an empty list.
    auto inputs = [](Project::Interactable* interactable) {
        std::vector<Input> out;
        if (interactable)
            for (auto* command : interactable->Commands()) out.push_back(command->CommandInputName());
        return out;
    };
    auto* driverDoor = source(Content::CarTemplate::DriverDoorName);
    ASSERT_NE(driverDoor, nullptr);
    // Dashboard and driver's door lead to the same interactable, so what is offered at one is
    // offered at the other.
    EXPECT_EQ(source("Dashboard"), driverDoor);
    EXPECT_EQ(inputs(driverDoor).front(), Input::VehicleGetOff);
    EXPECT_EQ(inputs(source("DoorRight")).front(), Input::VehicleDoorToggle);
    // Compares the whole list: getting on must be the only command on the car's body, as on the
    // seat.
    EXPECT_EQ(inputs(car->GetSceneObject()->GetComponent<Project::Interactable>()), std::vector<Input>{Input::VehicleGetOn});
    EXPECT_EQ(inputs(source("DriverSeat")), std::vector<Input>{Input::VehicleGetOn});
}

} // namespace
