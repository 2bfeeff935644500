#include "Project/Scripts/UI/Screens/ScreenNavigation.h"

#include <cstdint>

#include "engine/core/LoadHooks.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputGate.h"
#include "engine/input/TouchInput.h"

namespace Project {

namespace {
// The frame whose back press a screen acted on: going back shows the previous screen in the same
// frame, and that screen must not act on the same press again.
struct Taken {
    uint64_t frame = 0;
    float time = -1.f;
};
Taken taken;
} // namespace

// Each run's clock starts again from zero, so a press taken in an earlier run must not hide one
// at the same frame and time of this run.
ENGINE_LOAD_HOOK(BeforeSplashScreen, [] { taken = Taken{}; });

bool ScreenNavigation::Take(bool down) {
    if (!down) return false;
    const uint64_t frame = Engine::Time::FrameCount();
    const float time = Engine::Time::UnscaledTimeSinceStart();
    if (taken.frame == frame && taken.time == time) return false;
    taken = {frame, time};
    return true;
}

// The menus hear their back keys under the menu that covers the game.
static const bool allowed = (Engine::InputGate::AllowWhileCovered(ScreenNavigation::BackButton),
                             Engine::InputGate::AllowWhileCovered(ScreenNavigation::CancelButton), true);

bool ScreenNavigation::BackKeyDown() {
    return Take(Engine::TouchInput::GetButtonDown(BackButton) || Engine::TouchInput::GetButtonDown(CancelButton));
}

bool ScreenNavigation::EngineBackKeyDown() {
    return Take(Engine::Input::GetButtonDown(BackButton) || Engine::TouchInput::GetButtonDown(CancelButton));
}

bool ScreenNavigation::PauseKeyDown() { return Take(Engine::TouchInput::GetButtonDown(BackButton)); }

} // namespace Project
