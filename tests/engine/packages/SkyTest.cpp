/*
 * Checks the sky's clock, its weather and the component that ties them to a scene. The clock and
 * weather tests build bare objects and need no engine, while the fixture tests run real frames so
 * that time scale, rendering and object lifetime take part. Data flows from hour and weather to
 * sky colour and sun strength, and from there to the camera's background and the lit pixels. A
 * test therefore sets the clock or weather first, steps a frame where the result has to reach the
 * camera, and compares afterwards.
 */
#include <gtest/gtest.h>

#include "TestSupport/RuntimeTest.h"
#include "engine/core/Time.h"
#include "engine/packages/Sky.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"

using namespace Engine;

namespace {

class SkyTest : public TestSupport::RuntimeTest {};

TEST(SkyTimeTest, HoursAndMinutesWrapWithinTheDayAndKeepTheDate) {
    SkyTime time;
    time.SetDateTime(DateTime(2024, 3, 10, 8, 30, 15));
    time.SetHours(26);
    // Neither setter carries into the next unit: 26 hours becomes 2 on the same date, and minute
    // -1 becomes 59 without taking an hour off. So 08:30:15 goes to 02:30:15 and then to 02:59:15.
    time.SetMinutes(-1);
    EXPECT_EQ(time.Now(), DateTime(2024, 3, 10, 2, 59, 15));
}

TEST(SkyTimeTest, DayAndNightRunAtTheirOwnShareOfTheCycle) {
    // A 30-minute cycle with two thirds of it for the day: 12 game hours in 20 minutes of day,
    // 12 in 10 minutes of night.
    SkyTime time;
    time.SetCycleLengthInMinutes(30.f);
    // 20 of the 30 minutes cover 12 game hours, which is 0.6 hours per real minute by day; the
    // night's 10 minutes give 1.2.
    time.SetDayLengthShare(20.f / 30.f);
    time.SetNightLengthShare(10.f / 30.f);
    const DateTime start(2024, 1, 1, 6, 0, 0);
    time.SetDateTime(start);
    time.SetSimulate(true);

    time.Advance(10.f * 60.f);
    EXPECT_NEAR((time.Now() - start).TotalHours(), 6.0, 1e-4);
    // 10 more minutes of day reach dusk; the next 5 run at night speed: six more hours.
    time.Advance(15.f * 60.f);
    // This single call crosses dusk and has to be split there: 10 minutes at 0.6 bring 18:00, and
    // 5 at 1.2 bring midnight, 18 hours after the start.
    EXPECT_NEAR((time.Now() - start).TotalHours(), 18.0, 1e-4);
}

TEST(SkyTimeTest, AClockThatIsNotSimulatedOrHasNoCycleStaysStill) {
    SkyTime time;
    const DateTime start = time.Now();
    // Simulation has not been switched on yet, so the elapsed time must be dropped rather than
    // saved up for later.
    time.Advance(100.f);
    EXPECT_EQ(time.Now(), start);
    time.SetSimulate(true);
    // A cycle of no length gives no rate to run at, so the clock must hold its exact value instead
    // of jumping.
    time.SetCycleLengthInMinutes(0.f);
    time.Advance(100.f);
    EXPECT_EQ(time.Now(), start);
}

TEST(SkyWeatherTest, TypesComeInAFixedOrderAndAnUnknownNameKeepsTheWeather) {
    SkyWeather weather;
    // An assertion that ends the test, because the second entry is indexed below.
    ASSERT_GE(SkyWeather::Types().size(), 2u);
    EXPECT_EQ(weather.Target().Name, SkyWeather::Types().front().Name);
    const std::string second = SkyWeather::Types()[1].Name;
    EXPECT_TRUE(weather.ChangeWeatherInstant(second));
    // A refused name has to report false and also leave the target alone, which the comparison
    // with the second type confirms.
    EXPECT_FALSE(weather.ChangeWeatherInstant("Hail of frogs"));
    EXPECT_FALSE(weather.ChangeWeatherInstant(""));
    EXPECT_EQ(weather.Target().Name, second);
    EXPECT_EQ(SkyWeather::IndexOf(second), 1);
}

TEST_F(SkyTest, TheInstanceIsTheFirstEnabledSky) {
    EXPECT_EQ(Sky::Instance(), nullptr);
    auto* first = Make("First")->AddComponent<Sky>();
    auto* second = Make("Second")->AddComponent<Sky>();
    EXPECT_EQ(Sky::Instance(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Sky::Instance(), second);
    // Destruction is checked after a frame has run. With the second sky gone and the first still
    // disabled, no instance is left.
    Object::Destroy(second->GetSceneObject());
    Step();
    EXPECT_EQ(Sky::Instance(), nullptr);
    first->SetEnabled(true);
    EXPECT_EQ(Sky::Instance(), first);
}

TEST_F(SkyTest, SimulatedTimeFollowsScaledTime) {
    auto* sky = Make("Sky")->AddComponent<Sky>();
    sky->Time().SetCycleLengthInMinutes(24.f); // one game hour per real minute
    sky->Time().SetSimulate(true);
    const DateTime start = sky->Time().Now();
    // 600 frames of 0.1 s make 60 real seconds, hence one game hour.
    Frames(600, 0.1f);
    EXPECT_NEAR((sky->Time().Now() - start).TotalHours(), 1.0, 0.01);
    Time::SetTimeScale(0.f);
    const DateTime paused = sky->Time().Now();
    Frames(600, 0.1f);
    // Exact equality holds because a time scale of zero adds nothing at all, however many frames
    // run.
    EXPECT_EQ(sky->Time().Now(), paused);
}

TEST_F(SkyTest, ACaptureAtSixDiffersFromOneAtNoonInSkyAndSunlight) {
    constexpr int Size = 32;
    auto* target = runtime->CreateAsset<RenderTexture>(Size, Size);
    auto* cameraObject = Make("Main Camera");
    cameraObject->SetTag(Camera::MainCameraTag);
    cameraObject->GetTransform()->SetPosition({0, 0, -5});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetTargetTexture(target);

    auto* sunObject = Make("Sun");
    sunObject->GetTransform()->SetForward({0.f, 0.f, 1.f});
    auto* sun = sunObject->AddComponent<Light>();
    sun->SetType(LightType::Directional);

    auto* cube = Make("Cube");
    cube->GetTransform()->SetPosition({1.5f, 0, 0});
    auto* renderer = cube->AddComponent<MeshRenderer>();
    renderer->SetMesh(MeshBuilder::Cube(Vector3::One()));
    auto* material = runtime->CreateAsset<Material>();
    material->SetColor(Color::White());
    renderer->SetSharedMaterial(material);

    auto* sky = Make("Sky")->AddComponent<Sky>();
    auto capture = [&](int hour) {
        sky->Time().SetHours(hour);
        sky->Time().SetMinutes(0);
        Step();
        // The lambda returns by value, so the dawn pixels survive the rendering of noon into the
        // same target.
        return target->ColorBuffer();
    };
    const auto dawn = capture(6);
    const auto noon = capture(12);

    auto at = [&](const std::vector<Color32>& pixels, Vector3 world) {
        const Vector3 p = camera->WorldToScreenPoint(world);
        // Pixels lie row after row, and the casts drop the fraction: a point at (20.7, 10.2) reads
        // index 10 * 32 + 20 = 340.
        return pixels[static_cast<int>(p.y) * Size + static_cast<int>(p.x)];
    };
    // The first point is up and to the left, clear of the cube; the second is the centre of the
    // cube's face toward the camera, half a metre in front of its middle.
    const Vector3 skyPoint{-1.5f, 1.5f, 0.f}, cubePoint{1.5f, 0.f, -0.5f};
    const Color32 dawnSky = at(dawn, skyPoint), noonSky = at(noon, skyPoint);
    EXPECT_GT(noonSky.b, dawnSky.b) << "the noon sky is bluer";
    EXPECT_GT(dawnSky.r, noonSky.r) << "the dawn sky is redder";
    const Color32 dawnCube = at(dawn, cubePoint), noonCube = at(noon, cubePoint);
    EXPECT_GT(noonCube.g, dawnCube.g) << "the sun is brighter at noon";
    // Noon was the last capture and the clock has not been touched since, so the camera still
    // carries the current sky colour.
    EXPECT_EQ(camera->BackgroundColor(), sky->SkyColor());
}

TEST_F(SkyTest, HeavierWeatherDarkensTheSkyAndTheSun) {
    auto* sky = Make("Sky")->AddComponent<Sky>();
    sky->Time().SetHours(12);
    const Color clearSky = sky->SkyColor();
    const float clearSun = sky->SunIntensityNow();
    // Without a known "Storm" the weather would stay as it is and the comparisons would mean
    // nothing, so the test stops here. No frame is run: colour and sun strength must follow the
    // change at once.
    ASSERT_TRUE(sky->Weather().ChangeWeatherInstant("Storm"));
    EXPECT_LT(sky->SkyColor().b, clearSky.b);
    EXPECT_LT(sky->SunIntensityNow(), clearSun);
}

} // namespace
