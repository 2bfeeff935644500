#pragma once
#include <optional>

#include "engine/core/DateTime.h"

namespace Engine {

// The device's date, which players can set at will: read only to check stored times, never as
// a source of trusted time. Tests set it; a set value lasts until reset or the runtime ends.
class WallClock {
public:
    static DateTime UtcNow();
    static void Set(DateTime now);
    static void Reset();
};

} // namespace Engine
