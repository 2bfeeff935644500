/*
 * Times the software side of drawing a frame at three depths: whole screens over a small 3D scene,
 * a long list at several window sizes, and a single translucent fill. The screen benchmarks build
 * their scene, let the runtime run for a moment, draw once untimed and then time RenderScreen
 * alone. The runtime does not step inside the timed loops, so the same picture is drawn again and
 * again. The last benchmark leaves out scene and canvas and hands one command straight to the
 * rasterizer.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "NorvixGames/VixGUI/LoadingScreen.h"
#include "NorvixGames/VixGUI/ViewportManager.h"
#include "content/UI/ScreenKit.h"
#include "content/UI/UITheme.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderService.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/UIRasterizer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"

namespace {

using NorvixGames::VixGUI::LoadingScreen;
using NorvixGames::VixGUI::Viewport;
using NorvixGames::VixGUI::ViewportManager;

// A camera looking at a few boxes: the 3D frame every screen is drawn over.
void Build3D() {
    auto* camera = Engine::SceneObject::Create("Main Camera")->AddComponent<Engine::Camera>();
    // The tag marks this camera as the main one.
    camera->GetSceneObject()->SetTag(Engine::Camera::MainCameraTag);
    camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    camera->GetTransform()->SetPosition({0.f, 2.f, -10.f});
    for (int i = 0; i < 5; ++i) {
        auto* box = Engine::SceneObject::Create("Box");
        box->AddComponent<Engine::MeshRenderer>()->SetMesh(Engine::MeshBuilder::Cube());
        // The five boxes stand 2 units apart and centred on the camera's x: -4, -2, 0, 2 and 4.
        box->GetTransform()->SetPosition({static_cast<float>(i * 2 - 4), 0.f, 0.f});
    }
}

// A scrolling list of 30 rows, each a themed face with a text; on a canvas scaled as the game's
// are when asked.
void BuildList(bool scaled = false) {
    using Kit = Content::ScreenKit;
    const auto& theme = Content::UITheme::Current();
    auto* list = Engine::UI::CreateCanvas("List");
    // Scaling is set before the rows and texts are created on the canvas.
    if (scaled) Kit::ScaleWithScreen(list);
    auto* canvas = list->GetSceneObject();
    auto* viewport = Kit::Box("Viewport", canvas, {600.f, 640.f});
    // The mask limits drawing to the 600x640 box, so rows that reach past its edge are clipped.
    viewport->GetSceneObject()->AddComponent<Engine::RectMask>();
    std::vector<Engine::RectTransform*> rows;
    for (int i = 0; i < 30; ++i) {
        auto* row = Kit::Box("Row", viewport->GetSceneObject(), {560.f, theme.spacing.rowHeight});
        Kit::Face(row);
        // The number makes each row's string different, and the fixed part brings in characters
        // outside ASCII.
        auto* text = Kit::Label(row->GetSceneObject(), "Vehicle " + std::to_string(i + 1) + " · Straßenkreuzer",
                                theme.fontSizes.body);
        text->SetAlignment(Engine::TextAnchor::MiddleLeft);
        Kit::RectOf(text)->SetSizeDelta({-32.f, 0.f});
        rows.push_back(row);
    }
    // Stacking starts at 640 * 0.5 = 320, the top edge of the box when measured from its centre.
    Kit::StackDown(rows, viewport->SizeDelta().y * 0.5f);
}

// The values double as benchmark arguments (None is 0, Loading 1, List 2), so reordering them
// changes what a given argument in the results means.
enum class Screen { None, Loading, List };

void BM_ScreenFrame(benchmark::State& state) {
    auto screen = static_cast<Screen>(state.range(0));
    Engine::Runtime runtime;
    Engine::Screen::SetResolution(1280, 720);
    Build3D();
    // None skips the boot as well as the screen and so gives the cost of the 3D frame alone, the
    // figure to compare the other two with.
    if (screen != Screen::None) {
        runtime.Boot();
        runtime.RunFor(3.f);
        if (screen == Screen::Loading) ViewportManager::ChangeViewport(Viewport::Create<LoadingScreen>(0), true);
        if (screen == Screen::List) BuildList();
        // Half a second for the new screen to be laid out and settle before the first draw.
        runtime.RunFor(0.5f);
    }
    auto& render = Engine::RenderService::Get();
    render.RenderScreen(); // warms the glyph cache
    for (auto _ : state) render.RenderScreen();
}
BENCHMARK(BM_ScreenFrame)
    ->ArgName("screen")
    ->Arg(static_cast<int>(Screen::None))
    ->Arg(static_cast<int>(Screen::Loading))
    ->Arg(static_cast<int>(Screen::List))
    ->Unit(benchmark::kMillisecond);

// The list on a canvas that scales with the window: its glyphs are made at their size on screen.
void BM_ScaledListFrame(benchmark::State& state) {
    Engine::Runtime runtime;
    // The arguments are the window's width and height, set before the canvas is built.
    Engine::Screen::SetResolution(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    Build3D();
    BuildList(true);
    runtime.RunFor(0.1f);
    auto& render = Engine::RenderService::Get();
    // Glyphs for this window size are made in this untimed draw, not in the measured ones.
    render.RenderScreen();
    for (auto _ : state) render.RenderScreen();
}
BENCHMARK(BM_ScaledListFrame)
    ->ArgNames({"width", "height"})
    ->Args({900, 600})
    ->Args({1280, 720})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// One translucent colour over the whole of a 1280x720 opaque frame, as a menu's backdrop.
void BM_UIRasterizerFullScreenBackdrop(benchmark::State& state) {
    Engine::Runtime runtime;
    Engine::RenderTexture frame(1280, 720, 24);
    std::fill(frame.ColorBuffer().begin(), frame.ColorBuffer().end(), Engine::Color32(40, 60, 90, 255));
    Engine::UIRasterizer rasterizer(frame);
    Engine::UIDrawCommand backdrop;
    // The rectangle matches the frame exactly, so one submission touches 1280 * 720 = 921600
    // pixels.
    backdrop.rect = Engine::Rect(0.f, 0.f, 1280.f, 720.f);
    backdrop.color = Engine::Color(0.f, 0.f, 0.f, 0.6f);
    // The frame is not refilled between iterations: each backdrop goes over the result of the one
    // before. The area covered stays the same.
    for (auto _ : state) {
        rasterizer.Submit(backdrop);
        // Makes the compiler treat the pixels as read, so the writes can't be dropped as unused.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_UIRasterizerFullScreenBackdrop)->Unit(benchmark::kMillisecond);

} // namespace
