#include <benchmark/benchmark.h>

#include "NorvixGames/VixGUI/LoadingScreen.h"
#include "NorvixGames/VixGUI/ViewportManager.h"
#include "content/UI/UITheme.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderService.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"

namespace {

using NorvixGames::VixGUI::LoadingScreen;
using NorvixGames::VixGUI::Viewport;
using NorvixGames::VixGUI::ViewportManager;

// A camera looking at a few boxes: the 3D frame every screen is drawn over.
void Build3D() {
    auto* camera = Engine::SceneObject::Create("Main Camera")->AddComponent<Engine::Camera>();
    camera->GetSceneObject()->SetTag(Engine::Camera::MainCameraTag);
    camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    camera->GetTransform()->SetPosition({0.f, 2.f, -10.f});
    for (int i = 0; i < 5; ++i) {
        auto* box = Engine::SceneObject::Create("Box");
        box->AddComponent<Engine::MeshRenderer>()->SetMesh(Engine::MeshBuilder::Cube());
        box->GetTransform()->SetPosition({static_cast<float>(i * 2 - 4), 0.f, 0.f});
    }
}

// A scrolling list of 30 rows, each a themed face with a text.
void BuildList() {
    const auto& theme = Content::UITheme::Current();
    auto* canvas = Engine::UI::CreateCanvas("List")->GetSceneObject();
    auto* viewport = Engine::UI::CreateUIObject("Viewport", canvas);
    viewport->SetSizeDelta({600.f, 640.f});
    viewport->GetSceneObject()->AddComponent<Engine::RectMask>();
    for (int i = 0; i < 30; ++i) {
        auto* row = Engine::UI::CreateUIObject("Row", viewport->GetSceneObject());
        row->SetSizeDelta({560.f, theme.spacing.rowHeight});
        row->SetAnchoredPosition({0.f, 290.f - static_cast<float>(i) * (theme.spacing.rowHeight + theme.spacing.gap)});
        auto* face = row->GetSceneObject()->AddComponent<Engine::Image>();
        face->SetSprite(Content::UITheme::RoundedSprite());
        face->SetImageKind(Engine::Image::Kind::Sliced);
        face->SetColor(theme.button.normal);
        auto* label = Engine::UI::CreateUIObject("Label", row->GetSceneObject());
        label->SetAnchorMin({0.f, 0.f});
        label->SetAnchorMax({1.f, 1.f});
        label->SetSizeDelta({-32.f, 0.f});
        auto* text = label->GetSceneObject()->AddComponent<Engine::Text>();
        text->SetText("Vehicle " + std::to_string(i + 1) + " · Straßenkreuzer");
        text->SetFontSize(theme.fontSizes.body);
        text->SetAlignment(Engine::TextAnchor::MiddleLeft);
    }
}

enum class Screen { None, Loading, List };

void BM_ScreenFrame(benchmark::State& state) {
    auto screen = static_cast<Screen>(state.range(0));
    Engine::Runtime runtime;
    Engine::Screen::SetResolution(1280, 720);
    Build3D();
    if (screen != Screen::None) {
        runtime.Boot();
        runtime.RunFor(3.f);
        if (screen == Screen::Loading) ViewportManager::ChangeViewport(Viewport::Create<LoadingScreen>(0), true);
        if (screen == Screen::List) BuildList();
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

} // namespace
