#pragma once
#include <functional>
#include <string>
#include <vector>

namespace Engine {

enum class LoadPhase { BeforeSplashScreen, BeforeSceneLoad, AfterSceneLoad };

// Load-time hooks register themselves (usually from a static initializer, see ENGINE_LOAD_HOOK)
// and the runtime runs each phase at its moment of the start-up.
class LoadHooks {
public:
    struct Hook {
        LoadPhase phase;
        std::string name;
        std::function<void()> run;
    };
    static bool Register(LoadPhase phase, std::string name, std::function<void()> run);
    static const std::vector<Hook>& All();
    static void RunPhase(LoadPhase phase);
};

} // namespace Engine

#define ENGINE_LOAD_HOOK_CAT2(a, b) a##b
#define ENGINE_LOAD_HOOK_CAT(a, b) ENGINE_LOAD_HOOK_CAT2(a, b)
// At namespace scope: ENGINE_LOAD_HOOK(BeforeSceneLoad, &ViewportManager::InitializeOnLoad);
#define ENGINE_LOAD_HOOK(phase, fn)                                                        \
    static const bool ENGINE_LOAD_HOOK_CAT(engineLoadHook_, __LINE__) =                   \
        ::Engine::LoadHooks::Register(::Engine::LoadPhase::phase, #fn, [] { (fn)(); })
