#include <benchmark/benchmark.h>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasDrawer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UI.h"

namespace {

class CountingSink : public Engine::IUIDrawSink {
public:
    void Submit(const Engine::UIDrawCommand&) override { ++count; }
    size_t count = 0;
};

// A world of `objects` plain scene objects in trees of ten, and a dozen canvases in every band
// with one small image each: the cost of finding and ordering the canvases, not of drawing.
void Build(int objects) {
    for (int i = 0; i < objects / 10; ++i) {
        auto* root = Engine::SceneObject::Create("Prop");
        for (int j = 0; j < 9; ++j) Engine::SceneObject::Create("Part")->SetParent(root, false);
    }
    const Engine::CanvasBand bands[] = {Engine::CanvasBand::Hud, Engine::CanvasBand::Screen,
                                        Engine::CanvasBand::Dialog, Engine::CanvasBand::Loading};
    for (int i = 0; i < 12; ++i) {
        auto* canvas = Engine::UI::CreateCanvas("Canvas");
        canvas->SetBand(bands[i % 4]);
        canvas->SetSortingOrder(i % 3);
        auto* rect = Engine::UI::CreateUIObject("Image", canvas->GetSceneObject());
        rect->SetSizeDelta({40.f, 40.f});
        rect->GetSceneObject()->AddComponent<Engine::Image>();
    }
}

void BM_DrawAllCanvases(benchmark::State& state) {
    Engine::Runtime runtime;
    Engine::Screen::SetResolution(1280, 720);
    Build(static_cast<int>(state.range(0)));
    runtime.Step();
    CountingSink sink;
    for (auto _ : state) Engine::CanvasDrawer::DrawAll(sink);
    state.counters["commands"] = static_cast<double>(sink.count) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DrawAllCanvases)->ArgName("objects")->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_RaycastOverCanvases(benchmark::State& state) {
    Engine::Runtime runtime;
    Engine::Screen::SetResolution(1280, 720);
    Build(static_cast<int>(state.range(0)));
    runtime.Step();
    for (auto _ : state) benchmark::DoNotOptimize(Engine::EventSystem::Raycast({640.f, 360.f}));
}
BENCHMARK(BM_RaycastOverCanvases)->ArgName("objects")->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// For comparison: a search of the scenes for the canvases, the way hit testing found them before
// it shared the drawing's canvas list.
void BM_CanvasSearchOfTheScenes(benchmark::State& state) {
    Engine::Runtime runtime;
    Engine::Screen::SetResolution(1280, 720);
    Build(static_cast<int>(state.range(0)));
    runtime.Step();
    for (auto _ : state) benchmark::DoNotOptimize(Engine::SceneObject::FindObjectsOfType<Engine::Canvas>());
}
BENCHMARK(BM_CanvasSearchOfTheScenes)->ArgName("objects")->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
