/*
 * Draws a small fixed scene through RenderService and compares whole frames pixel by pixel, before
 * and after a volume effect or a renderer feature is added. Each frame test first keeps a plain
 * frame as its reference, then changes something and renders again; where an effect is switched
 * off or a blit fails, the result must match the reference exactly. CommandFeature lets a test
 * supply its own command buffer contents as a function, which runs while the frame is being drawn.
 * The shader test at the end needs no scene and works on a single colour.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "TestSupport/RuntimeTest.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderService.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/ScriptableRenderContext.h"
#include "engine/render/ScriptableRendererFeature.h"
#include "engine/render/Shader.h"
#include "engine/render/Volume.h"

using namespace Engine;

namespace {

// A screen camera at z = -5 looking at a near coloured cube and a far one on a dark background.
class PostProcessingTest : public TestSupport::RuntimeTest {
protected:
    static constexpr int W = 160, H = 90;
    Camera* camera = nullptr;

    void SetUp() override {
        Screen::SetResolution(W, H);
        auto* o = Make("Camera");
        o->GetTransform()->SetPosition({0, 0, -5});
        camera = o->AddComponent<Camera>();
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(Color(0.1f, 0.1f, 0.2f, 1.f));
        MakeCube({-1.5f, 0, 0}, Color(0.8f, 0.3f, 0.2f, 1.f), 1.f);
        MakeCube({8.f, 0, 20}, Color(0.2f, 0.7f, 0.3f, 1.f), 5.f);
    }

    void MakeCube(Vector3 position, Color color, float size) {
        auto* o = Make("Cube");
        o->GetTransform()->SetPosition(position);
        auto* r = o->AddComponent<MeshRenderer>();
        r->SetMesh(MeshBuilder::Cube(Vector3::One() * size));
        auto* m = runtime->CreateAsset<Material>();
        m->SetColor(color);
        r->SetSharedMaterial(m);
    }

    // Returns a copy of the colour buffer, so a frame kept by a test survives later renders into
    // the same screen buffer.
    std::vector<Color32> Frame() {
        RenderService::Get().RenderScreen();
        return RenderService::Get().ScreenBuffer().ColorBuffer();
    }

    Volume* MakeVolume(float priority = 0.f) {
        auto* o = Make("Volume");
        // The object is inactive while the component is added and filled in, so the volume first
        // becomes active with its priority and profile already in place.
        o->SetActive(false);
        auto* v = o->AddComponent<Volume>();
        v->priority = priority;
        v->SetProfile(runtime->CreateAsset<VolumeProfile>());
        o->SetActive(true);
        return v;
    }

    // Counts differing pixels. It walks the length of a, so b must be at least as long.
    static size_t Differences(const std::vector<Color32>& a, const std::vector<Color32>& b) {
        size_t n = 0;
        for (size_t i = 0; i < a.size(); ++i) n += !(a[i] == b[i]);
        return n;
    }
};

// Overrides combine per parameter: the strong volume sets only saturation, so the exposure of the
// weak one still comes through. The frame must end up both grey and brighter.
TEST_F(PostProcessingTest, ColourAdjustmentsOfTheStrongestVolumeApplyWhileItIsOn) {
    const auto plain = Frame();
    auto* low = MakeVolume(0.f);
    low->Profile()->Add<ColorAdjustments>()->postExposure.Override(1.f);
    auto* high = MakeVolume(5.f);
    auto* grey = high->Profile()->Add<ColorAdjustments>();
    grey->saturation.Override(-100.f);

    const auto adjusted = Frame();
    size_t coloured = 0, brighter = 0;
    for (size_t i = 0; i < adjusted.size(); ++i) {
        coloured += adjusted[i].r != adjusted[i].g || adjusted[i].g != adjusted[i].b;
        // The channels are promoted to int before being added, so the sums cannot wrap at 255.
        brighter += adjusted[i].r + adjusted[i].g + adjusted[i].b > plain[i].r + plain[i].g + plain[i].b;
    }
    EXPECT_EQ(coloured, 0u) << "the higher priority desaturates fully";
    EXPECT_GT(brighter, adjusted.size() / 2) << "the lower one still brightens what the higher leaves alone";

    // The two volumes are switched off in different ways, one through its object and the other
    // through the component; both must stop the effect.
    high->GetSceneObject()->SetActive(false);
    low->SetEnabled(false);
    EXPECT_EQ(Differences(Frame(), plain), 0u) << "switched-off volumes leave the frame as drawn";
}

TEST_F(PostProcessingTest, DepthOfFieldBlursWhatLiesAwayFromTheFocusDistance) {
    const auto plain = Frame();
    // Copied before the second render, so it describes the same picture as plain.
    auto depths = RenderService::Get().ScreenBuffer().DepthBuffer();
    auto* dof = MakeVolume()->Profile()->Add<DepthOfField>();
    // The camera is at z = -5 and the near cube's front face at z = -0.5, so that face lies
    // exactly at the focus distance. The far cube's front is at z = 17.5, a distance of 22.5.
    dof->focusDistance.Override(4.5f);
    dof->aperture.Override(1.f);
    const auto blurred = Frame();

    const float n = camera->NearClipPlane(), f = camera->FarClipPlane();
    size_t nearChanged = 0, farChanged = 0;
    for (size_t i = 0; i < plain.size(); ++i) {
        // A pixel without a finite depth has no distance to compare, so it counts for neither
        // group.
        if (!std::isfinite(depths[i])) continue;
        // Turns stored depth in [-1, 1] back into distance from the camera: -1 gives 2fn / 2f = n,
        // and 1 gives 2fn / 2n = f.
        const float d = 2.f * f * n / ((f + n) - depths[i] * (f - n));
        const bool changed = !(plain[i] == blurred[i]);
        if (std::abs(d - 4.5f) < 0.01f) nearChanged += changed;
        else if (d > 20.f) farChanged += changed;
    }
    EXPECT_EQ(nearChanged, 0u) << "the near cube's face is in focus";
    EXPECT_GT(farChanged, 0u) << "the far cube's edges are soft";
}

// Adds one pass that runs the given commands after rendering.
class CommandFeature : public ScriptableRendererFeature {
public:
    // Must be set before a frame is drawn with the feature; calling an empty std::function throws.
    std::function<void(CommandBuffer&)> record;
    int created = 0;
    // Number of temporary textures the context still holds right after the commands have run.
    size_t heldAtEnd = 0;

    void Create() override { ++created; }
    // Enqueues the address of a member, so the feature has to stay alive for as long as the
    // renderer uses the pass.
    void AddRenderPasses(ScriptableRenderer& renderer, const RenderingData&) override { renderer.EnqueuePass(&pass); }

private:
    struct Pass : ScriptableRenderPass {
        CommandFeature* owner;
        explicit Pass(CommandFeature* o) : owner(o) {}
        void Execute(ScriptableRenderContext& context, const RenderingData&) override {
            CommandBuffer cmd("Test");
            owner->record(cmd);
            context.ExecuteCommandBuffer(cmd);
            owner->heldAtEnd = context.TemporaryCount();
        }
    } pass{this};
};

TEST_F(PostProcessingTest, RendererPassesFilterTheCameraPictureThroughNamedTemporaries) {
    const auto plain = Frame();
    auto* invert = runtime->CreateAsset<Material>(std::string("PhotoFilter/Invert"));
    auto* feature = runtime->CreateAsset<CommandFeature>();
    feature->record = [&](CommandBuffer& cmd) {
        cmd.GetTemporaryRT("_Scratch", {W, H, 0});
        // The picture is inverted into the temporary and then copied back without a material, so
        // the filter never reads and writes the same texture.
        cmd.Blit("_CameraColorTexture", "_Scratch", invert);
        cmd.Blit("_Scratch", "_CameraColorTexture");
    };
    RenderService::Get().AddRendererFeature(feature);
    // Adding the same feature again must be ignored. Were its pass run twice, the second inversion
    // would undo the first and the pixel check below would fail.
    RenderService::Get().AddRendererFeature(feature);
    EXPECT_EQ(feature->created, 1);

    const auto filtered = Frame();
    ASSERT_EQ(filtered.size(), plain.size());
    // Samples about 150 of the 14400 pixels. As 97 shares no factor with the width of 160, the
    // samples move through different columns. A red of 204 must come back as 51.
    for (size_t i = 0; i < plain.size(); i += 97) EXPECT_EQ(filtered[i].r, 255 - plain[i].r) << i;
    // The recorded commands never release _Scratch, so it is still held when the pass ends.
    EXPECT_EQ(feature->heldAtEnd, 1u);

    feature->SetActive(false);
    EXPECT_EQ(Differences(Frame(), plain), 0u);
}

TEST_F(PostProcessingTest, BlitsWithoutTheirMaterialOrSourceLogAndDrawNothing) {
    const auto plain = Frame();
    auto* gone = runtime->CreateAsset<Material>(std::string("PhotoFilter/Invert"));
    auto* unknown = runtime->CreateAsset<Material>(std::string("No/Such"));
    auto* feature = runtime->CreateAsset<CommandFeature>();
    // Three faulty blits: a source name that was never created, a material destroyed before the
    // frame, and a material whose shader name is unknown. Each must log one error and leave the
    // picture as it was.
    feature->record = [&](CommandBuffer& cmd) {
        cmd.Blit("_Missing", "_CameraColorTexture");
        cmd.Blit("_CameraColorTexture", "_CameraColorTexture", gone);
        cmd.Blit("_CameraColorTexture", "_CameraColorTexture", unknown);
    };
    RenderService::Get().AddRendererFeature(feature);
    // The commands are recorded later, inside Frame(), so the material is already gone when the
    // second blit runs.
    Object::DestroyImmediate(gone);
    Log::Capture log;
    EXPECT_EQ(Differences(Frame(), plain), 0u);
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
    EXPECT_TRUE(log.Contains("_Missing"));
    EXPECT_TRUE(log.Contains("No/Such"));
}

TEST(ShaderTest, BuiltInShadersAreFoundByName) {
    ASSERT_NE(Shader::Find("Unlit/Texture"), nullptr);
    EXPECT_TRUE(Shader::Find("Unlit/Texture")->IsCopy());
    // Lookup needs the exact name; one extra letter finds nothing.
    EXPECT_EQ(Shader::Find("Unlit/Textures"), nullptr);
    Material material(std::string("PhotoFilter/Mono"));
    const Color32 mono = material.GetShader()->Apply(Color32(200, 100, 50, 255), material);
    EXPECT_EQ(mono.r, mono.g);
    EXPECT_EQ(mono.g, mono.b);
    material.SetShader(nullptr);
    // The name outlives the shader pointer, so a material without a shader can still report what
    // it was made for.
    EXPECT_EQ(material.ShaderName(), "PhotoFilter/Mono");
}

} // namespace
