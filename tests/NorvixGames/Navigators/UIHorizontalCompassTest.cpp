/*
 * Checks how a compass strip turns the bearing from the main camera to a destination into an
 * icon's horizontal anchor and opacity. Enabling a marker object registers its record, the strip
 * reacts by making an icon from its template, and stepping the runtime updates that icon. Straight
 * ahead is the middle of the strip at 0.5, a full turn spans its width, and icons fade out towards
 * the rear. Further tests cover duplicate and unknown markers, and the loss of the camera or the
 * destination.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "NorvixGames/Navigators/HorizontalCompass.h"
#include "NorvixGames/Navigators/HorizontalCompassMarkerObject.h"
#include "NorvixGames/Navigators/UIHorizontalCompass.h"
#include "NorvixGames/Navigators/UIHorizontalCompassMarker.h"
#include "TestSupport/CaseName.h"
#include "TestSupport/UITest.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace Engine;
using namespace NorvixGames::Navigators;

namespace {

using TestSupport::PrintTo;

class UIHorizontalCompassTest : public TestSupport::UITest {
protected:
    HorizontalCompass* registry = runtime->CreateAsset<HorizontalCompass>();
    SceneObject* eye = nullptr;
    UIHorizontalCompass* strip = nullptr;

    void SetUp() override {
        eye = MakeCamera("Eye");
        auto* stripObject = Make("Compass", Root());
        auto* content = stripObject->AddComponent<RectTransform>();
        auto* icon = Make("Icon", stripObject);
        icon->AddComponent<RectTransform>();
        auto* templ = icon->AddComponent<UIHorizontalCompassMarker>();
        templ->iconImage = icon->AddComponent<Image>();
        templ->panelGroup = icon->AddComponent<CanvasGroup>();
        icon->SetActive(false);
        // Start-up callbacks are held back until the registry, template and content are assigned,
        // since the component would otherwise wake with those fields unset.
        runtime->SuspendAwakeForTest();
        strip = stripObject->AddComponent<UIHorizontalCompass>();
        strip->compass = registry;
        strip->markerTemplate = templ;
        strip->markerContent = content;
        runtime->ResumeAwakeForTest();
    }
    void TearDown() override {
        // Removal notices raised after this point, such as those from marker objects disabled when
        // the runtime ends, no longer reach the strip.
        registry->OnMarkerAdd.Clear();
        registry->OnMarkerRemove.Clear();
    }
    SceneObject* MakeCamera(const char* name) {
        auto* object = Make(name);
        object->SetTag(Camera::MainCameraTag);
        object->AddComponent<Camera>();
        return object;
    }
    // Waking is suspended so that the registry and destination are in place before the object
    // registers. Registration has happened by the time this returns, so callers can look up the
    // icon without stepping first.
    HorizontalCompassMarkerObject* MakeMarker(Vector3 destination) {
        auto* place = Make("Destination");
        place->GetTransform()->SetPosition(destination);
        runtime->SuspendAwakeForTest();
        auto* object = Make("MarkerObject")->AddComponent<HorizontalCompassMarkerObject>();
        object->compass = registry;
        object->marker->SetDestination(place->GetTransform());
        object->marker->SetIconColor(Color::Red());
        runtime->ResumeAwakeForTest();
        return object;
    }
    UIHorizontalCompassMarker* IconOf(HorizontalCompassMarkerObject* object) { return strip->IconOf(object->marker); }
    static float X(UIHorizontalCompassMarker* icon) { return icon->GetComponent<RectTransform>()->AnchorMin().x; }
    static float Alpha(UIHorizontalCompassMarker* icon) { return icon->panelGroup->Alpha(); }
};

// Expected values for one destination: `x` is the anchor as a fraction of the strip's width and
// `alpha` the icon's opacity.
struct BearingCase {
    const char* name;
    Vector3 destination;
    float cameraPitch;
    float x, alpha;
};

class CompassBearingTest : public UIHorizontalCompassTest, public ::testing::WithParamInterface<BearingCase> {};

// Measured clockwise from +z as seen from above: 0 gives (0, 0, 50) and 90 gives (50, 0, 0), apart
// from rounding.
Vector3 AtBearing(float degrees, float distance = 50.f) {
    float r = degrees * 3.14159265f / 180.f;
    return {std::sin(r) * distance, 0.f, std::cos(r) * distance};
}

TEST_P(CompassBearingTest, TheBearingPlacesAndFadesTheIcon) {
    const BearingCase& c = GetParam();
    eye->GetTransform()->SetEulerAngles({c.cameraPitch, 0.f, 0.f});
    auto* icon = IconOf(MakeMarker(c.destination));
    ASSERT_NE(icon, nullptr);
    auto* rect = icon->GetComponent<RectTransform>();
    // Non-zero start values make the reset visible: x has to go from 30 to 0 while y keeps its 7.
    rect->SetAnchoredPosition({30.f, 7.f});
    Step();
    EXPECT_NEAR(X(icon), c.x, 1e-4f);
    // Both anchors share the same x, which pins the icon to a point instead of stretching it.
    EXPECT_NEAR(rect->AnchorMax().x, c.x, 1e-4f);
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(0.f, 7.f)) << "x returns to the anchor, y stays";
    EXPECT_NEAR(Alpha(icon), c.alpha, 1e-4f);
    EXPECT_EQ(icon->iconImage->GetColor(), Color::Red());
}

// The expected x is 0.5 + bearing / 360, so 112.5 gives 0.8125, the same as 292.5 / 360. "Behind"
// is written out because the sine of a rounded 180 degrees leaves a tiny x whose sign could select
// the opposite end of the strip. "StraightAbove" has no horizontal direction and counts as ahead,
// and camera pitch does not shift a bearing.
INSTANTIATE_TEST_SUITE_P(
    Bearings, CompassBearingTest,
    ::testing::Values(BearingCase{"Ahead", AtBearing(0.f), 0.f, 0.5f, 1.f},
                      BearingCase{"Right90", AtBearing(90.f), 0.f, 0.75f, 1.f},
                      BearingCase{"Left90", AtBearing(-90.f), 0.f, 0.25f, 1.f},
                      BearingCase{"Right112_5", AtBearing(112.5f), 0.f, 292.5f / 360.f, 0.5f},
                      BearingCase{"Right135", AtBearing(135.f), 0.f, 315.f / 360.f, 0.f},
                      BearingCase{"Behind", {0.f, 0.f, -50.f}, 0.f, 1.f, 0.f},
                      BearingCase{"StraightAbove", {0.f, 80.f, 0.f}, 0.f, 0.5f, 1.f},
                      BearingCase{"PitchedCamera", AtBearing(90.f), 60.f, 0.75f, 1.f}),
    TestSupport::CaseName());

TEST_F(UIHorizontalCompassTest, AlphaFadesBetween90And135Degrees) {
    struct Case {
        float angle, alpha;
    };
    // The sign of the angle is ignored and the fade is linear over 45 degrees: -123.75 is 33.75
    // past 90, which leaves 1 - 33.75 / 45 = 0.25.
    for (Case c : {Case{0.f, 1.f}, Case{-90.f, 1.f}, Case{112.5f, 0.5f}, Case{-123.75f, 0.25f}, Case{135.f, 0.f},
                   Case{170.f, 0.f}})
        EXPECT_NEAR(UIHorizontalCompassMarker::CalculatePanelGroupAlpha(c.angle), c.alpha, 1e-5f) << c.angle;
}

TEST_F(UIHorizontalCompassTest, OneIconPerRegisteredMarker) {
    auto* first = MakeMarker(AtBearing(10.f));
    auto* icon = IconOf(first);
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->GetSceneObject()->ActiveSelf());
    // Raising the notice directly bypasses AddMarker, so it is the strip itself that has to refuse
    // a second icon.
    registry->OnMarkerAdd.Raise(first->marker);
    EXPECT_EQ(Root()->GetComponentsInChildren<UIHorizontalCompassMarker>().size(), 1u) << "added twice: one icon";

    auto stranger = std::make_shared<HorizontalCompassMarker>();
    registry->RemoveMarker(stranger);
    EXPECT_EQ(IconOf(first), icon) << "removing a marker without an icon does nothing";

    first->SetEnabled(false);
    Step();
    EXPECT_EQ(IconOf(first), nullptr);
    EXPECT_TRUE(Root()->GetComponentsInChildren<UIHorizontalCompassMarker>().empty());
}

TEST_F(UIHorizontalCompassTest, AnIconWhoseDestinationOrCameraIsGoneHidesOrTakesTheCurrentCamera) {
    auto* marker = MakeMarker(AtBearing(90.f));
    auto* icon = IconOf(marker);
    Step();
    ASSERT_NEAR(Alpha(icon), 1.f, 1e-5f);

    SceneObject::Destroy(eye);
    // The second frame gives the icon an update after the camera is gone, whichever point of the
    // first frame destroys it.
    Frames(2);
    EXPECT_EQ(Alpha(icon), 0.f) << "no camera at all";
    auto* next = MakeCamera("NextEye");
    // Turned by 90 degrees, this camera has the destination dead ahead, so x must move from 0.75
    // to 0.5. A stale value would be noticed.
    next->GetTransform()->SetEulerAngles({0.f, 90.f, 0.f}); // looks at the destination
    Step();
    EXPECT_NEAR(X(icon), 0.5f, 1e-4f) << "the current main camera takes over";
    EXPECT_NEAR(Alpha(icon), 1.f, 1e-5f);

    // The marker stays registered, so its icon is hidden through alpha rather than removed.
    SceneObject::Destroy(marker->marker->Destination()->GetSceneObject());
    Step();
    Step();
    EXPECT_EQ(Alpha(icon), 0.f);
    EXPECT_NEAR(X(icon), 0.5f, 1e-4f) << "left where it was";
}

} // namespace
