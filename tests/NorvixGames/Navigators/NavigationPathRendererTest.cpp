/*
 * Checks the line drawn from a presenter to a marker's destination, on the map scene's navigation
 * mesh. Route places both ends, registers a presenter and a marker with one registry, and returns
 * the line made for them. From there the tests move the ends, let time pass, and compare drawn
 * points and log counts. Points run from the destination to the start, so front() is the goal and
 * back() the presenter, both lifted by 0.1 m.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "NorvixGames/Navigators/NavigationPath.h"
#include "NorvixGames/Navigators/NavigationPathBehaviour.h"
#include "NorvixGames/Navigators/NavigationPathMarkerObject.h"
#include "NorvixGames/Navigators/NavigationPathRenderer.h"
#include "TestSupport/RuntimeTest.h"
#include "content/Map/MapRoad.h"
#include "content/Scenes/MapNavigation.h"
#include "content/Scenes/MapScene.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/LineRenderer.h"

using namespace Engine;
using namespace NorvixGames::Navigators;

namespace {

// Routes on the map scene's own baked mesh, from a presenter placed by each test.
class NavigationPathRendererTest : public TestSupport::RuntimeTest {
protected:
    // The meeting point of presenter and marker: both are given this asset, and the presenter
    // learns of the marker through it.
    NavigationPath* registry = runtime->CreateAsset<NavigationPath>();
    SceneObject* start = nullptr;
    SceneObject* goal = nullptr;
    NavigationPathBehaviour* presenter = nullptr;
    NavigationPathMarkerObject* markerObject = nullptr;
    NavigationPathRenderer* templ = nullptr;

    void SetUp() override {
        SceneManager::LoadScene(Content::MapScene::Name);
        Step();
        // Waits for the bake the load started, so each route is drawn as it is made.
        NavMesh::PolygonCount();
        start = Make("RouteStart");
        goal = Make("RouteGoal");
        auto* line = Make("LineTemplate");
        // The template stays inactive, so it draws nothing itself and merely serves as the pattern
        // for each route's line.
        line->SetActive(false);
        templ = line->AddComponent<NavigationPathRenderer>();
        templ->lineRenderer = line->AddComponent<LineRenderer>();
    }
    void TearDown() override {
        // Drops the remaining listeners while the registry and the objects behind them still
        // exist.
        registry->OnMarkerAdd.Clear();
        registry->OnMarkerRemove.Clear();
    }
    // The presenter at `from`, the marker's destination at `to`.
    NavigationPathRenderer* Route(Vector3 from, Vector3 to, int mask = NavMesh::AllAreas) {
        // Both ends are in place before the components wake, because the first route is computed
        // from these positions.
        start->GetTransform()->SetPosition(from);
        goal->GetTransform()->SetPosition(to);
        // Awake is held back until registry, destination, mask and template are all set. On
        // resuming, the marker reaches the presenter fully configured, and the line can be read at
        // once without a step.
        runtime->SuspendAwakeForTest();
        presenter = start->AddComponent<NavigationPathBehaviour>();
        presenter->navigator = registry;
        markerObject = Make("Marker")->AddComponent<NavigationPathMarkerObject>();
        markerObject->navigationPath = registry;
        markerObject->marker->SetDestination(goal->GetTransform());
        markerObject->marker->SetAreaMask(mask);
        markerObject->marker->SetPathRenderer(templ);
        runtime->ResumeAwakeForTest();
        return presenter->LineOf(markerObject->marker);
    }
    static std::vector<Vector3> Drawn(NavigationPathRenderer* line) { return line->lineRenderer->Positions(); }
};

// Gives the horizontal distance from p to the closed centreline, as the smallest distance to one
// of its segments. For a segment from (0,0,0) to (10,0,0) and p at (4,7,3), t is 0.4, the nearest
// point is (4,0,0) and the result is 3. Just p is flattened, so the centreline is taken to lie at
// height 0, and neighbouring points must differ or the division has no valid result.
float DistanceToRoad(Vector3 p) {
    const auto& centre = Content::MapRoad::Centerline();
    float best = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < centre.size(); ++i) {
        // The modulo joins the last point to the first, so the loop has no gap.
        Vector3 a = centre[i], b = centre[(i + 1) % centre.size()];
        Vector3 ab = b - a, ap = Vector3(p.x, 0.f, p.z) - a;
        float t = std::clamp(Vector3::Dot(ap, ab) / ab.SqrMagnitude(), 0.f, 1.f);
        best = std::min(best, Vector3::Distance(a + ab * t, {p.x, 0.f, p.z}));
    }
    return best;
}

void ExpectPoint(Vector3 actual, Vector3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// The mask admits the road area alone, which rules out the direct way across the field and forces
// the route round the curve.
TEST_F(NavigationPathRendererTest, ARouteOnTheRoadIsDrawnFromTheDestinationToTheExactStart) {
    // South straight to north straight by the road alone: round the west curve.
    const Vector3 from{-100.f, 0.6f, -100.f}, to{-100.f, 0.4f, 100.f};
    auto* line = Route(from, to, 1 << Content::MapNavigation::RoadArea);
    ASSERT_NE(line, nullptr);
    auto drawn = Drawn(line);
    ASSERT_GE(drawn.size(), 4u) << "the curve needs corners";
    ExpectPoint(drawn.front(), to + Vector3(0.f, 0.1f, 0.f), "destination first, lifted by yOffset");
    ExpectPoint(drawn.back(), from + Vector3(0.f, 0.1f, 0.f), "ends at the start");
    float length = 0.f;
    for (size_t i = 1; i < drawn.size(); ++i) {
        length += Vector3::Distance(drawn[i - 1], drawn[i]);
        // The kerbs belong to the road too, and the mesh edge is as coarse as its cells.
        EXPECT_LT(DistanceToRoad(drawn[i]), Content::MapRoad::RoadWidth / 2.f + 3.f) << "corner " << i;
    }
    // A half turn measures pi radii, so three radii leave some room for corners that cut the curve
    // short.
    EXPECT_GT(length, 50.f + Content::MapRoad::CurveRadius * 3.f) << "longer than the straight line of 200 m";

    // The kept points are not lifted: the first equals the destination exactly, whereas the drawn
    // one lies 0.1 m above it. The offset belongs to the drawing.
    line = presenter->LineOf(markerObject->marker);
    EXPECT_EQ(line->Points().front(), to) << "the kept route runs from the destination too";
}

// The ASSERT first proves that the raw start gives no path, so a drawn line shows that the
// renderer moved it onto the mesh. That snapped point is used for the search, while the line still
// ends at the real 3.5 m height plus 0.1 m.
TEST_F(NavigationPathRendererTest, AStartOffTheMeshIsSnappedButTheLineStillBeginsThere) {
    const Vector3 from{-100.f, 3.5f, -100.f}, to{-40.f, 0.f, -100.f};
    ASSERT_FALSE(NavMesh::CalculatePath(from, to, NavMesh::AllAreas, *std::make_unique<NavMeshPath>()))
        << "3 m above the road is off the mesh";
    Log::Capture log;
    auto drawn = Drawn(Route(from, to));
    ASSERT_GE(drawn.size(), 2u);
    ExpectPoint(drawn.back(), from + Vector3(0.f, 0.1f, 0.f), "the real start");
    ExpectPoint(drawn.front(), to + Vector3(0.f, 0.1f, 0.f), "the real destination");
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

// Raising the goal to 150 m makes every recomputation fail, and the first failure alone is logged.
// Bringing it back re-arms the message, so the next failure writes the second line. In between the
// line keeps its last good route.
TEST_F(NavigationPathRendererTest, EndsFarOffTheMeshLogOnceUntilASuccessRearmsIt) {
    const Vector3 onRoad{-100.f, 0.5f, -100.f}, goalOnRoad{-40.f, 0.f, -100.f};
    Log::Capture log;
    auto* line = Route(onRoad, goalOnRoad);
    auto before = Drawn(line);
    ASSERT_GE(before.size(), 2u);
    goal->GetTransform()->SetPosition({-40.f, 150.f, -100.f});
    runtime->RunFor(0.5f);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u) << "one line for the whole run of failures";
    EXPECT_TRUE(log.Contains(LogLevel::Error, NavigationPathRenderer::Message));
    auto kept = Drawn(line);
    EXPECT_EQ(kept.front(), before.front()) << "the line keeps what it showed";

    goal->GetTransform()->SetPosition(goalOnRoad);
    runtime->RunFor(0.25f);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u) << "a success writes nothing";
    goal->GetTransform()->SetPosition({-40.f, 150.f, -100.f});
    runtime->RunFor(0.25f);
    EXPECT_EQ(log.Count(LogLevel::Error), 2u) << "re-armed by the success";
}

// A partial route is still drawn, up to where the way ends, so it earns a warning and not an
// error.
TEST_F(NavigationPathRendererTest, AnUnreachableDestinationEndsTheLineWhereTheWayDoesAndWarnsOnce) {
    auto* island = Make("Island");
    // A deck high over the field, with no way up.
    island->GetTransform()->SetPosition({150.f, 29.5f, 150.f});
    // Centred at 29.5 m and 1 m thick, the deck has its top at 30 m, the height of the destination
    // below.
    island->AddComponent<BoxCollider>()->SetSize({30.f, 1.f, 30.f});
    // The mesh was baked before the deck existed, so it has to be baked again for the destination
    // to lie on it.
    NavMesh::Bake();
    const Vector3 from{-100.f, 0.5f, -100.f}, to{150.f, 30.f, 150.f};
    Log::Capture log;
    auto* line = Route(from, to);
    runtime->RunFor(0.5f);
    auto drawn = Drawn(line);
    ASSERT_GE(drawn.size(), 2u);
    ExpectPoint(drawn.back(), from + Vector3(0.f, 0.1f, 0.f), "it still begins at the start");
    EXPECT_GT(Vector3::Distance(drawn.front(), to), 20.f) << "never drawn up to the deck";
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u) << "one warning for the whole run";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, NavigationPathRenderer::PartialMessage));
}

// A mask of 0 has no area bit set, so no polygon qualifies. The failure repeats over half a
// second, but it is logged once and no points are set.
TEST_F(NavigationPathRendererTest, AnAreaMaskOfNoAreasLogsOnceAndDrawsNothing) {
    Log::Capture log;
    auto* line = Route({-100.f, 0.5f, -100.f}, {-40.f, 0.f, -100.f}, 0);
    runtime->RunFor(0.5f);
    EXPECT_EQ(line->lineRenderer->PositionCount(), 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

// Two updates are told apart here. The start of the line is moved to the presenter in each frame,
// while the other points change just on a recomputation, which the long rate keeps out of the
// test.
TEST_F(NavigationPathRendererTest, TheLineFollowsAMovingStartEveryFrameAndStopsWhenDisabled) {
    auto* line = Route({-100.f, 0.5f, -100.f}, {-40.f, 0.f, -100.f});
    line->updateRate = 100.f; // no recomputation within the test
    line->SetEnabled(false);
    line->SetEnabled(true);
    // Lets a recomputation due on enabling pass before the start moves, so that the later change
    // comes from the follow step alone.
    Step();
    start->GetTransform()->SetPosition({-90.f, 0.5f, -101.f});
    Step();
    ExpectPoint(Drawn(line).back(), {-90.f, 0.6f, -101.f}, "re-attached in the late frame");
    ExpectPoint(Drawn(line).front(), {-40.f, 0.1f, -100.f}, "the rest waits for the next recomputation");

    line->SetEnabled(false);
    // Both ends move this time, so either kind of update would be noticed while the line is
    // disabled.
    start->GetTransform()->SetPosition({-80.f, 0.5f, -101.f});
    goal->GetTransform()->SetPosition({-30.f, 0.f, -100.f});
    runtime->RunFor(0.5f);
    ExpectPoint(Drawn(line).back(), {-90.f, 0.6f, -101.f}, "a disabled line keeps its positions");
    ExpectPoint(Drawn(line).front(), {-40.f, 0.1f, -100.f}, "and is not recomputed");
}

// Zero, negative, NaN and infinite rates could mean an update every frame or none at all. A run of
// 0.15 s holds one period of 0.1 s, enough for the front to reach the goal's new place at -50.
TEST_F(NavigationPathRendererTest, BadUpdateRatesCountAsATenthOfASecond) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (float rate : {0.f, -1.f, nan, std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(rate);
        // Set on the template before Route, since the new line takes its rate from there.
        templ->updateRate = rate;
        auto* line = Route({-100.f, 0.5f, -100.f}, {-40.f, 0.f, -100.f});
        goal->GetTransform()->SetPosition({-50.f, 0.f, -100.f});
        runtime->RunFor(0.15f);
        ExpectPoint(Drawn(line).front(), {-50.f, 0.1f, -100.f}, "recomputed within 0.15 s");
        // Removes just the component, because the next pass adds a new presenter to the same start
        // object. The marker goes too, so one route exists at a time.
        SceneObject::Destroy(presenter);
        SceneObject::Destroy(markerObject->GetSceneObject());
        Step();
    }
}

// A missing destination is not treated as a failed search: the last line stays and no error is
// logged, unlike a goal that is off the mesh.
TEST_F(NavigationPathRendererTest, ARouteWhoseDestinationIsGoneKeepsItsLineAndAsksNothing) {
    Log::Capture log;
    auto* line = Route({-100.f, 0.5f, -100.f}, {-40.f, 0.f, -100.f});
    auto before = Drawn(line);
    SceneObject::Destroy(goal);
    runtime->RunFor(0.5f);
    EXPECT_EQ(Drawn(line).front(), before.front());
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

// The line lives under the presenter, so it would outlast its marker if the presenter did not
// remove it. Disabling the marker component is enough to trigger that.
TEST_F(NavigationPathRendererTest, RemovingTheMarkerRemovesItsLine) {
    auto* line = Route({-100.f, 0.5f, -100.f}, {-40.f, 0.f, -100.f});
    ASSERT_EQ(line->GetTransform()->Parent(), start->GetTransform()) << "a child of the presenter";
    markerObject->SetEnabled(false);
    Step();
    EXPECT_EQ(presenter->LineOf(markerObject->marker), nullptr);
    // The search includes inactive children, so a line that was merely hidden would still be
    // found.
    EXPECT_TRUE(start->GetComponentsInChildren<NavigationPathRenderer>(true).empty());
}

} // namespace
