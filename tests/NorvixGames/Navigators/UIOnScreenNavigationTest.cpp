/*
 * Checks icons that follow world positions across a 1280 x 720 screen. Each marker carries its own
 * icon template; adding it to the registry makes the presenter create one icon under itself, and
 * stepping the runtime moves that icon to the projected destination and refreshes its distance
 * text. Destinations off screen, behind the camera or too close to an edge are drawn at a border
 * 50 pixels inside the screen. The remaining tests cover distance formatting, the camera an icon
 * holds on to, and marker objects being switched on and off.
 */
#include <gtest/gtest.h>

#include "NorvixGames/Navigators/OnScreenNavigation.h"
#include "NorvixGames/Navigators/OnScreenNavigationMarkerObject.h"
#include "NorvixGames/Navigators/UIOnScreenNavigation.h"
#include "NorvixGames/Navigators/UIOnScreenNavigationMarker.h"
#include "NorvixGames/Utilities/CameraExtensions.h"
#include "TestSupport/UITest.h"
#include "engine/localization/CultureInfo.h"
#include "engine/render/Camera.h"
#include "engine/ui/RichText.h"

using namespace Engine;
using namespace NorvixGames::Navigators;

namespace {

// A main camera at the origin looking along +z, a 1280 x 720 screen, an icon template with a
// distance text and a presenter under the canvas.
class UIOnScreenNavigationTest : public TestSupport::UITest {
protected:
    OnScreenNavigation* navigation = runtime->CreateAsset<OnScreenNavigation>();
    Camera* camera = nullptr;
    UIOnScreenNavigationMarker* iconTemplate = nullptr;
    UIOnScreenNavigation* presenter = nullptr;

    void SetUp() override {
        Screen::SetResolution(1280, 720);
        auto* cameraObject = Make("Main Camera");
        cameraObject->SetTag(Camera::MainCameraTag);
        camera = cameraObject->AddComponent<Camera>();

        auto* stored = SceneObject::CreateTemplate("Icon");
        // The icon is placed under a canvas, so the template gets a RectTransform in place of its
        // plain transform.
        stored->ReplaceTransform<RectTransform>();
        iconTemplate = stored->AddComponent<UIOnScreenNavigationMarker>();
        iconTemplate->distanceText = UI::CreateUIObject("Distance", stored)->GetSceneObject()->AddComponent<RichText>();

        auto* rect = UI::CreateUIObject("Navigation", Root());
        // Kept inactive until `navigator` is set, so that the presenter has its registry when it
        // is first enabled.
        rect->GetSceneObject()->SetActive(false);
        presenter = rect->GetSceneObject()->AddComponent<UIOnScreenNavigation>();
        presenter->navigator = navigation;
        rect->GetSceneObject()->SetActive(true);
    }

