/*
 * Measures what soft shadows and their adapters add to an interface that stands still, with
 * billboards in the scene beside it. Both benchmarks build the same scene, with shadows or
 * without, and run one untimed frame before the loop. Each timed pass then steps the runtime and
 * draws: in one case into a sink that just counts commands, in the other through the renderer to
 * pixels. Comparing the two separates the cost of producing commands from that of rasterizing
 * them.
 */
#include <benchmark/benchmark.h>

#include "NorvixGames/Utilities/BillboardObject.h"
#include "NorvixGames/VixGUI/KitAdapters/ShapeBoxShadow.h"
#include "NorvixGames/VixGUI/KitAdapters/ShapeCircleShadow.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderService.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasDrawer.h"
#include "engine/ui/UI.h"

using namespace NorvixGames::VixGUI;

namespace {

// Counts the commands of a frame without keeping them.
class CountingSink : public Engine::IUIDrawSink {
public:
    void Submit(const Engine::UIDrawCommand&) override { ++count; }
    // Runs on over all frames and is never reset, so a reader must divide by the number of draws.
    size_t count = 0;
};

// 100 shapes in a grid (boxes and circles, each with a soft shadow and its adapter when
// `shadowed`) and 50 billboards facing the main camera; nothing changes between frames.
void Build(bool shadowed) {
    auto* camera = Engine::SceneObject::Create("Main Camera")->AddComponent<Engine::Camera>();
    camera->GetSceneObject()->SetTag(Engine::Camera::MainCameraTag);
    camera->GetTransform()->SetPosition({0.f, 2.f, -10.f});
    auto* canvas = Engine::UI::CreateCanvas("Shapes")->GetSceneObject();
    for (int i = 0; i < 100; ++i) {
        auto* rect = Engine::UI::CreateUIObject("Shape", canvas);
        rect->SetSizeDelta({90.f, 50.f});
        // Ten columns 110 apart and ten rows 64 apart, which leaves gaps of 20 and 14 between
        // shapes of 90x50. Shape 37 is in column 7, row 3, at (270, -108).
        rect->SetAnchoredPosition({static_cast<float>(i % 10) * 110.f - 500.f, static_cast<float>(i / 10) * 64.f - 300.f});
        auto* object = rect->GetSceneObject();
        if (shadowed) object->AddComponent<Engine::SoftShadow>();
        // Even indices become boxes and odd ones circles, 50 of each; with ten to a row, the kinds
        // alternate by column.
        if (i % 2 == 0) {
            object->AddComponent<Engine::BoxShape>()->Radius = 8.f;
            if (shadowed) object->AddComponent<ShapeBoxShadow>();
        } else {
            object->AddComponent<Engine::CircleShape>()->SetFillAmount(0.75f);
            if (shadowed) object->AddComponent<ShapeCircleShadow>();
        }
    }
    for (int i = 0; i < 50; ++i) {
        auto* sign = Engine::SceneObject::Create("Sign");
        // The integer division comes before the cast and gives whole rows: sign 23 stands at x =
        // -2, z = 2.
        sign->GetTransform()->SetPosition({static_cast<float>(i % 10) - 5.f, 0.f, static_cast<float>(i / 10)});
        sign->AddComponent<NorvixGames::BillboardObject>();
    }
}

// One frame of the game loop and its interface drawn to a sink.
void BM_ShadowedShapesFrame(benchmark::State& state) {
    const bool shadowed = state.range(0) != 0;
    Engine::Runtime runtime;
    Engine::Screen::SetResolution(1280, 720);
    Build(shadowed);
    CountingSink sink;
    runtime.Step();
    Engine::CanvasDrawer::DrawAll(sink);
    for (auto _ : state) {
        runtime.Step();
        Engine::CanvasDrawer::DrawAll(sink);
    }
    // The extra 1 is the untimed draw before the loop, which the sink counted too: 999 iterations
    // make 1000 draws, and the quotient is the commands per frame.
    state.counters["commands"] = static_cast<double>(sink.count) / static_cast<double>(state.iterations() + 1);
}
BENCHMARK(BM_ShadowedShapesFrame)->ArgName("shadowed")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same frame rasterized to the screen buffer.
void BM_ShadowedShapesScreen(benchmark::State& state) {
    const bool shadowed = state.range(0) != 0;
    Engine::Runtime runtime;
    Engine::Screen::SetResolution(1280, 720);
    Build(shadowed);
    runtime.Step();
    auto& render = Engine::RenderService::Get();
    render.RenderScreen();
    // The step stays inside the timing, so the result is a full frame and not the drawing alone.
    for (auto _ : state) {
        runtime.Step();
        render.RenderScreen();
    }
}
BENCHMARK(BM_ShadowedShapesScreen)->ArgName("shadowed")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
