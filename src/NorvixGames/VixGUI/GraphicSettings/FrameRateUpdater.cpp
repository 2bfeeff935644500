/*
 * Runs at start-up through the load hook and writes one limit, picked from the editor rule, the
 * saved choice or the engine's own target, to the engine.
 */
#include "NorvixGames/VixGUI/GraphicSettings/FrameRateUpdater.h"

#include "engine/core/Application.h"
#include "engine/core/LoadHooks.h"
#include "engine/render/QualitySettings.h"

namespace NorvixGames::VixGUI {

ENGINE_LOAD_HOOK(AfterSceneLoad, &FrameRateUpdater::Initialize);

namespace {

bool IsEditor() {
    switch (Engine::Application::Platform()) {
    case Engine::RuntimePlatform::LinuxEditor:
    case Engine::RuntimePlatform::WindowsEditor:
    case Engine::RuntimePlatform::OSXEditor: return true;
    default: return false;
    }
}

} // namespace

int FrameRateUpdater::GetFrameRateLimit() {
    auto* settings = FrameRateManager::Settings();
    // Comes first so that it beats a saved choice: with DisableOnEditor set, a limit of 60 still
    // gives 0 in the editor.
    if (IsEditor() && settings && settings->DisableOnEditor) return 0;
    if (const FrameRate* option = FrameRateManager::CurrentFrameRate()) return option->Limit;
    // UpdateFrameRate then writes back the value already in force.
    return Engine::QualitySettings::Instance().TargetFrameRate();
}

void FrameRateUpdater::UpdateFrameRate() { Engine::QualitySettings::Instance().SetTargetFrameRate(GetFrameRateLimit()); }

} // namespace NorvixGames::VixGUI
