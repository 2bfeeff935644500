#include "Project/Scripts/UI/Screens/ScreenNavigation.h"

#include <cstdint>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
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

bool ScreenNavigation::Take(bool down) {
    if (!down) return false;
    const uint64_t frame = Engine::Time::FrameCount();
    const float time = Engine::Time::UnscaledTimeSinceStart();
    if (taken.frame == frame && taken.time == time) return false;
    taken = {frame, time};
    return true;
}

bool ScreenNavigation::BackKeyDown() { return Take(Engine::TouchInput::GetButtonDown(BackButton)); }

bool ScreenNavigation::EngineBackKeyDown() { return Take(Engine::Input::GetButtonDown(BackButton)); }

} // namespace Project