    // Builds a marker with its own destination object but does not register it. With the camera at
    // the origin, the distance shown is the length of `position`.
    std::shared_ptr<OnScreenNavigationMarker> MarkerAt(const Vector3& position) {
        auto marker = std::make_shared<OnScreenNavigationMarker>();
        marker->SetDestination(Make("Destination")->GetTransform());
        marker->Destination()->SetPosition(position);
        marker->SetMarkerUI(iconTemplate);
        return marker;
    }
};

TEST_F(UIOnScreenNavigationTest, DistancesReadInMetresUpTo100AndInKilometresAbove) {
    struct Case {
        float metres;
        const char* text;
    };
    // Metres round up, so 36.2 reads 37, and exactly 100 still counts as metres. Kilometres round
    // to two decimals instead: 151 reads 0.15, where rounding up would give 0.16.
    const Case cases[] = {{36.2f, "37m"}, {100.f, "100m"}, {100.2f, "0.10km"}, {151.f, "0.15km"}, {1500.f, "1.50km"},
                          {12345.f, "12.35km"}};
    for (const auto& c : cases) EXPECT_EQ(UIOnScreenNavigationMarker::FormatDistance(c.metres), c.text) << c.metres;
    // German formatting uses a decimal comma, which shows that the text follows the current
    // culture at the time of the call.
    CultureInfo::SetCurrentCulture("de-DE");
    EXPECT_EQ(UIOnScreenNavigationMarker::FormatDistance(1500.f), "1,50km");
}

TEST_F(UIOnScreenNavigationTest, OneIconPerMarkerFollowsTheDestinationAndGoesWithIt) {
    auto marker = MarkerAt({0.f, 0.f, 37.f});
    navigation->AddMarker(marker);
    navigation->AddMarker(marker);
    auto* icon = presenter->IconOf(marker);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(presenter->GetSceneObject()->GetTransform()->ChildCount(), 1u);
    EXPECT_EQ(icon->GetTransform()->Parent(), presenter->GetTransform());
    EXPECT_EQ(icon->Marker(), marker);

    Step();
    // A point on the camera's axis projects to the middle of the screen, half of 1280 x 720.
    EXPECT_NEAR(icon->GetTransform()->Position().x, 640.f, 0.01f);
    EXPECT_NEAR(icon->GetTransform()->Position().y, 360.f, 0.01f);
    EXPECT_EQ(icon->distanceText->GetText(), "37m");

    navigation->RemoveMarker(std::make_shared<OnScreenNavigationMarker>());
    navigation->RemoveMarker(marker);
    Step();
    EXPECT_EQ(presenter->IconOf(marker), nullptr);
    EXPECT_EQ(presenter->GetSceneObject()->GetTransform()->ChildCount(), 0u);
}

TEST_F(UIOnScreenNavigationTest, IconsOffScreenOrBehindArePinnedToTheInsetBorder) {
    auto ahead = MarkerAt({0.f, 0.f, 10.f});
    // Lies above and to the right of the axis but behind the camera, so a plain projection would
    // be misleading. Its distance is sqrt(9 + 4 + 400), about 20.3, which rounds up to the 21m
    // checked below.
    auto behind = MarkerAt({3.f, 2.f, -20.f});
    auto farRight = MarkerAt({1000.f, 0.f, 10.f});
    for (auto& m : {ahead, behind, farRight}) navigation->AddMarker(m);
    Step();
    auto position = [&](const auto& m) { return presenter->IconOf(m)->GetTransform()->Position(); };
    for (auto& m : {ahead, behind, farRight}) {
        // The icons must agree with the shared helper at a margin of 50. The literal checks after
        // the loop do not depend on that helper, so an error common to both sides would still
        // show.
        auto expected = NorvixGames::Utilities::CameraExtensions::CalculateNearestScreenPoint(
            camera, m->Destination()->Position(), 50.f);
        EXPECT_NEAR(position(m).x, expected.x, 0.01f);
        EXPECT_NEAR(position(m).y, expected.y, 0.01f);
        EXPECT_EQ(position(m).z, 0.f);
    }
    EXPECT_NEAR(position(farRight).x, 1230.f, 0.01f) << "margin of 50 from the right edge";
    EXPECT_LT(position(behind).y, 360.f) << "behind goes to the lower half";
    EXPECT_EQ(presenter->IconOf(behind)->distanceText->GetText(), "21m");
}

TEST_F(UIOnScreenNavigationTest, AMarginFromTheEdgeStillCountsAsOnScreen) {
    // At depth 10 the screen's half width spans tan(fov/2) * aspect * 10 world units.
    const float halfHeight = std::tan(camera->FieldOfView() * 0.5f * Mathf::Deg2Rad) * 10.f;
    // Half the screen height is 360 pixels, so this is the world size of one pixel at depth 10. It
    // serves for x too, because the aspect ratio scales width in pixels and in world units alike.
    const float unitsPerPixel = halfHeight / 360.f;
    auto exact = MarkerAt({(640.f - 50.f) * unitsPerPixel, 0.f, 10.f});
    // Projects to 640 + 600 = 1240, inside the screen but 10 pixels beyond the border at 1230.
    // `exact` lands right on that border.
    auto closer = MarkerAt({(640.f - 40.f) * unitsPerPixel, 0.f, 10.f});
    navigation->AddMarker(exact);
    navigation->AddMarker(closer);
    Step();
    EXPECT_NEAR(presenter->IconOf(exact)->GetTransform()->Position().x, 1230.f, 0.05f);
    EXPECT_NEAR(presenter->IconOf(closer)->GetTransform()->Position().x, 1230.f, 0.05f) << "pulled in to the border";
}

TEST_F(UIOnScreenNavigationTest, AnIconKeepsTheMainCameraOfItsLastEnabling) {
    auto marker = MarkerAt({0.f, 0.f, 10.f});
    navigation->AddMarker(marker);
    auto* icon = presenter->IconOf(marker);
    EXPECT_EQ(icon->ScreenCamera(), camera);
    // Retagged rather than destroyed, so the first camera remains usable and the icon has no need
    // to look for another.
    camera->GetSceneObject()->SetTag("Untagged");
    auto* other = Make("Other Camera");
    other->SetTag(Camera::MainCameraTag);
    auto* second = other->AddComponent<Camera>();
    Step();
    EXPECT_EQ(icon->ScreenCamera(), camera);
    // The main camera is looked up on enabling, so this toggle is what makes the icon switch to
    // the second one.
    icon->SetEnabled(false);
    icon->SetEnabled(true);
    EXPECT_EQ(icon->ScreenCamera(), second);
}

TEST_F(UIOnScreenNavigationTest, AGarageStyleMarkerObjectShowsAndHidesItsIconWithItsActiveState) {
    auto* object = Make("Sit Marker");
    object->SetActive(false);
    auto* markerObject = object->AddComponent<OnScreenNavigationMarkerObject>();
    markerObject->navigation = navigation;
    markerObject->marker = MarkerAt({0.f, 0.f, 5.f});
    int adds = 0;
    auto token = navigation->OnMarkerAdd.Add([&](auto) { ++adds; });
    // Starting inactive, the object really turns on at the first and last values only; repeated
    // values change nothing, which gives two adds.
    for (bool on : {true, true, false, false, true}) object->SetActive(on);
    // The handler refers to the local `adds`, so it is taken off before that variable goes out of
    // scope.
    navigation->OnMarkerAdd.Remove(token);
    EXPECT_EQ(adds, 2);
    EXPECT_NE(presenter->IconOf(markerObject->marker), nullptr);
}

} // namespace
