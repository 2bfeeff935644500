#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace NorvixGames::Vehicle {

// The flick shared by the gear paddles and the parking brake.
class CockpitFlick {
public:
    static constexpr float MoveDuration = 0.1f;
    static constexpr float Pause = 0.05f;

    // To `rest` in 0.1 s, then after 0.05 s to `end` in 0.1 s; nothing while `tween` still runs.
    static void Play(Engine::Behaviour* part, Engine::Tween& tween, const Engine::Vector3& rest,
                     const Engine::Vector3& end);
};

} // namespace NorvixGames::Vehicle
