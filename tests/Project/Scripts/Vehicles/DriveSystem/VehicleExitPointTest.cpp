/*
 * Checks how a vehicle picks a free exit point by testing a sphere at each listed point against
 * nearby colliders. The fixture places three points, tests add box obstacles or change the
 * settings, and Available() advances the runtime before asking for a point. Obstacles stay for the
 * rest of a test, so later expectations build on earlier ones. The last tests cover lookup by
 * index and the drawn gizmo.
 */
#include <gtest/gtest.h>

#include "NorvixGames/DebugPro/Debugger.h"
#include "Project/Scripts/Vehicles/DriveSystem/VehicleExitPoint.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"

using namespace Engine;
using NorvixGames::Vehicle::DriveSystem::VehicleExitPoint;

namespace {

// A vehicle at the origin with exit points A left, B right and C behind it, 2 m away.
class VehicleExitPointTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        auto* vehicle = Make("Vehicle");
        exits = vehicle->AddComponent<VehicleExitPoint>();
        // Point() parents to the object that holds exits, so exits must be set first.
        A = Point("A", {-2, 0, 0});
        B = Point("B", {2, 0, 0});
        C = Point("C", {0, 0, -2});
        exits->exitPoints = {A, B, C};
    }
    Transform* Point(const char* name, Vector3 position) {
        auto* t = Make(name, exits->GetSceneObject())->GetTransform();
        t->SetPosition(position);
        return t;
    }
    static BoxCollider* Obstacle(Vector3 at, bool trigger = false, int layer = 0) {
        auto* o = Make("Obstacle");
        o->SetLayer(layer);
        o->GetTransform()->SetPosition(at);
        auto* box = o->AddComponent<BoxCollider>();
        // Reaches 0.3 m from its centre along each axis.
        box->SetSize({0.6f, 0.6f, 0.6f});
        box->SetIsTrigger(trigger);
        return box;
    }
    Transform* Available() {
        // Lets colliders just added and objects just destroyed take effect before the query.
        Step();
        Transform* found = A; // must be overwritten
        bool ok = exits->TryGetAvailableExitPoint(found);
        EXPECT_EQ(ok, found != nullptr);
        return found;
    }
    VehicleExitPoint* exits = nullptr;
    Transform *A = nullptr, *B = nullptr, *C = nullptr;
};

TEST_F(VehicleExitPointTest, FirstFreePointInListOrderWins) {
    EXPECT_EQ(Available(), A);
    Obstacle({-2, 0, 0});
    EXPECT_EQ(Available(), B);
    Obstacle({0, 0, -2});
    EXPECT_EQ(Available(), B) << "C is blocked too, but B comes first";
    Obstacle({2, 0, 0});
    EXPECT_EQ(Available(), nullptr);
}

TEST_F(VehicleExitPointTest, EmptyListHasNoExit) {
    exits->exitPoints.clear();
    EXPECT_EQ(Available(), nullptr);
}

TEST_F(VehicleExitPointTest, SphereRadiusReachesNearbyObstacles) {
    // Box face 0.2 m from the sphere's edge at the default radius 0.5.
    Obstacle({-2.f + 1.f, 0.1f, 0});
    // The default check centre is 0.1 m above the point, level with the box. The box's near face
    // is at x = -1.3, 0.7 m from the centre at x = -2: radius 0.5 falls short, 0.8 reaches it.
    EXPECT_EQ(Available(), A);
    exits->exitPointRadius = 0.8f;
    EXPECT_EQ(Available(), B);
}

TEST_F(VehicleExitPointTest, TriggersAndLayersOutsideTheMaskDoNotBlock) {
    Obstacle({-2, 0, 0}, true);
    EXPECT_EQ(Available(), A);
    // Solid this time, so it blocks A until bit 8 is taken out of the mask.
    Obstacle({-2, 0.1f, 0}, false, 8);
    EXPECT_EQ(Available(), B);
    exits->exitPointObstacleMask = ~(1 << 8);
    EXPECT_EQ(Available(), A);
}

TEST_F(VehicleExitPointTest, CheckOffsetMovesOnlyTheSphere) {
    Obstacle({-2, 0, 0});
    // A's sphere now spans y 1.5 to 2.5, well above the box top at 0.3.
    exits->exitPointCheckOffset = {0, 2, 0};
    EXPECT_EQ(Available(), A);
    EXPECT_EQ(A->Position(), Vector3(-2, 0, 0));
    // A point lying clear whose sphere is lifted into a ceiling is blocked.
    Obstacle({2, 2, 0});
    exits->exitPoints = {B, C};
    EXPECT_EQ(Available(), C);
}

TEST_F(VehicleExitPointTest, MissingEntriesAreSkipped) {
    Obstacle({-2, 0, 0});
    // The list keeps its entry for B. With A blocked, the search has to pass over the destroyed
    // point and go on to C.
    Object::Destroy(B->GetSceneObject());
    EXPECT_EQ(Available(), C);
}

TEST_F(VehicleExitPointTest, GetExitPointOutOfRangeLogsAndGivesNone) {
    EXPECT_EQ(exits->GetExitPoint(1), B);
    // Valid indices are 0 to 2, so 3 and -1 log one error each.
    Log::Capture capture;
    EXPECT_EQ(exits->GetExitPoint(3), nullptr);
    EXPECT_EQ(exits->GetExitPoint(-1), nullptr);
    EXPECT_EQ(capture.Count(LogLevel::Error), 2u);
}

TEST_F(VehicleExitPointTest, SelectedGizmoIsAWhiteSpherePerPointAtTheCheckCentre) {
    // Red is set beforehand so that white spheres prove the gizmo picks its own colour.
    NorvixGames::DebugPro::Debugger::Gizmo().color = Color::Red();
    Gizmos::DrawPass({exits->GetSceneObject()});
    ASSERT_EQ(Gizmos::Spheres().size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const auto& sphere = Gizmos::Spheres()[i];
        EXPECT_EQ(sphere.Center, exits->exitPoints[i]->Position() + Vector3(0, 0.1f, 0));
        EXPECT_FLOAT_EQ(sphere.Radius, 0.5f);
        EXPECT_EQ(sphere.SphereColor, Color::White());
        EXPECT_FALSE(sphere.Wire);
    }
    // With nothing selected, the pass draws no spheres and keeps none from the pass before.
    Gizmos::DrawPass();
    EXPECT_TRUE(Gizmos::Spheres().empty());
}

} // namespace
