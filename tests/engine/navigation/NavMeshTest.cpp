/*
 * Bakes small scenes of box colliders into a navigation mesh and queries it for paths and nearest
 * points. The geometry is laid out so that the right answer follows from simple sums, such as the
 * edge of a gap or of a road strip. The mesh, the area costs and the waiting mode are reached
 * through static NavMesh calls, so the tests place their geometry first and then bake, load a
 * scene or let a query bake. A second fixture registers scenes by name to follow what loading does
 * to the mesh, including a query made while a scene is still waking.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "TestSupport/RuntimeTest.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshArea.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

namespace {

using namespace Engine;

// An area number is a bit position in the masks below: area 3 is allowed by 1 << 3, which is 8.
constexpr int RoadArea = 3;

// A 40 x 40 floor with a wall across its middle (a gap at the east end) and a road strip of its
// own area along the west edge.
class NavMeshTest : public TestSupport::RuntimeTest {
protected:
    // Places the object at the box's centre, so a slab 1 m thick at y = -0.5 has its top at y = 0.
    // The collider is returned so that callers can reach its object and add an area or a body
    // before the bake.
    BoxCollider* Slab(const char* name, Vector3 center, Vector3 size) {
        auto* object = Make(name);
        object->GetTransform()->SetPosition(center);
        auto* box = object->AddComponent<BoxCollider>();
        box->SetSize(size);
        return box;
    }
    // The wall spans x from -20 to 12, which leaves 8 m open up to the floor's edge at 20 and also
    // cuts across the road strip, x from -20 to -16. The road's top lies 0.01 m above the floor.
    // The area must be set before Bake, since the bake reads it.
    void BuildFloor() {
        Slab("Floor", {0.f, -0.5f, 0.f}, {40.f, 1.f, 40.f});
        Slab("Wall", {-4.f, 1.f, 0.f}, {32.f, 2.f, 1.f});
        auto* road = Slab("Road", {-18.f, 0.f, 0.f}, {4.f, 0.02f, 40.f});
        road->GetSceneObject()->AddComponent<NavMeshArea>()->SetArea(RoadArea);
        NavMesh::Bake(Settings());
    }
    static NavMeshBuildSettings Settings() {
        NavMeshBuildSettings s;
        s.AgentRadius = 0.5f;
        s.CellSize = 0.25f;
        return s;
    }
};

// Sums the straight pieces between neighbouring corners. An empty path or a single corner gives 0,
// because the loop starts at the second corner.
float Length(const std::vector<Vector3>& corners) {
    float sum = 0.f;
    for (size_t i = 1; i < corners.size(); ++i) sum += Vector3::Distance(corners[i - 1], corners[i]);
    return sum;
}

TEST_F(NavMeshTest, PathGoesRoundTheWallFromStartToEnd) {
    BuildFloor();
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({0.f, 0.f, -10.f}, {0.f, 0.f, 10.f}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathComplete);
    // A straight path has two corners, so a third proves a bend. The assertion also guards the
    // front() and back() calls below against an empty list.
    ASSERT_GE(path.Corners().size(), 3u) << "the wall forces a detour";
    EXPECT_NEAR(path.Corners().front().x, 0.f, 0.05f);
    EXPECT_NEAR(path.Corners().front().z, -10.f, 0.05f);
    EXPECT_NEAR(path.Corners().back().z, 10.f, 0.05f);
    // The gap begins 12 m east and 10 m north of the start, so each half measures at least about
    // 15.6 m, and the whole about 31.2 m against 20 m straight through the wall.
    EXPECT_GT(Length(path.Corners()), 2.f * std::hypot(12.f, 10.f)) << "via the gap east of the wall";
    bool viaGap = false;
    for (const auto& c : path.Corners()) viaGap |= c.x > 12.f - 0.1f;
    EXPECT_TRUE(viaGap);
}

TEST_F(NavMeshTest, AreaMaskLimitsTheAreasAPathMayCross) {
    BuildFloor();
    NavMeshPath path;
    const Vector3 south{-18.f, 0.f, -15.f}, north{-18.f, 0.f, 15.f};
    struct Case {
        const char* name;
        int mask;
        bool found;
    };
    for (const Case& c : {Case{"all areas", NavMesh::AllAreas, true}, Case{"the road alone", 1 << RoadArea, true},
                          Case{"walkable alone: the ends lie on the road", 1 << NavMesh::WalkableArea, false},
                          Case{"no area", 0, false}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NavMesh::CalculatePath(south, north, c.mask, path), c.found);
        // The same path object serves all cases, and those that fail come after those that
        // succeed, so corners left over from an earlier case would be caught here.
        EXPECT_EQ(path.Corners().empty(), !c.found);
    }
    ASSERT_TRUE(NavMesh::CalculatePath(south, north, 1 << RoadArea, path));
    // The road is 4 m wide around x = -18, so its east edge lies at -16.
    for (const auto& corner : path.Corners()) EXPECT_LT(corner.x, -16.f + 1e-3f) << "stays on the road";
}

TEST_F(NavMeshTest, PointsOffTheMeshFailPathsButSampleWithinTheirDistance) {
    BuildFloor();
    NavMeshPath path;
    const Vector3 above{5.f, 3.f, -10.f};
    // The start hangs 3 m above the floor. A path does not reach down that far to find the mesh,
    // while SamplePosition does, because its caller names the distance it may search.
    EXPECT_FALSE(NavMesh::CalculatePath(above, {5.f, 0.f, 10.f}, NavMesh::AllAreas, path));
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition(above, hit, 100.f, NavMesh::AllAreas));
    EXPECT_NEAR(hit.position.y, 0.f, 0.2f);
    EXPECT_NEAR(hit.position.x, 5.f, 0.05f);
    EXPECT_NEAR(hit.distance, 3.f, 0.2f);
    EXPECT_FALSE(NavMesh::SamplePosition({5.f, 150.f, -10.f}, hit, 100.f, NavMesh::AllAreas));
    // hit still holds the success from the query above, so a failed query has to clear it.
    EXPECT_FALSE(hit.hit);
    EXPECT_FALSE(NavMesh::SamplePosition(above, hit, 100.f, 0));
    // Comparisons with NaN are false, so a range test written the wrong way round would let it
    // through. Both kinds of query must refuse it.
    const float nan = std::nanf("");
    EXPECT_FALSE(NavMesh::SamplePosition({nan, 0.f, 0.f}, hit, 100.f, NavMesh::AllAreas));
    EXPECT_FALSE(NavMesh::CalculatePath({nan, 0.f, 0.f}, {5.f, 0.f, 10.f}, NavMesh::AllAreas, path));
}

TEST_F(NavMeshTest, OnlyStaticSolidCollidersBake) {
    // Three slabs stand 40 m apart, and each is left out for a different reason: a trigger, a
    // collider moved by a body, and an area marked as not walkable. The distance of 100 m in the
    // queries would reach any polygon that slipped in.
    Slab("Trigger", {0.f, -0.5f, 0.f}, {20.f, 1.f, 20.f})->SetIsTrigger(true);
    auto* body = Slab("Body", {40.f, -0.5f, 0.f}, {20.f, 1.f, 20.f});
    body->GetSceneObject()->AddComponent<Rigidbody>();
    auto* blocked = Slab("Blocked", {-40.f, -0.5f, 0.f}, {20.f, 1.f, 20.f});
    blocked->GetSceneObject()->AddComponent<NavMeshArea>()->SetArea(NavMesh::NotWalkableArea);
    NavMesh::Bake(Settings());
    EXPECT_EQ(NavMesh::PolygonCount(), 0u);
    NavMeshHit hit;
    for (float x : {0.f, 40.f, -40.f}) EXPECT_FALSE(NavMesh::SamplePosition({x, 0.f, 0.f}, hit, 100.f, NavMesh::AllAreas));
    NavMeshPath path;
    EXPECT_FALSE(NavMesh::CalculatePath({0.f, 0.f, 0.f}, {1.f, 0.f, 0.f}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathInvalid);
}

TEST_F(NavMeshTest, AQueryBakesTheLoadedGeometryOnce) {
    Slab("Floor", {0.f, -0.5f, 0.f}, {20.f, 1.f, 20.f});
    NavMeshHit hit;
    // No Bake call comes before this query, so the query itself has to build the mesh. The slab
    // added afterwards stays unknown until Bake runs again, which shows that queries do not bake
    // every time.
    EXPECT_TRUE(NavMesh::SamplePosition({0.f, 0.f, 0.f}, hit, 1.f, NavMesh::AllAreas)) << "baked on first use";
    Slab("Later", {40.f, -0.5f, 0.f}, {20.f, 1.f, 20.f});
    EXPECT_FALSE(NavMesh::SamplePosition({40.f, 0.f, 0.f}, hit, 1.f, NavMesh::AllAreas)) << "until the next bake";
    NavMesh::Bake();
    EXPECT_TRUE(NavMesh::SamplePosition({40.f, 0.f, 0.f}, hit, 1.f, NavMesh::AllAreas));
}

TEST_F(NavMeshTest, ADearAreaSendsThePathRoundByTheCheapOne) {
    // A block in the middle, and a road further east than the way round it.
    Slab("Floor", {0.f, -0.5f, 0.f}, {40.f, 1.f, 40.f});
    // The block covers x from -6 to 4 and z from -10 to 10, so the short way round its east side
    // stays well short of the road, which begins at x = 7.
    Slab("Block", {-1.f, 1.f, 0.f}, {10.f, 2.f, 20.f});
    Slab("Road", {10.f, 0.f, 0.f}, {6.f, 0.02f, 40.f})->GetSceneObject()->AddComponent<NavMeshArea>()->SetArea(RoadArea);
    NavMesh::Bake(Settings());
    const Vector3 from{0.f, 0.f, -16.f}, to{0.f, 0.f, 16.f};
    // Returns the easternmost corner of a fresh path, which tells the way close to the block from
    // the way by the road.
    auto side = [&] {
        NavMeshPath path;
        EXPECT_TRUE(NavMesh::CalculatePath(from, to, NavMesh::AllAreas, path));
        EXPECT_EQ(path.Status(), NavMeshPathStatus::PathComplete);
        float x = -100.f;
        for (const auto& c : path.Corners()) x = std::max(x, c.x);
        return x;
    };
    EXPECT_LT(side(), 6.5f) << "with equal costs close round the block";
    // At cost 10 the way round the block, about 35 m, costs about 350. Crossing 7 m of floor to
    // the road and back costs 140, and 32 m of road at cost 1 adds 32, so the longer way wins at
    // about 172.
    NavMesh::SetAreaCost(NavMesh::WalkableArea, 10.f);
    EXPECT_GE(side(), 7.f - 0.05f) << "the dear floor is left for the road, whose west edge is at 7";
    EXPECT_FLOAT_EQ(NavMesh::GetAreaCost(NavMesh::WalkableArea), 10.f);

    Log::Capture log;
    // Costs below 1 and NaN are refused with one logged error each, and the road keeps its cost of
    // 1.
    for (float bad : {0.5f, -1.f, std::nanf("")}) NavMesh::SetAreaCost(RoadArea, bad);
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
    EXPECT_FLOAT_EQ(NavMesh::GetAreaCost(RoadArea), 1.f);
}

// Scenes loaded by name: a floor, one without colliders and one with a second floor.
class NavMeshSceneTest : public NavMeshTest {
protected:
    // Registered once for the whole suite. The builders run when a scene is loaded and have no
    // fixture object at hand, which is why Floor and OnMesh are static. In the asking scene the
    // floor is created before the asker, so it exists when the asker wakes.
    static void SetUpTestSuite() {
        SceneRegistry::Register("NavFloorScene", -1, [] { Floor("Floor", {0.f, -0.5f, 0.f}); });
        SceneRegistry::Register("NavEmptyScene", -1, [] { SceneObject::Create("Nothing"); });
        SceneRegistry::Register("NavMoreScene", -1, [] { Floor("More", {40.f, -0.5f, 0.f}); });
        SceneRegistry::Register("NavAskingScene", -1, [] {
            Floor("Floor", {0.f, -0.5f, 0.f});
            SceneObject::Create("Asker")->AddComponent<Asker>();
        });
    }
    static void TearDownTestSuite() {
        // The names must match those registered above, or a scene would stay registered for later
        // suites.
        for (const char* name : {"NavFloorScene", "NavEmptyScene", "NavMoreScene", "NavAskingScene"})
            SceneRegistry::Unregister(name);
    }
    // Asks for the mesh under its floor as soon as it wakes, before its scene's loaded notice.
    class Asker : public Behaviour {
    public:
        // Static counters, because the scene's builder creates the component and the test holds no
        // pointer to it.
        static inline int answers = 0, onMesh = 0;
        void OnEnable() override {
            // A bake in progress means the asker has to wait, so no answer is counted. onMesh can
            // therefore equal answers with both at 0.
            if (NavMesh::IsBaking()) return;
            ++answers;
            onMesh += OnMesh({0.f, 0.f, 0.f}) ? 1 : 0;
        }
    };
    static void Floor(const char* name, Vector3 center) {
        auto* object = SceneObject::Create(name);
        object->GetTransform()->SetPosition(center);
        object->AddComponent<BoxCollider>()->SetSize({20.f, 1.f, 20.f});
    }
    // The reach of 1 m is far less than the 20 m between the edges of the two floors, so neither
    // floor can answer for the other.
    static bool OnMesh(Vector3 point) {
        NavMeshHit hit;
        return NavMesh::SamplePosition(point, hit, 1.f, NavMesh::AllAreas);
    }
};

TEST_F(NavMeshSceneTest, ALoadBakesInTheBackgroundAndASceneWithoutCollidersKeepsTheMesh) {
    EXPECT_FLOAT_EQ(NavMesh::GetAreaCost(RoadArea), 1.f); // the mesh service now follows the loads
    SceneManager::LoadScene("NavFloorScene");
    Step();
    EXPECT_TRUE(OnMesh({0.f, 0.f, 0.f})) << "a query waits for the bake the load started";

    SceneManager::LoadScene("NavEmptyScene", LoadSceneMode::Additive);
    Step();
    // The additive load keeps the first floor and adds no collider, so the set of static colliders
    // is unchanged and no new bake may start.
    EXPECT_FALSE(NavMesh::IsBaking()) << "the same static geometry is not baked again";
    EXPECT_TRUE(OnMesh({0.f, 0.f, 0.f}));

    SceneManager::LoadScene("NavMoreScene", LoadSceneMode::Additive);
    Step();
    EXPECT_TRUE(OnMesh({40.f, 0.f, 0.f})) << "a new floor is baked";
}

TEST_F(NavMeshSceneTest, ARunThatWaitsForBakesHasTheMeshWhenItFirstAsks) {
    // With waiting on, the bake must be over by the end of the step that loads the scene. The test
    // reads the polygon count directly, because a query could wait or bake by itself and hide a
    // late mesh.
    NavMesh::SetWaitForBakes(true);
    SceneManager::LoadScene("NavFloorScene");
    Step();
    EXPECT_FALSE(NavMesh::IsBaking());
    EXPECT_GT(NavMesh::PolygonCount(), 0u);
}

TEST_F(NavMeshSceneTest, ASceneThatAsksAsItWakesMeetsItsOwnMeshNotTheOneItReplaces) {
    for (bool wait : {true, false}) {
        NavMesh::SetWaitForBakes(wait);
        // Loads the floor at x = 40 first, so that a stale mesh would miss the origin, where the
        // next scene asks.
        SceneManager::LoadScene("NavMoreScene");
        Step();
        ASSERT_TRUE(OnMesh({40.f, 0.f, 0.f}));
        // The counters are static and would otherwise carry the first pass into the second.
        Asker::answers = Asker::onMesh = 0;
        SceneManager::LoadScene("NavAskingScene");
        Step();
        // Waiting, it is answered at once; otherwise it may be told to wait, never given a wrong mesh.
        EXPECT_EQ(Asker::onMesh, Asker::answers) << (wait ? "waiting for bakes" : "baking in the background");
        if (wait) EXPECT_EQ(Asker::answers, 1);
        EXPECT_TRUE(OnMesh({0.f, 0.f, 0.f}));
        EXPECT_FALSE(OnMesh({40.f, 0.f, 0.f})) << "the unloaded floor is gone from the mesh";
    }
}

TEST_F(NavMeshTest, AreasOutsideTheRangeAreRefused) {
    auto* area = Make("A")->AddComponent<NavMeshArea>();
    // 0 to 31 are the bit positions of a 32-bit mask, so -1 and 32 lie just outside at either end.
    // A refused number leaves the component in the walkable area.
    for (int bad : {-1, 32}) area->SetArea(bad);
    EXPECT_EQ(area->Area(), NavMesh::WalkableArea);
}

} // namespace
