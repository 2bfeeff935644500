/*
 * Keeps one process-wide list of callbacks and runs those of a phase in registration order,
 * logging a std::exception so the hooks after it still run.
 */
#include "engine/core/LoadHooks.h"

#include "engine/core/Log.h"

namespace Engine {

namespace {
std::vector<LoadHooks::Hook>& Hooks() {
    static std::vector<LoadHooks::Hook> hooks;
    return hooks;
}
} // namespace

bool LoadHooks::Register(LoadPhase phase, std::string name, std::function<void()> run) {
    Hooks().push_back({phase, std::move(name), std::move(run)});
    return true;
}

const std::vector<LoadHooks::Hook>& LoadHooks::All() { return Hooks(); }

void LoadHooks::RunPhase(LoadPhase phase) {
    // Loops over a copy, so a hook that registers another cannot invalidate the iteration.
    auto hooks = Hooks();
    for (auto& hook : hooks) {
        if (hook.phase != phase) continue;
        try {
            hook.run();
        } catch (const std::exception& e) {
            Log::Exception(e);
        }
    }
}

} // namespace Engine
