/*
 * Answers with the device's UTC date unless a set value overrides it; a shutdown hook registered
 * at static initialisation clears that value.
 */
#include "engine/services/WallClock.h"

#include "engine/core/Runtime.h"

namespace Engine {

namespace {
std::optional<DateTime> fixed;

const bool resetsWithRuntime = [] {
    Runtime::AddShutdownHook([] { fixed.reset(); });
    return true;
}();
} // namespace

DateTime WallClock::UtcNow() { return fixed ? *fixed : DateTime::UtcNow(); }

void WallClock::Set(DateTime now) { fixed = now; }

void WallClock::Reset() { fixed.reset(); }

} // namespace Engine
