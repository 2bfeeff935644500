#pragma once
#include "engine/core/Component.h"

namespace Engine {

// The ear of the scene. Its volume and pause are global to the runtime: a paused listener holds
// every source at its play position until it is resumed.
class AudioListener : public Behaviour {
public:
    // Master volume, 1 at start; stored as given.
    static float Volume();
    static void SetVolume(float value);

    static bool IsPaused();
    static void SetPause(bool paused);
};

} // namespace Engine
