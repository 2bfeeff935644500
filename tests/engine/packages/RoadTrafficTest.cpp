/*
 * Runs pooled traffic cars with real wheels and bodies round circular lanes and checks how they
 * spawn, follow the lane, brake, pass and share a bend. The helpers build the car template, the
 * lanes and a parked car. The fixture sets a flat ground, a player and a pool of six, and each
 * test then asks for a number of active cars and steps the runtime so that they come onto the
 * road. Most checks allow a tolerance or a time limit, because the outcome comes from simulated
 * driving.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "TestSupport/RuntimeTest.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/packages/RoadTraffic.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/vehicles/VehicleController.h"

using namespace Engine;

namespace {

// A 1,100 kg box on four wheels.
void CarBody(SceneObject* car) {
    // Shared by the traffic template and the parked car, so both are 4 m long and the gap between
    // bumpers can be worked out from their centres. The wheels are children of the car and move
    // with it, and each one has to be added to the controller. The shell's underside sits at 0.7 -
    // 0.4 = 0.3 m, level with the wheel mounts.
    car->AddComponent<Rigidbody>()->SetMass(1100.f);
    auto* shell = car->AddComponent<BoxCollider>();
    shell->SetSize({1.7f, 0.8f, 4.f});
    shell->SetCenter({0.f, 0.7f, 0.f});
    auto* controller = car->AddComponent<VehicleController>();
    for (Vector3 mount : {Vector3{-0.8f, 0.3f, 1.3f}, Vector3{0.8f, 0.3f, 1.3f}, Vector3{-0.8f, 0.3f, -1.3f},
                          Vector3{0.8f, 0.3f, -1.3f}}) {
        auto* w = SceneObject::Create("Wheel", car);
        w->GetTransform()->SetLocalPosition(mount);
        auto* wheel = w->AddComponent<WheelCollider>();
        wheel->SetRadius(0.34f);
        wheel->SetSuspensionDistance(0.2f);
        controller->AddWheel(wheel);
    }
}

// The car marked as traffic.
SceneObject* TrafficCar() {
    auto* car = SceneObject::CreateTemplate("Car");
    CarBody(car);
    car->AddComponent<TrafficVehicle>();
    return car;
}

// A circle of 80 m radius, anticlockwise seen from above, with a waypoint every 10 m or so.
TrafficLane Ring() {
    // The circumference is about 503 m, so 50 points lie about 10 m apart. The first point is not
    // repeated at the end: the lane is treated as a loop that closes from the last waypoint to the
    // first.
    TrafficLane lane{"Ring", {}};
    for (int i = 0; i < 50; ++i) {
        float a = 2.f * Mathf::PI * static_cast<float>(i) / 50.f;
        lane.waypoints.push_back({80.f * std::cos(a), 0.f, 80.f * std::sin(a)});
    }
    return lane;
}

// A circle of `radius` with a waypoint every 10 m or so, anticlockwise or clockwise seen from above.
TrafficLane Circle(const char* name, float radius, bool clockwise) {
    TrafficLane lane{name, {}};
    // The count is cut down to a whole number: 82 m gives 51 points and 78 m gives 49, both about
    // 10 m apart. A radius under about 1.6 m would give an empty lane.
    const int count = static_cast<int>(2.f * Mathf::PI * radius / 10.f);
    for (int i = 0; i < count; ++i) {
        // A negative angle visits the points in the opposite order, and that order is the
        // direction of travel.
        float a = 2.f * Mathf::PI * static_cast<float>(i) / static_cast<float>(count) * (clockwise ? -1.f : 1.f);
        lane.waypoints.push_back({radius * std::cos(a), 0.f, radius * std::sin(a)});
    }
    return lane;
}

// A car of the same size as the traffic's, with free wheels and nobody in it.
SceneObject* ParkedCar(Vector3 at, Quaternion rotation) {
    auto* car = SceneObject::Create("Parked");
    // Starts 0.3 m up, so the car drops onto its wheels and does not begin inside the ground.
    car->GetTransform()->SetPositionAndRotation(at + Vector3(0.f, 0.3f, 0.f), rotation);
    CarBody(car);
    return car;
}

// Flat distance to the lane's polyline.
float DistanceToLane(const TrafficLane& lane, Vector3 p) {
    // Drops the height and takes the nearest point of every segment, including the one that closes
    // the loop. The clamp holds that point between the two ends. Neighbouring waypoints must
    // differ, or the division would be 0 / 0, and an empty lane gives 1e9.
    const Vector3 flat(p.x, 0.f, p.z);
    float best = 1e9f;
    const size_t n = lane.waypoints.size();
    for (size_t i = 0; i < n; ++i) {
        const Vector3 a = lane.waypoints[i], ab = lane.waypoints[(i + 1) % n] - a;
        const float t = std::clamp(Vector3::Dot(flat - a, ab) / ab.SqrMagnitude(), 0.f, 1.f);
        best = std::min(best, (flat - (a + ab * t)).Magnitude());
    }
    return best;
}

Vector3 Flat(Vector3 v) { return {v.x, 0.f, v.z}; }

class RoadTrafficTest : public TestSupport::RuntimeTest {
protected:
    RoadTraffic* traffic = nullptr;
    Transform* player = nullptr;

    // The player stands on the ring's first waypoint, so the minimum of 30 m keeps a stretch of
    // lane on either side of him free. The farthest point of the ring is 160 m away, within the
    // maximum of 200. Six cars fill the pool, but each test chooses how many are active.
    void SetUp() override {
        auto* ground = Make("Ground");
        ground->GetTransform()->SetPosition({0.f, -0.5f, 0.f});
        ground->AddComponent<BoxCollider>()->SetSize({400.f, 1.f, 400.f});
        player = Make("Player")->GetTransform();
        player->SetPosition({80.f, 0.f, 0.f});
        traffic = Make("Traffic")->AddComponent<RoadTraffic>();
        traffic->lanes = {Ring()};
        traffic->vehicleTemplates = {TrafficCar()};
        traffic->playerTransform = player;
        traffic->minSpawnDistance = 30.f;
        traffic->maxSpawnDistance = 200.f;
        traffic->SetVehicleCount(6);
    }

    // One car on the road, under way for three seconds.
    TrafficVehicle* OneCarUnderWay() {
        // The step after the count is what brings the car onto the road. The result is null if
        // none came, so callers assert on it before they use it.
        traffic->SetActiveVehicleCount(1);
        Step();
        TrafficVehicle* car = nullptr;
        for (auto& c : traffic->Pool())
            if (c->GetSceneObject()->ActiveSelf()) car = c.Get();
        if (car) runtime->RunFor(3.f);
        return car;
    }
};

TEST_F(RoadTrafficTest, TheActiveCountDrivesThatManyPooledCarsAlongTheLaneAwayFromThePlayer) {
    traffic->SetActiveVehicleCount(4);
    Step();
    // The pool holds all six cars whatever number is active, which is why the loops below skip the
    // inactive ones.
    ASSERT_EQ(traffic->Pool().size(), 6u);
    EXPECT_EQ(traffic->VehiclesOnRoad(), 4);
    for (auto& car : traffic->Pool()) {
        if (!car->GetSceneObject()->ActiveSelf()) continue;
        Vector3 p = car->GetTransform()->Position();
        EXPECT_GE((Vector3(p.x, 0.f, p.z) - player->Position()).Magnitude(), 30.f - 1e-3f);
    }
    std::vector<Vector3> start;
    // Inactive cars are recorded too, so that start[i] stays in line with the pool's index i in
    // the loop below.
    for (auto& car : traffic->Pool()) start.push_back(car->GetTransform()->Position());
    runtime->RunFor(10.f);
    const TrafficLane lane = Ring();
    for (size_t i = 0; i < traffic->Pool().size(); ++i) {
        auto& car = traffic->Pool()[i];
        if (!car->GetSceneObject()->ActiveSelf()) continue;
        Vector3 p = car->GetTransform()->Position();
        EXPECT_LT(DistanceToLane(lane, p), 3.f) << "car " << i << " keeps to its lane";
        // This is the straight distance between the two positions, which on a bend is a little
        // less than the distance driven.
        EXPECT_GT((p - start[i]).Magnitude(), 40.f) << "car " << i << " drives on";
        EXPECT_GT(car->Controller()->Speed(), 5.f);
        EXPECT_GT(car->GetTransform()->Up().y, 0.95f);
    }

    traffic->SetActiveVehicleCount(1);
    Step();
    EXPECT_EQ(traffic->VehiclesOnRoad(), 1);
    // The request is held to the pool's size, and a negative one to 0, as soon as it is set. The
    // cars on the road follow at the next step.
    traffic->SetActiveVehicleCount(99);
    EXPECT_EQ(traffic->ActiveVehicleCount(), 6) << "never more than the pool";
    traffic->SetActiveVehicleCount(-3);
    EXPECT_EQ(traffic->ActiveVehicleCount(), 0);
    Step();
    EXPECT_EQ(traffic->VehiclesOnRoad(), 0);
}

TEST_F(RoadTrafficTest, ACarFarBehindThePlayerComesBackNearHim) {
    traffic->despawnDistance = 120.f;
    traffic->SetActiveVehicleCount(2);
    Step();
    // Moves the player 160 m to the opposite side of the ring, so any car near his old place is
    // now beyond the despawn distance of 120 m.
    player->SetPosition({-80.f, 0.f, 0.f});
    Step();
    for (auto& car : traffic->Pool()) {
        if (!car->GetSceneObject()->ActiveSelf()) continue;
        Vector3 p = car->GetTransform()->Position();
        EXPECT_LE((Vector3(p.x, 0.f, p.z) - player->Position()).Magnitude(), 120.f);
    }
    // A car left too far behind is placed again and not just taken off, so the number on the road
    // stays the same.
    EXPECT_EQ(traffic->VehiclesOnRoad(), 2);
}

TEST_F(RoadTrafficTest, ACarBrakesForWhatStandsInItsLane) {
    TrafficVehicle* car = OneCarUnderWay();
    ASSERT_NE(car, nullptr);
    // A heavy block on the lane a little ahead of the car.
    auto* block = Make("Block");
    const auto& points = traffic->lanes[0].waypoints;
    // Three waypoints ahead is roughly 30 m, and the remainder wraps an index past the last
    // waypoint round to the start of the ring.
    Vector3 ahead = points[static_cast<size_t>((car->WaypointIndex() + 3) % static_cast<int>(points.size()))];
    block->GetTransform()->SetPosition(ahead + Vector3(0.f, 1.f, 0.f));
    block->AddComponent<BoxCollider>()->SetSize({6.f, 2.f, 6.f});
    // Kinematic, so the car cannot shove the block along and has to stop by its own braking.
    block->AddComponent<Rigidbody>()->SetIsKinematic(true);
    ASSERT_TRUE(runtime->RunUntil([&] { return std::abs(car->Controller()->Speed()) < 0.2f; }, 8.f));
    EXPECT_GT((car->GetTransform()->Position() - block->GetTransform()->Position()).Magnitude(), 3.5f);
}

TEST_F(RoadTrafficTest, ACarStopsWithAGapBehindAParkedCarWithoutPushingItAndThenPassesIt) {
    TrafficVehicle* car = OneCarUnderWay();
    ASSERT_NE(car, nullptr);
    const auto& points = traffic->lanes[0].waypoints;
    const int n = static_cast<int>(points.size());
    // Four waypoints, about 40 m, leave room to brake. The parked car faces the next waypoint, in
    // line with the lane, so the half lengths used for the gap fit both cars.
    const int at = (car->WaypointIndex() + 4) % n;
    const Vector3 heading = points[static_cast<size_t>((at + 1) % n)] - points[static_cast<size_t>(at)];
    auto* parked = ParkedCar(points[static_cast<size_t>(at)], Quaternion::LookRotation(heading));
    runtime->RunFor(0.3f); // settled on its springs
    const Vector3 parkedAt = Flat(parked->GetTransform()->Position());
    // Height is left out, so movement on the springs does not count as being pushed.
    const auto pushed = [&] { return (Flat(parked->GetTransform()->Position()) - parkedAt).Magnitude(); };
    // Bumper to bumper: the distance between the two centres less half of each car's length.
    const auto gap = [&] { return (car->GetTransform()->Position() - parked->GetTransform()->Position()).Magnitude() - 4.f; };
    float leastGap = 1e9f;
    bool stood = false;
    // Samples every 0.1 s for up to 10 s and ends once the car stands. The smallest gap is kept
    // all the way, so a touch followed by a bounce back would still be seen.
    for (int i = 0; i < 100 && !stood; ++i) {
        runtime->RunFor(0.1f);
        leastGap = std::min(leastGap, gap());
        stood = std::abs(car->Controller()->Speed()) < 0.2f;
    }
    ASSERT_TRUE(stood) << "the car stops for the parked one";
    // Watches one more second after the stop, to catch a car that creeps forward while it waits.
    for (int i = 0; i < 10; ++i) {
        runtime->RunFor(0.1f);
        leastGap = std::min(leastGap, gap());
    }
    EXPECT_GT(leastGap, 1.f) << "a gap between the bumpers";
    EXPECT_LT(pushed(), 0.05f) << "standing behind it, no creeping";

    // It goes round: soon it is well past the parked car, on its lane again.
    runtime->RunFor(30.f);
    EXPECT_LT(pushed(), 0.05f) << "never pushed";
    EXPECT_GT(car->Controller()->Speed(), 5.f);
    // A car still waiting or stuck beside the parked one would be within a few metres, so 20 m
    // shows that it has passed.
    EXPECT_GT(gap(), 20.f);
    EXPECT_LT(DistanceToLane(traffic->lanes[0], car->GetTransform()->Position()), 3.f);
}

// Two opposing lanes of one bending road: every car keeps moving, and both lanes carry cars.
TEST_F(RoadTrafficTest, CarsTakeEveryLaneAndOpposingLanesInABendNeverJam) {
    // The lanes run in opposite directions 4 m apart, so two cars 1.7 m wide meet with about 2.3 m
    // between their sides. On a bend each oncoming car seems to stand straight ahead for a moment,
    // and a car that braked for it would start a jam.
    traffic->lanes = {Circle("Outer", 82.f, false), Circle("Inner", 78.f, true)};
    // The pool has to grow first, because the active count is cut to the pool's size and would
    // stay at 6.
    traffic->SetVehicleCount(8);
    traffic->SetActiveVehicleCount(8);
    traffic->spawnSpacing = 25.f;
    // From the centre all points of both lanes are 78 or 82 m away, within the spawn range, so
    // cars may start anywhere on them.
    player->SetPosition({0.f, 0.f, 0.f});
    Step();
    ASSERT_EQ(traffic->VehiclesOnRoad(), 8);
    int perLane[2] = {0, 0};
    for (auto& car : traffic->Pool()) {
        // Checked before it serves as an array index, since a negative lane would write outside
        // perLane.
        ASSERT_GE(car->LaneIndex(), 0);
        ++perLane[car->LaneIndex()];
    }
    // Eight cars split evenly would be four a lane. Three leaves room for an uneven share but
    // fails if one lane is nearly ignored.
    EXPECT_GE(perLane[0], 3);
    EXPECT_GE(perLane[1], 3);
    runtime->RunFor(20.f);
    std::vector<Vector3> before;
    for (auto& car : traffic->Pool()) before.push_back(car->GetTransform()->Position());
    // The first 20 s give a jam time to form, and the next 20 s show it, as a car held in one
    // would hardly move from its recorded place.
    runtime->RunFor(20.f);
    for (size_t i = 0; i < traffic->Pool().size(); ++i) {
        auto& car = traffic->Pool()[i];
        EXPECT_GT((car->GetTransform()->Position() - before[i]).Magnitude(), 60.f) << "car " << i << " in lane "
                                                                                   << car->LaneIndex();
    }
}

} // namespace
