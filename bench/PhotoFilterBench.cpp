/*
 * Times whole screen renders of one small fixed scene in three settings, so that the cost of the
 * filter pass and of the volume effects can be read as differences between the rows. The scene,
 * the camera and the renderer feature are set up alike each time; the benchmark argument decides
 * only whether the feature is active and whether a volume is added. Nothing steps the runtime, so
 * each iteration draws the same picture.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "NorvixGames/PhotoMode/Blit.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderService.h"
#include "engine/render/Screen.h"
#include "engine/render/Volume.h"

namespace {

// The values travel through the benchmark's integer argument and are cast back at the start of the
// run, so each one needs its own Arg in the registration.
enum class Pass { Off, Filter, FilterAndVolume };

// A 1280 x 720 screen frame of a few boxes, plain, through the photo filter pass, and through the
// pass with the photo volume's depth of field and colour adjustments.
void BM_PhotoFilterFrame(benchmark::State& state) {
    const auto pass = static_cast<Pass>(state.range(0));
    Engine::Runtime runtime;
    Engine::Screen::SetResolution(1280, 720);
    auto* camera = Engine::SceneObject::Create("Main Camera")->AddComponent<Engine::Camera>();
    camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    camera->GetTransform()->SetPosition({0.f, 2.f, -10.f});
    for (int i = 0; i < 5; ++i) {
        auto* box = Engine::SceneObject::Create("Box");
        box->AddComponent<Engine::MeshRenderer>()->SetMesh(Engine::MeshBuilder::Cube());
        // The boxes stand in a receding diagonal: x goes -4, -2, 0, 2, 4 while z goes 0, 3, 6, 9,
        // 12. Seen from z = -10 their centres lie 10 to 22 deep, which gives the depth of field
        // both sharp and blurred parts.
        box->GetTransform()->SetPosition({static_cast<float>(i * 2 - 4), 0.f, static_cast<float>(i * 3)});
    }
    auto* filter = runtime.CreateAsset<Engine::Material>(std::string("PhotoFilter/Sepia"));
    auto* blit = runtime.CreateAsset<NorvixGames::PhotoMode::Blit>();
    blit->blitMaterial = filter;
    // The feature is registered in all three settings and merely inactive for Off, so the rows
    // differ by the pass itself.
    blit->SetActive(pass != Pass::Off);
    Engine::RenderService::Get().AddRendererFeature(blit);
    if (pass == Pass::FilterAndVolume) {
        auto* volume = Engine::SceneObject::Create("Volume")->AddComponent<Engine::Volume>();
        auto* profile = runtime.CreateAsset<Engine::VolumeProfile>();
        auto* dof = profile->Add<Engine::DepthOfField>();
        // 10 is the depth of the nearest box's centre, so focus rests there and the boxes behind
        // fall progressively out of it.
        dof->focusDistance.Override(10.f);
        dof->aperture.Override(4.f);
        auto* color = profile->Add<Engine::ColorAdjustments>();
        color->contrast.Override(20.f);
        color->saturation.Override(-30.f);
        volume->SetProfile(profile);
    }
    auto& render = Engine::RenderService::Get();
    // One untimed render first, so that work done only on the first frame stays out of the
    // measurement.
    render.RenderScreen();
    for (auto _ : state) render.RenderScreen();
}
BENCHMARK(BM_PhotoFilterFrame)
    ->ArgName("pass")
    ->Arg(static_cast<int>(Pass::Off))
    ->Arg(static_cast<int>(Pass::Filter))
    ->Arg(static_cast<int>(Pass::FilterAndVolume))
    ->Unit(benchmark::kMillisecond);

} // namespace
