/*
 * Renders small scenes with the software renderer and checks single pixels or whole regions of the
 * result. The base fixture gives its camera a 64 x 48 render texture; tests draw with Render() or
 * a runtime step, then copy the target into a Texture2D through Read and compare bytes through At.
 * Tests of the screen clear the camera's target and use ScreenCapture instead.
 * QualityRenderingTest builds on the same setup and makes its own pipeline the only quality level,
 * so changing that pipeline affects the next shot. Without a light, surfaces show their plain
 * colour, which lets most tests expect exact values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "TestSupport/RuntimeTest.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/Texture2D.h"

using namespace Engine;

namespace {

constexpr int W = 64, H = 48;
// None of the meshes drawn here is blue, so a pixel that differs from this colour was covered by
// something.
const Color Background{0.f, 0.f, 1.f, 1.f};

class RenderingTest : public TestSupport::RuntimeTest {
protected:
    RenderTexture* target = nullptr;
    Camera* camera = nullptr;

    // The resolution and target have the same size, so pixel positions are the same whether a test
    // reads the texture or the screen.
    void SetUp() override {
        Screen::SetResolution(W, H);
        target = runtime->CreateAsset<RenderTexture>(W, H);
        camera = MakeCamera("Camera", Background);
        camera->SetTargetTexture(target);
    }

    // Cameras look along +Z from z = -5, so a unit cube at the origin shows its front face at a
    // distance of 4.5. The field of view stays at its default.
    Camera* MakeCamera(const std::string& name, Color background) {
        auto* o = Make(name);
        o->GetTransform()->SetPosition({0, 0, -5});
        auto* c = o->AddComponent<Camera>();
        c->SetClearFlags(CameraClearFlags::SolidColor);
        c->SetBackgroundColor(background);
        return c;
    }

    Material* MakeMaterial(Color color) {
        auto* m = runtime->CreateAsset<Material>();
        m->SetColor(color);
        return m;
    }

    MeshRenderer* MakeCube(Vector3 position, Color color, Vector3 size = Vector3::One()) {
        auto* o = Make("Cube");
        o->GetTransform()->SetPosition(position);
        auto* r = o->AddComponent<MeshRenderer>();
        r->SetMesh(MeshBuilder::Cube(size));
        r->SetSharedMaterial(MakeMaterial(color));
        return r;
    }

    // The target's pixels, read the way game code reads them.
    Texture2D Read(RenderTexture* from) {
        Texture2D texture(from->Width(), from->Height());
        // ReadPixels copies from the active render texture, so the source is made active for the
        // call and the earlier one is put back afterwards.
        RenderTexture* previous = RenderTexture::Active();
        RenderTexture::SetActive(from);
        texture.ReadPixels(Rect(0, 0, static_cast<float>(from->Width()), static_cast<float>(from->Height())), 0, 0);
        RenderTexture::SetActive(previous);
        return texture;
    }

    // Converts to bytes, so pixels can be compared exactly instead of with a float tolerance.
    static Color32 At(const Texture2D& t, int x, int y) { return Color32(t.GetPixel(x, y)); }

    // Every pixel whose centre lies inside [x0, x1) x [y0, y1) is drawn, every other one is background.
    static void ExpectRectangle(const Texture2D& t, float x0, float y0, float x1, float y1) {
        const Color32 bg(Background);
        int wrong = 0;
        for (int y = 0; y < t.Height(); ++y)
            for (int x = 0; x < t.Width(); ++x) {
                float cx = x + 0.5f, cy = y + 0.5f;
                bool inside = cx > x0 && cx < x1 && cy > y0 && cy < y1;
                // Pixels near an edge line are skipped because rounding may decide them either
                // way. For an edge at x = 20 the centres 19.5 and 20.5 are both 0.5 away, so both
                // columns are left out over the full height of the picture.
                bool onEdge = std::abs(cx - x0) < 0.6f || std::abs(cx - x1) < 0.6f || std::abs(cy - y0) < 0.6f ||
                              std::abs(cy - y1) < 0.6f;
                if (onEdge) continue;
                if ((At(t, x, y) != bg) != inside) ++wrong;
            }
        EXPECT_EQ(wrong, 0);
    }
};

TEST_F(RenderingTest, ABoxIsDrawnWhereItProjectsAndTheBackgroundElsewhere) {
    MakeCube({0, 0, 0}, Color::Red());
    camera->Render();
    Texture2D picture = Read(target);
    // The silhouette is the front face at z = -0.5.
    Vector3 lo = camera->WorldToScreenPoint({-0.5f, -0.5f, -0.5f});
    Vector3 hi = camera->WorldToScreenPoint({0.5f, 0.5f, -0.5f});
    ExpectRectangle(picture, lo.x, lo.y, hi.x, hi.y);
    EXPECT_EQ(At(picture, W / 2, H / 2), Color32(255, 0, 0, 255)); // unlit without lights
    EXPECT_EQ(At(picture, 0, 0), Color32(Background));
}

TEST_F(RenderingTest, AnOrthographicCameraDrawsTheSameSizeAtAnyDistance) {
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(1.f); // 2 units high over 48 pixels: 24 pixels per unit
    auto* cube = MakeCube({0, 0, 0}, Color::Green());
    for (float z : {0.f, 20.f}) {
        cube->GetTransform()->SetPosition({0, 0, z});
        camera->Render();
        // One unit covers 24 pixels, so the cube reaches 12 pixels to each side of the centre at
        // both distances.
        ExpectRectangle(Read(target), W / 2 - 12, H / 2 - 12, W / 2 + 12, H / 2 + 12);
    }
}

TEST_F(RenderingTest, TheNearerSurfaceWinsWhateverTheDrawOrder) {
    MakeCube({0, 0, 0}, Color::Green());
    // Created after the green cube and behind it, so drawing in creation order without a depth
    // test would paint the wall over the cube.
    MakeCube({0, 0, 3}, Color::Red(), {4, 4, 1});
    camera->Render();
    Texture2D picture = Read(target);
    EXPECT_EQ(At(picture, W / 2, H / 2), Color32(0, 255, 0, 255));
    // Nine pixels to the right is past the side of the cube but still on the larger wall.
    EXPECT_EQ(At(picture, W / 2 + 9, H / 2), Color32(255, 0, 0, 255));
}

// A sphere of many thin triangles, turned so that no edge lines up with the pixels: the pixels of
// its disc are all drawn (no cracks between triangles) and none outside it.
TEST_F(RenderingTest, ThinTrianglesSharingEdgesLeaveNoCracks) {
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(1.f);
    auto* o = Make("Ball");
    o->GetTransform()->SetRotation(Quaternion::Euler(17.f, 33.f, 71.f));
    auto* r = o->AddComponent<MeshRenderer>();
    r->SetMesh(MeshBuilder::Sphere(0.9f, 64, 32));
    r->SetSharedMaterial(MakeMaterial(Color::White()));
    // A step draws enabled cameras that have a target, so no explicit Render() is needed.
    runtime->Step(0.02f);
    Texture2D t = Read(target);
    // 0.9 x 48 / 2 = 21.6 pixels.
    const float radius = 0.9f * H / 2.f; // the view is two units high
    const Color32 bg(Background);
    int cracks = 0, outside = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            float d = std::hypot(x + 0.5f - W / 2.f, y + 0.5f - H / 2.f);
            bool drawn = At(t, x, y) != bg;
            // Pixels closer than 20.1 to the centre must be drawn and those beyond 22.1 must not.
            // The ring in between is ignored, since the sphere's flat facets and pixel rounding
            // decide it.
            if (d < radius - 1.5f && !drawn) ++cracks;
            if (d > radius + 0.5f && drawn) ++outside;
        }
    EXPECT_EQ(cracks, 0);
    EXPECT_EQ(outside, 0);
}

// Each case hides the same cube by another means, and the centre pixel must then show the
// background.
TEST_F(RenderingTest, HiddenRenderersAreNotDrawn) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; what they change
        // comes in as arguments.
        void (*hide)(MeshRenderer*, Camera*);
    } cases[] = {
        {"layer outside the culling mask",
         [](MeshRenderer* r, Camera* c) {
             r->GetSceneObject()->SetLayer(8);
             // Sees every layer except 8, the one the cube was just moved to.
             c->SetCullingMask(~(1 << 8));
         }},
        {"renderer disabled", [](MeshRenderer* r, Camera*) { r->SetEnabled(false); }},
        {"object inactive", [](MeshRenderer* r, Camera*) { r->GetSceneObject()->SetActive(false); }},
        {"no material", [](MeshRenderer* r, Camera*) { r->SetSharedMaterials({}); }},
        {"behind the camera", [](MeshRenderer* r, Camera*) { r->GetTransform()->SetPosition({0, 0, -10}); }},
        {"beyond the far plane", [](MeshRenderer*, Camera* c) { c->SetFarClipPlane(4.f); }},
    };
    for (auto& c : cases) {
        auto* cube = MakeCube({0, 0, 0}, Color::Red());
        // Undoes what an earlier case did to the shared camera; otherwise later cubes could be
        // hidden for the wrong reason.
        camera->SetCullingMask(-1);
        camera->SetFarClipPlane(1000.f);
        c.hide(cube, camera);
        camera->Render();
        Texture2D picture = Read(target);
        EXPECT_EQ(At(picture, W / 2, H / 2), Color32(Background)) << c.name;
        // Removed at once, before the next case. With the mask reset, the cube left on layer 8
        // would be visible again and cover the centre.
        Object::DestroyImmediate(cube->GetSceneObject());
    }
}

TEST_F(RenderingTest, AMeshCrossingTheNearPlaneIsClippedNotDropped) {
    // Two big triangles, each reaching behind the camera.
    auto* plane = Make("Floor");
    auto* r = plane->AddComponent<MeshRenderer>();
    // The plane reaches from z = -50 to 50 and the camera is at z = -5, so part of the floor lies
    // behind it. Dropping triangles with a vertex behind the camera would lose the whole floor.
    r->SetMesh(MeshBuilder::Plane(100, 100));
    r->SetSharedMaterial(MakeMaterial(Color::Green()));
    plane->GetTransform()->SetPosition({0, -1, 0});
    camera->Render();
    Texture2D picture = Read(target);
    // Row 0 is the bottom of the picture, where the floor is closest. The top row looks above the
    // horizon and stays background.
    EXPECT_EQ(At(picture, W / 2, 0), Color32(0, 255, 0, 255));
    EXPECT_EQ(At(picture, 0, 0), Color32(0, 255, 0, 255));
    EXPECT_EQ(At(picture, W / 2, H - 1), Color32(Background));
}

TEST_F(RenderingTest, DirectionalLightShadesFacesTowardsIt) {
    MakeCube({0, 0, 0}, Color::White());
    auto* sun = Make("Sun")->AddComponent<Light>();
    sun->SetType(LightType::Directional);
    // Renders again on every call, so it picks up the change made to the light just before. The
    // cube is white, so the red channel alone gives the brightness.
    auto brightness = [&] {
        camera->Render();
        return At(Read(target), W / 2, H / 2).r;
    };
    sun->GetTransform()->SetForward(Vector3::Forward()); // shines onto the face the camera sees
    EXPECT_EQ(brightness(), 255);
    sun->GetTransform()->SetForward(Vector3::Back());
    // With the light coming from behind, the visible face receives only the ambient part.
    EXPECT_EQ(brightness(), Color32::ToByte(SoftwareRasterizer::Ambient));
    sun->SetEnabled(false);
    EXPECT_EQ(brightness(), 255); // no light on: unlit
}

TEST_F(RenderingTest, EmissionAndPropertyBlocksChangeThePicture) {
    auto* cube = MakeCube({0, 0, 0}, Color::Black());
    auto* material = cube->GetSharedMaterial();
    material->SetColor("_EmissionColor", Color::Green());
    camera->Render();
    // The emission colour is set but has no effect until its keyword is enabled.
    EXPECT_EQ(At(Read(target), W / 2, H / 2), Color32(0, 0, 0, 255));
    material->EnableKeyword("_EMISSION");
    camera->Render();
    EXPECT_EQ(At(Read(target), W / 2, H / 2), Color32(0, 255, 0, 255));

    MaterialPropertyBlock block;
    // The block overrides both colours for slot 0 only while drawing: black cancels the green
    // emission and red replaces the black base, so the pixel becomes pure red.
    block.SetColor("_EmissionColor", Color::Black());
    block.SetColor("_BaseColor", Color::Red());
    cube->SetPropertyBlock(block, 0);
    camera->Render();
    EXPECT_EQ(At(Read(target), W / 2, H / 2), Color32(255, 0, 0, 255));
}

TEST_F(RenderingTest, CamerasWithATargetRenderEachFrameAndOnDemandWhenDisabled) {
    MakeCube({0, 0, 0}, Color::Red());
    Step();
    EXPECT_EQ(At(Read(target), W / 2, H / 2), Color32(255, 0, 0, 255));

    auto* other = runtime->CreateAsset<RenderTexture>(W, H);
    auto* off = MakeCamera("Off", Color::Green());
    off->SetTargetTexture(other);
    // A disabled camera is left out of the per-frame drawing, but an explicit Render() still
    // works.
    off->SetEnabled(false);
    Step();
    // The corner shows the clear colour of a camera once it has drawn, so all zeros means the
    // texture was not even cleared.
    EXPECT_EQ(At(Read(other), 0, 0), Color32(0, 0, 0, 0)); // never drawn
    off->Render();
    EXPECT_EQ(At(Read(other), 0, 0), Color32(0, 255, 0, 255));
}

TEST_F(RenderingTest, ScreenCaptureDrawsTheScreenCamerasByDepth) {
    // Without a target texture the camera draws to the screen, which is what the capture shows.
    camera->SetTargetTexture(nullptr);
    camera->GetSceneObject()->SetTag("MainCamera");
    MakeCube({0, 0, 0}, Color::Red(), {2, 2, 2});
    Texture2D* shot = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->Width(), W);
    EXPECT_EQ(shot->Height(), H);
    EXPECT_EQ(At(*shot, W / 2, H / 2), Color32(255, 0, 0, 255));
    EXPECT_EQ(At(*shot, 0, 0), Color32(Background));

    // An overlay camera drawn later only clears depth and sees layer 9.
    auto* overlay = MakeCamera("Overlay", Color::Green());
    overlay->SetClearFlags(CameraClearFlags::Depth);
    overlay->SetCullingMask(1 << 9);
    overlay->SetDepth(1.f);
    // Keeps the white cube out of the main camera's picture, so it can only come from the overlay.
    camera->SetCullingMask(~(1 << 9));
    auto* front = MakeCube({0, 0, 2}, Color::White());
    front->GetSceneObject()->SetLayer(9);
    shot = ScreenCapture::CaptureScreenshotAsTexture();
    EXPECT_EQ(At(*shot, W / 2, H / 2), Color32(255, 255, 255, 255)); // behind the red cube, yet drawn over it
    // Five pixels to the right is beside the smaller, more distant white cube, where the red one
    // still shows because the overlay did not clear colour.
    EXPECT_EQ(At(*shot, W / 2 + 5, H / 2), Color32(255, 0, 0, 255));

    // Drawn first, the overlay is wiped by the main camera's clear.
    overlay->SetDepth(-1.f);
    shot = ScreenCapture::CaptureScreenshotAsTexture();
    EXPECT_EQ(At(*shot, W / 2, H / 2), Color32(255, 0, 0, 255));
}

// The screen drawn with a pipeline of the given values (the only quality level).
class QualityRenderingTest : public RenderingTest {
protected:
    // Member initialisers run before SetUp, so this relies on runtime existing once the base
    // fixture has been constructed.
    RenderPipelineAsset* pipeline = runtime->CreateAsset<RenderPipelineAsset>("Test");
    void SetUp() override {
        // Must come first, because it creates the camera that is changed below.
        RenderingTest::SetUp();
        // With one level selected and no default pipeline, the screen can only be drawn with the
        // test's own pipeline.
        QualitySettings::Instance().Configure({{"Only", Ref<RenderPipelineAsset>(pipeline)}}, nullptr, 0);
        camera->SetTargetTexture(nullptr);
        camera->GetSceneObject()->SetTag("MainCamera");
    }
    Texture2D* Shot() { return ScreenCapture::CaptureScreenshotAsTexture(); }
};

TEST_F(QualityRenderingTest, TheRenderScaleSetsTheResolutionOfTheScreensThreeDFrame) {
    // A box whose edges fall inside pixels at full resolution.
    MakeCube({0.13f, 0.07f, 0}, Color::Red(), {2.3f, 1.7f, 1.f});
    // Counts neighbouring pixels in a row that differ, in pairs starting at even columns (phase 0)
    // or odd ones (phase 1). At half scale, columns 2k and 2k + 1 show the same 3D pixel, so phase
    // 0 finds no difference and edges appear only in phase 1.
    auto edges = [&](Texture2D* shot, int phase) {
        int count = 0;
        for (int y = 0; y < H; ++y)
            for (int x = phase; x + 1 < W; x += 2) count += At(*shot, x, y) != At(*shot, x + 1, y);
        return count;
    };
    Texture2D* sharp = Shot();
    // Makes sure the picture contains edges at all; without them the zero count at half scale
    // would prove nothing.
    EXPECT_GT(edges(sharp, 0) + edges(sharp, 1), 0);
    pipeline->SetRenderScale(0.5f);
    Texture2D* half = Shot();
    EXPECT_EQ(half->Width(), W) << "the screen keeps its size";
    EXPECT_EQ(edges(half, 0), 0) << "each 3D pixel covers two screen pixels";
    EXPECT_GT(edges(half, 1), 0);
    EXPECT_EQ(At(*half, W / 2, H / 2), Color32(255, 0, 0, 255));
    EXPECT_EQ(At(*half, 0, 0), Color32(Background));
}

TEST_F(QualityRenderingTest, ALightCapShadesWithTheStrongestLightsOnly) {
    MakeCube({0, 0, 0}, Color::White(), {2, 2, 2});
    auto light = [&](const char* name, float intensity, Vector3 forward) {
        auto* l = Make(name)->AddComponent<Light>();
        l->SetType(LightType::Directional);
        l->SetIntensity(intensity);
        l->GetTransform()->SetForward(forward);
        return l;
    };
    // Both lights shine straight onto the face the camera sees, so both add to the pixel that is
    // measured.
    light("Key", 0.6f, Vector3::Forward());
    light("Fill", 0.3f, Vector3::Forward());
    const int all = At(*Shot(), W / 2, H / 2).r;
    // The first shot was taken with the default, which sets no cap. With room for one light, the
    // weaker one drops out and the pixel gets darker.
    pipeline->SetMaxLights(1);
    const int one = At(*Shot(), W / 2, H / 2).r;
    EXPECT_LT(one, all) << "the fill light is left out";
}

} // namespace

namespace {

TEST_F(RenderingTest, ALineIsARibbonOfItsWidthAlongItsPositionsBehindNearerSurfaces) {
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(1.f); // 24 pixels per unit
    auto* line = Make("Line")->AddComponent<LineRenderer>();
    // Positions on the picture: y = -0.5 is 12 pixels below the centre and x = 1 is 24 pixels to
    // its right. The width of 0.25 covers 6 pixels, 3 to each side, so 5 pixels away is already
    // background.
    line->SetPositions({{-1.f, -0.5f, 0.f}, {1.f, -0.5f, 0.f}, {1.f, 0.5f, 0.f}});
    line->SetWidth(0.25f);
    line->SetColor(Color::Yellow());
    // Sits on the first segment but nearer to the camera, so the depth test must let it cover the
    // line there.
    MakeCube({-0.5f, -0.5f, -1.f}, Color::Green(), {0.2f, 0.2f, 0.2f});
    camera->Render();
    Texture2D picture = Read(target);
    const Color32 yellow(Color::Yellow()), bg(Background);
    EXPECT_EQ(At(picture, W / 2, H / 2 - 12), yellow) << "first segment";
    EXPECT_EQ(At(picture, W / 2 + 24, H / 2), yellow) << "second segment";
    EXPECT_EQ(At(picture, W / 2, H / 2 - 12 + 5), bg) << "wider than the line";
    // A segment joining the last position to the first would run from (1, 0.5) to (-1, -0.5),
    // straight through the centre.
    EXPECT_EQ(At(picture, W / 2, H / 2), bg) << "no segment closes the polyline";
    EXPECT_EQ(At(picture, W / 2 - 12, H / 2 - 12), Color32(0, 255, 0, 255)) << "the nearer box hides the line";

    // A segment needs two positions, so cutting the list to one or none leaves nothing to draw.
    for (int count : {1, 0}) {
        line->SetPositionCount(count);
        camera->Render();
        EXPECT_EQ(At(Read(target), W / 2, H / 2 - 12), bg) << count << " positions draw nothing";
    }
}

} // namespace
