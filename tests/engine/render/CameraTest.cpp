/*
 * Checks how a camera maps world points to pixels and viewport positions, how it maps them back to
 * points and rays, and how Main() chooses among several cameras. The expected values can be worked
 * out by hand, because the fixture fixes a 200 x 100 screen before a test body runs and MakeCamera
 * sets a 90 degree field of view. The projection tests share that geometry and change one thing at
 * a time: pose, orthographic mode or target texture. The last test walks a single set of cameras
 * through tagging, disabling and destruction, so its steps depend on their order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "TestSupport/RuntimeTest.h"
#include "engine/math/MathTestHelpers.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"

using namespace Engine;
using Engine::MathTest::Near;

namespace {

class CameraTest : public TestSupport::RuntimeTest {
protected:
    // 200 x 100 screen, 90 degrees vertical field of view: at depth d the view spans
    // x in [-2d, 2d] and y in [-d, d].
    void SetUp() override { Screen::SetResolution(200, 100); }

    // Near and far planes keep their defaults; only the field of view is set, and the
    // hand-computed numbers in the tests rest on it. The defaulted arguments put the camera at the
    // origin looking along +Z.
    Camera* MakeCamera(Vector3 position = {}, Vector3 euler = {}) {
        auto* o = Make("Camera");
        o->GetTransform()->SetPosition(position);
        o->GetTransform()->SetEulerAngles(euler);
        auto* camera = o->AddComponent<Camera>();
        camera->SetFieldOfView(90.f);
        return camera;
    }
};

// At depth 2 the view reaches x = -4 and y = 2, so {-4, 2, 2} lands on pixel (0, 100). At depth 10
// the half width is 20, so x = 10 lies three quarters across, at pixel 150. The z result is the
// distance along forward in world units, not a normalised depth.
TEST_F(CameraTest, WorldToScreenPointGivesPixelsAndDepthAlongForward) {
    auto* camera = MakeCamera();
    struct Case {
        Vector3 world;
        Vector3 screen;
    } cases[] = {
        {{0, 0, 10}, {100, 50, 10}},   // centre
        {{20, 10, 10}, {200, 100, 10}}, // top-right corner
        {{-20, -10, 10}, {0, 0, 10}},   // bottom-left corner
        {{-4, 2, 2}, {0, 100, 2}},      // top-left corner, nearer
        {{10, 0, 10}, {150, 50, 10}},
    };
    for (auto& c : cases) EXPECT_TRUE(Near(camera->WorldToScreenPoint(c.world), c.screen, 1e-3f)) << c.world;
    EXPECT_TRUE(Near(camera->WorldToViewportPoint({20, 10, 10}), {1, 1, 10}));
}

TEST_F(CameraTest, APointBehindTheCameraHasNegativeDepth) {
    auto* camera = MakeCamera();
    EXPECT_FLOAT_EQ(camera->WorldToScreenPoint({0, 0, -5}).z, -5.f);
    EXPECT_FLOAT_EQ(camera->WorldToScreenPoint({3, 1, -0.5f}).z, -0.5f);
    // Depth is zero for a point in the camera's own plane, so a plain perspective divide would
    // give infinity or NaN. Only finiteness is required here, not a particular position.
    Vector3 inPlane = camera->WorldToScreenPoint({1, 0, 0});
    EXPECT_TRUE(std::isfinite(inPlane.x) && std::isfinite(inPlane.y));
}

TEST_F(CameraTest, FollowsTheCameraPose) {
    // At (5, 0, 0) looking along +X: +Z is to the camera's left.
    auto* camera = MakeCamera({5, 0, 0}, {0, 90, 0});
    EXPECT_TRUE(Near(camera->WorldToScreenPoint({15, 0, 0}), {100, 50, 10}, 1e-3f));
    // Relative to the camera this point is 10 ahead and 10 to the left. Half of the 20 unit half
    // width gives a quarter of the screen, pixel 50.
    EXPECT_TRUE(Near(camera->WorldToScreenPoint({15, 0, 10}), {50, 50, 10}, 1e-3f));
    EXPECT_TRUE(Near(camera->WorldToScreenPoint({15, 10, 0}), {100, 100, 10}, 1e-3f));
}

TEST_F(CameraTest, ScreenAndViewportPointsRoundTrip) {
    // Turned about three axes and moved off the origin, so that a swapped axis or a wrong rotation
    // order cannot cancel out.
    auto* camera = MakeCamera({1, 2, -3}, {20, -35, 10});
    for (bool ortho : {false, true}) {
        camera->SetOrthographic(ortho);
        for (Vector3 world : {Vector3(0, 0, 0), Vector3(4, -1, 7), Vector3(-2, 3, 1)}) {
            Vector3 screen = camera->WorldToScreenPoint(world);
            EXPECT_TRUE(Near(camera->ScreenToWorldPoint(screen), world, 1e-3f)) << world;
            Vector3 viewport = camera->WorldToViewportPoint(world);
            EXPECT_TRUE(Near(camera->ViewportToWorldPoint(viewport), world, 1e-3f)) << world;

            // The ray through the point's viewport position passes through the point.
            Ray ray = camera->ViewportPointToRay(viewport);
            Vector3 toPoint = world - ray.Origin();
            // Length of toPoint measured along the ray. GetPoint(along) is the ray's closest point
            // to world, and the two coincide only if the ray really passes through it.
            float along = Vector3::Dot(toPoint, ray.Direction());
            EXPECT_TRUE(Near(ray.GetPoint(along), world, 1e-3f)) << world;
            Ray screenRay = camera->ScreenPointToRay(screen);
            EXPECT_TRUE(Near(screenRay.Origin(), ray.Origin(), 1e-3f));
        }
    }
}

TEST_F(CameraTest, RaysStartOnTheNearPlane) {
    auto* camera = MakeCamera();
    Ray centre = camera->ViewportPointToRay({0.5f, 0.5f, 0});
    // 0.3 is the default near plane distance, which MakeCamera leaves alone.
    EXPECT_TRUE(Near(centre.Origin(), {0, 0, 0.3f}));
    EXPECT_TRUE(Near(centre.Direction(), Vector3::Forward()));
    Ray corner = camera->ViewportPointToRay({1, 1, 0});
    // At depth 1 the top-right corner of the view is at x = 2, y = 1, which gives the unnormalised
    // direction (2, 1, 1).
    EXPECT_TRUE(Near(corner.Direction(), Vector3(2, 1, 1).Normalized()));
}

TEST_F(CameraTest, OrthographicProjectionIgnoresDistance) {
    auto* camera = MakeCamera();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5.f); // view spans x in [-10, 10], y in [-5, 5]
    EXPECT_TRUE(Near(camera->WorldToScreenPoint({10, 5, 3}), {200, 100, 3}, 1e-3f));
    // The same x and y at a hundred times the depth must give the same pixel; only z follows the
    // distance.
    EXPECT_TRUE(Near(camera->WorldToScreenPoint({10, 5, 300}), {200, 100, 300}, 1e-2f));
    EXPECT_TRUE(Near(camera->WorldToScreenPoint({-5, 0, 1}), {50, 50, 1}, 1e-3f));
    Ray ray = camera->ViewportPointToRay({0, 1, 0});
    EXPECT_TRUE(Near(ray.Direction(), Vector3::Forward()));
    EXPECT_TRUE(Near(ray.Origin(), {-10, 5, 0.3f}));
}

TEST_F(CameraTest, PixelSizeAndAspectComeFromTheTarget) {
    auto* camera = MakeCamera();
    EXPECT_EQ(camera->PixelWidth(), 200);
    EXPECT_FLOAT_EQ(camera->Aspect(), 2.f);
    RenderTexture target(64, 64);
    camera->SetTargetTexture(&target);
    EXPECT_EQ(camera->PixelWidth(), 64);
    EXPECT_EQ(camera->PixelHeight(), 64);
    // A square target has aspect 1, so at depth 10 the view reaches x = 10 instead of 20 and this
    // point becomes the top-right corner.
    EXPECT_TRUE(Near(camera->WorldToScreenPoint({10, 10, 10}), {64, 64, 10}, 1e-3f));
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::Main(), nullptr);
    auto* untagged = MakeCamera();
    auto* first = MakeCamera();
    auto* second = MakeCamera();
    first->GetSceneObject()->SetTag("MainCamera");
    second->GetSceneObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), second);
    second->GetSceneObject()->SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    first->SetEnabled(true);
    EXPECT_EQ(Camera::Main(), first);
    Object::Destroy(first->GetSceneObject());
    // Destroy takes effect during the step, so Main() is only checked after it. The second camera
    // is still inactive and therefore missing from AllCameras().
    Step();
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_EQ(Camera::AllCameras().size(), 1u);
    EXPECT_EQ(Camera::AllCameras()[0], untagged);
}

} // namespace
