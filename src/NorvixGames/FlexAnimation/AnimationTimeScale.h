#pragma once

namespace NorvixGames::FlexAnimation {

// Which frame time step advances an animator's clock.
enum class AnimationTimeScale {
    deltaTime = 0,         // scaled: stands still while the time scale is 0
    unscaledDeltaTime = 1, // real time: keeps running in pause
};

} // namespace NorvixGames::FlexAnimation
