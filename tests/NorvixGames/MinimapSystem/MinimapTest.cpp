/*
 * Drives the map cameras, markers and legend frame by frame and checks where they end up. Touch
 * axes move the targets of the large map camera, the camera eases towards them, and markers scale
 * by the zoom percentage that results. Cameras, targets and markers are found through the static
 * Minimap and LargeMap: a disabled target or marker drops out, while a large map camera that is
 * switched off stays registered so that it can be switched on again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "NorvixGames/MinimapSystem/LargeMap.h"
#include "NorvixGames/MinimapSystem/LargeMapCamera.h"
#include "NorvixGames/MinimapSystem/MapRenderCamera.h"
#include "NorvixGames/MinimapSystem/Minimap.h"
#include "NorvixGames/MinimapSystem/MinimapCamera.h"
#include "NorvixGames/MinimapSystem/MinimapCameraTarget.h"
#include "NorvixGames/MinimapSystem/MinimapMarkTable.h"
#include "NorvixGames/MinimapSystem/MinimapMarkTableItem.h"
#include "NorvixGames/MinimapSystem/MinimapMarker.h"
#include "NorvixGames/MinimapSystem/MinimapRenderImage.h"
#include "NorvixGames/MinimapSystem/MinimapSettings.h"
#include "TestSupport/CaseName.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/core/Transform.h"
#include "engine/input/TouchInput.h"
#include "engine/localization/LocalizeStringEvent.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace {

using TestSupport::PrintTo;

using namespace Engine;
using namespace NorvixGames::MinimapSystem;

class MinimapTest : public TestSupport::RuntimeTest {
protected:
    // The axes are static and outlive the runtime, so input left by one test would pan or zoom the
    // map in the next.
    void TearDown() override {
        for (const char* axis : {"Map Move X", "Map Move Y", "Map Zoom"}) TouchInput::SetAxis(axis, 0.f);
    }
    // A large-map camera at (x, 50, z) whose settings are set before it wakes.
    LargeMapCamera* MakeLargeMap(const std::function<void(LargeMapCamera&)>& configure = {}, Vector3 at = {0, 50, 0}) {
        // Waking is held back because the component would otherwise wake as it is added, before
        // configure has filled in the zoom and limits.
        runtime->SuspendAwakeForTest();
        auto* object = Make("LargeMapCamera");
        object->GetTransform()->SetPosition(at);
        object->AddComponent<Camera>()->SetOrthographic(true);
        auto* map = object->AddComponent<LargeMapCamera>();
        // Left on, the map would switch itself off on its first frame. It is set before configure
        // runs, so a test can still turn it on again.
        map->inactiveOnStart = false;
        if (configure) configure(*map);
        runtime->ResumeAwakeForTest();
        return map;
    }
    // The icon and colour are set before the marker wakes, since waking registers it and raises
    // the notice on which the legend rebuilds its rows.
    MinimapMarker* MakeMarker(const char* name, Sprite* icon, SceneObject* parent = nullptr,
                              Color color = Color::White()) {
        runtime->SuspendAwakeForTest();
        auto* marker = Make(name, parent)->AddComponent<MinimapMarker>();
        marker->Icon = icon;
        marker->IconColor = color;
        runtime->ResumeAwakeForTest();
        return marker;
    }
};

struct FrameCase {
    const char* name;
    float zoom;                   // initial distance
    std::function<void(LargeMapCamera&)> configure;
    // The axis values are amounts for the whole frame and are not multiplied by dt: with dt 0 the
    // targets still move but the camera does not.
    float moveX, zoomInput, dt, timeScale;
    int warmFrames;               // frames without input first (lets ZoomPercent settle)
    float targetX, targetDistance, positionX;
};

class LargeMapFrameTest : public MinimapTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(LargeMapFrameTest, OneFrameOfInputMovesTheTargetsAndEasesTheCamera) {
    const FrameCase& c = GetParam();
    auto* map = MakeLargeMap([&](LargeMapCamera& m) {
        m.zoom = c.zoom;
        if (c.configure) c.configure(m);
    });
    // These frames take no time, so nothing eases. They give ZoomPercent its value, which scales
    // the pan and blends its limits in the measured frame.
    Frames(c.warmFrames, 0.f);
    runtime->timeScale = c.timeScale;
    TouchInput::SetAxis("Map Move X", c.moveX);
    TouchInput::SetAxis("Map Zoom", c.zoomInput);
    Step(c.dt);
    EXPECT_NEAR(map->TargetPosition().x, c.targetX, 1e-3f);
    EXPECT_NEAR(map->TargetDistance(), c.targetDistance, 1e-3f);
    EXPECT_NEAR(map->GetTransform()->Position().x, c.positionX, 1e-3f);
    EXPECT_FLOAT_EQ(map->GetTransform()->Position().y, 50.f) << "keeps its height";
}

// Arithmetic with NaN gives NaN, so a single reading let through would stick in the targets.
const float Nan = std::numeric_limits<float>::quiet_NaN();

// The distances run against the names: minZoom is the far end, 1000, and maxZoom the near end,
// 200. A distance of 600 therefore gives p = (1000 - 600) / (1000 - 200) = 0.5. Zoom input is
// subtracted from the distance, so a positive value zooms in.
INSTANTIATE_TEST_SUITE_P(
    Frames, LargeMapFrameTest,
    ::testing::Values(
        // Zoomed out (p = 0): the pan is the input, negated; eased by moveDamping x dt = 0.25.
        FrameCase{"PanAtZoomedOut", 1000.f, {}, 10.f, 0.f, 0.25f, 1.f, 1, -10.f, 1000.f, -2.5f},
        // Fully zoomed in (p = 1): half the pan.
        FrameCase{"PanHalvedZoomedIn", 200.f, {}, 10.f, 0.f, 0.25f, 1.f, 1, -5.f, 200.f, -1.25f},
        // p = 0.5: the limits are half way between the two sets, 750.
        FrameCase{"LimitsLerpedWithZoom", 600.f, {}, -5000.f, 0.f, 0.f, 1.f, 1, 750.f, 600.f, 0.f},
        FrameCase{"CrossedLimitsTakeTheMinimum", 1000.f,
                  [](LargeMapCamera& m) {
                      // At p = 0 the zoomIn limits are the ones that apply. The pan asks for 50,
                      // the left limit 100 lies above the right limit -100, and the left one wins.
                      m.zoomInLeftLimit = 100.f;
                      m.zoomInRightLimit = -100.f;
                  },
                  -50.f, 0.f, 0.f, 1.f, 0, 100.f, 1000.f, 0.f},
        FrameCase{"ZoomInStopsAtMaxZoom", 500.f, {}, 0.f, 5000.f, 0.f, 1.f, 0, 0.f, 200.f, 0.f},
        FrameCase{"ZoomOutStopsAtMinZoom", 500.f, {}, 0.f, -5000.f, 0.f, 1.f, 0, 0.f, 1000.f, 0.f},
        FrameCase{"CrossedZoomLimitsTakeMaxZoom", 500.f,
                  [](LargeMapCamera& m) {
                      // Zooming out asks for 500 + 5000 = 5500. With the ends crossed maxZoom
                      // decides, so the distance lands on 300 and not on 100.
                      m.minZoom = 100.f;
                      m.maxZoom = 300.f;
                  },
                  0.f, -5000.f, 0.f, 1.f, 0, 0.f, 300.f, 0.f},
        // Time scale 0: the targets follow the finger, the camera stays.
        FrameCase{"StillAtTimeScaleZero", 1000.f, {}, 10.f, 0.f, 0.5f, 0.f, 1, -10.f, 1000.f, 0.f},
        FrameCase{"NonFiniteAxesAreIgnored", 500.f, {}, Nan, Nan, 0.5f, 1.f, 0, 0.f, 500.f, 0.f}),
    TestSupport::CaseName());

TEST_F(MinimapTest, ZoomPercentFollowsTheEasedDistanceAndTheCameraTakesIt) {
    auto* map = MakeLargeMap([](LargeMapCamera& m) {
        m.zoom = 1000.f;
        m.zoomDamping = 1.f;
    });
    TouchInput::SetAxis("Map Zoom", 800.f); // to 200
    // The target is 1000 - 800 = 200, and a damping of 1 over 0.25 s covers a quarter of the way:
    // the distance becomes 800, and (1000 - 800) / 800 = 0.25.
    Step(0.25f);
    EXPECT_NEAR(map->ZoomPercent(), 0.25f, 1e-4f) << "a quarter of the way in one quarter second";
    EXPECT_NEAR(map->GetComponent<Camera>()->OrthographicSize(), 800.f, 1e-3f);
    EXPECT_NEAR(LargeMap::GetCameraZoomPercentage(), 0.25f, 1e-4f);
    // Equal ends make the range zero, and the percentage must not be divided by it.
    auto* flat = MakeLargeMap([](LargeMapCamera& m) { m.minZoom = m.maxZoom = 400.f; });
    Step(0.1f);
    EXPECT_EQ(flat->ZoomPercent(), 0.f) << "no range, no percentage";
}

TEST_F(MinimapTest, TheLargeMapSwitchesWithTheMinimapAndSkipsCamerasThatAreGone) {
    auto* minimap = Make("MinimapCamera");
    minimap->AddComponent<Camera>();
    minimap->AddComponent<MinimapCamera>();
    auto* large = MakeLargeMap([](LargeMapCamera& m) { m.inactiveOnStart = true; });
    EXPECT_TRUE(LargeMap::IsLargeMapCameraActive()) << "until its first frame";
    Step();
    EXPECT_FALSE(LargeMap::IsLargeMapCameraActive()) << "switched off on its first frame, still registered";
    EXPECT_EQ(LargeMap::Camera(), large);
    // The two cameras take turns: switching the large map on switches the minimap's object off,
    // and the reverse.
    LargeMap::SetCameraState(true);
    EXPECT_TRUE(LargeMap::IsLargeMapCameraActive());
    EXPECT_FALSE(minimap->ActiveSelf());
    LargeMap::SetCameraState(false);
    EXPECT_TRUE(minimap->ActiveSelf());

    SceneObject::Destroy(large->GetSceneObject());
    SceneObject::Destroy(minimap);
    Step();
    EXPECT_EQ(LargeMap::Camera(), nullptr);
    EXPECT_EQ(Minimap::Camera(), nullptr);
    // With both cameras gone there is nothing to switch, so the call must do nothing and the
    // queries fall back to false and 0.
    LargeMap::SetCameraState(true);
    EXPECT_FALSE(LargeMap::IsLargeMapCameraActive());
    EXPECT_EQ(LargeMap::GetCameraZoomPercentage(), 0.f);
}

TEST_F(MinimapTest, MapCamerasRenderOnRealTimeAtTheirRate) {
    struct Case {
        int rate;
        int expected; // over 2 s of real time at 10 frames a second, time scale 0
    };
    // Rate 0 renders on each frame, so 20 frames give 20 renders. A positive rate counts renders
    // per second, and a negative one gives none.
    for (Case c : {Case{0, 20}, Case{1, 3}, Case{-1, 0}}) {
        SCOPED_TRACE(c.rate);
        runtime->SuspendAwakeForTest();
        auto* object = Make("MapCamera");
        auto* camera = object->AddComponent<Camera>();
        object->AddComponent<MapRenderCamera>()->updateRate = c.rate;
        runtime->ResumeAwakeForTest();
        EXPECT_FALSE(camera->Enabled()) << "never in the engine's own camera pass";
        runtime->timeScale = 0.f;
        Frames(20, 0.1f);
        // Rate 1: once when enabled, then after 1 s and after 2 s.
        EXPECT_EQ(camera->RenderCount(), static_cast<uint64_t>(c.expected));
        object->SetActive(false);
        uint64_t stopped = camera->RenderCount();
        Frames(20, 0.1f);
        EXPECT_EQ(camera->RenderCount(), stopped) << "a switched-off map camera stops rendering";
    }
}

TEST_F(MinimapTest, TheMinimapCameraFollowsTheTargetsHeadingAndDrawsIntoTheMinimapTexture) {
    auto* car = Make("Car");
    car->GetTransform()->SetPosition({10.f, 0.f, 20.f});
    car->GetTransform()->SetEulerAngles({10.f, 90.f, 5.f}); // pitch and roll do not reach the map
    car->AddComponent<MinimapCameraTarget>();
    auto* object = Make("MinimapCamera");
    auto* camera = object->AddComponent<Camera>();
    auto* follow = object->AddComponent<MinimapCamera>();
    follow->followOffset = {0.f, 100.f, 5.f};
    follow->rotationOffset = {90.f, 0.f, 0.f};
    EXPECT_EQ(camera->TargetTexture(), MinimapSettings::Instance()->MinimapTexture());
    auto* image = Make("Minimap")->AddComponent<RawImage>();
    image->GetSceneObject()->AddComponent<MinimapRenderImage>();
    EXPECT_EQ(image->GetTexture(), MinimapSettings::Instance()->MinimapTexture());
    Step();
    // Only the yaw turns the offset: at 90 degrees the 5 along Z becomes 5 along X, so x is 10 + 5
    // = 15.
    Vector3 p = object->GetTransform()->Position();
    EXPECT_NEAR(p.x, 15.f, 1e-3f) << "5 ahead of a car heading east";
    EXPECT_NEAR(p.y, 100.f, 1e-3f);
    EXPECT_NEAR(p.z, 20.f, 1e-3f);
    Vector3 e = object->GetTransform()->EulerAngles();
    EXPECT_NEAR(e.x, 90.f, 1e-2f);
    // Looking straight down, yaw and roll turn about the same axis and the Euler y is ambiguous,
    // so the heading is read from the up vector.
    EXPECT_NEAR(Vector3::Dot(object->GetTransform()->Up(), Vector3::Right()), 1.f, 1e-3f)
        << "the top of the map points where the car heads";

    car->SetActive(false);
    EXPECT_EQ(Minimap::MinimapTarget(), nullptr);
    car->GetTransform()->SetPosition({500.f, 0.f, 0.f});
    Step();
    EXPECT_NEAR(object->GetTransform()->Position().x, 15.f, 1e-3f) << "no target: the camera stays";
}

// The last target to register is the current one. A target that leaves may clear the slot only if
// it holds it, so disabling the first must not disturb the second.
TEST_F(MinimapTest, ATargetThatLeavesKeepsAnotherTargetInPlace) {
    auto* first = Make("First")->AddComponent<MinimapCameraTarget>();
    auto* second = Make("Second")->AddComponent<MinimapCameraTarget>();
    EXPECT_EQ(Minimap::MinimapTarget(), second->GetTransform());
    first->SetEnabled(false);
    EXPECT_EQ(Minimap::MinimapTarget(), second->GetTransform());
    second->SetEnabled(false);
    EXPECT_EQ(Minimap::MinimapTarget(), nullptr);
}

TEST_F(MinimapTest, MarkersScaleWithTheLargeMapZoomAndTurnWithTheirReference) {
    auto* large = MakeLargeMap([](LargeMapCamera& m) { m.zoom = 200.f; }); // fully zoomed in
    large->GetTransform()->SetEulerAngles({90.f, 30.f, 0.f});
    auto* car = Make("Car");
    car->GetTransform()->SetPosition({10.f, 2.f, 0.f});
    car->GetTransform()->SetEulerAngles({0.f, 90.f, 0.f});
    auto* marker = MakeMarker("Icon", nullptr, car);
    marker->GetTransform()->SetLocalScale({2.f, 2.f, 2.f});
    marker->minSize = 0.5f;
    marker->maxSize = 3.f;
    marker->height = 40.f;
    marker->zPositionOffset = 1.f;
    // Two frames, so that the marker reads a ZoomPercent the large map has already worked out,
    // whichever of them updates first.
    Frames(2);
    EXPECT_NEAR(marker->GetTransform()->LocalScale().x, 1.f, 1e-3f) << "minSize fully zoomed in";
    // The car stands at (10, 2, 0) and faces +X, so the offset of 1 along its Z adds to x, and its
    // height of 2 is not added to the 40.
    Vector3 p = marker->GetTransform()->Position();
    EXPECT_NEAR(p.x, 11.f, 1e-3f) << "the offset is in the parent's space";
    EXPECT_NEAR(p.y, 40.f, 1e-3f) << "an absolute height";
    EXPECT_NEAR(marker->GetTransform()->EulerAngles().y, 90.f, 1e-2f) << "follows the parent's yaw";

    marker->rotationMode = MinimapMarker::RotationMode::FollowCameraY;
    Step();
    EXPECT_NEAR(marker->GetTransform()->EulerAngles().y, 30.f, 1e-2f) << "follows the large map's yaw";

    large->GetSceneObject()->SetActive(false);
    Step();
    // The size is a factor on the marker's own scale (2 x 0.5 = 1 above), not on the current one,
    // so the full 2 is still there to go back to.
    EXPECT_NEAR(marker->GetTransform()->LocalScale().x, 2.f, 1e-3f) << "its own scale without the large map";
}

TEST_F(MinimapTest, TheLegendHasOneRowPerIconInFirstRegistrationOrder) {
    auto* garage = runtime->CreateAsset<Sprite>();
    auto* start = runtime->CreateAsset<Sprite>();
    auto* table = Make("Legend");
    auto* rows = Make("Rows", table)->AddComponent<RectTransform>();
    auto* templ = Make("Row", table);
    auto* item = templ->AddComponent<MinimapMarkTableItem>();
    item->iconImage = templ->AddComponent<Image>();
    item->nameString = templ->AddComponent<LocalizeStringEvent>();
    runtime->SuspendAwakeForTest();
    auto* legend = table->AddComponent<MinimapMarkTable>();
    legend->itemTemplate = item;
    legend->content = rows;
    runtime->ResumeAwakeForTest();
    EXPECT_FALSE(templ->ActiveSelf()) << "a live template is switched off";

    int changes = 0;
    auto token = Minimap::OnMarkersChanged().Add([&] { ++changes; });
    auto* first = MakeMarker("GarageA", garage, nullptr, Color::Red());
    auto* second = MakeMarker("GarageB", garage, nullptr, Color::Blue());
    MakeMarker("Start", start);
    EXPECT_EQ(changes, 3);
    Step(); // rows of the earlier rebuilds go at the end of the frame
    ASSERT_EQ(legend->RowCount(), 2u) << "two markers sharing an icon give one row";
    auto shown = rows->GetComponentsInChildren<MinimapMarkTableItem>();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->iconImage->GetSprite(), garage);
    EXPECT_EQ(shown[0]->iconImage->GetColor(), Color::Red()) << "the first marker's colour";
    EXPECT_EQ(shown[1]->iconImage->GetSprite(), start);

    // The legend is rebuilt from the markers left, GarageB and then Start, so the garage icon
    // still comes first but in blue.
    first->SetEnabled(false);
    Step();
    shown = rows->GetComponentsInChildren<MinimapMarkTableItem>();
    ASSERT_EQ(shown.size(), 2u) << "rebuilt: the other garage marker keeps the row";
    EXPECT_EQ(shown[0]->iconImage->GetSprite(), garage);
    EXPECT_EQ(shown[0]->iconImage->GetColor(), Color::Blue()) << "now the first remaining garage marker's colour";
    EXPECT_EQ(shown[1]->iconImage->GetSprite(), start);

    Minimap::UnregisterMarker(first);
    // Three registrations, the disabling of the first marker and this call make 5.
    EXPECT_EQ(changes, 5) << "an unlisted marker still raises the notice";
    second->SetEnabled(false);
    Step();
    EXPECT_EQ(rows->GetComponentsInChildren<MinimapMarkTableItem>().size(), 1u);
    // The handler refers to a local counter, so it must not stay on the shared event once the test
    // has returned.
    Minimap::OnMarkersChanged().Remove(token);
}

} // namespace
