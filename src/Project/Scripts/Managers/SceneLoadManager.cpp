/*
 * Lets one scene load run at a time, with isLoading as the gate that every request tests and
 * LoadRoutine alone changes. LoadScene starts the engine's operation and passes it on; LoadRoutine
 * puts up the loading screen, waits for the operations, opens the gate, calls onComplete and then
 * runs the waiting request. A load hook creates the component before the first scene, so the
 * loader exists when that scene asks for it.
 */
#include "Project/Scripts/Managers/SceneLoadManager.h"

#include <algorithm>
#include <utility>

#include "NorvixGames/VixGUI/LoadingScreen.h"
#include "NorvixGames/VixGUI/Viewport.h"
#include "NorvixGames/VixGUI/ViewportManager.h"
#include "engine/core/LoadHooks.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace Project {

using NorvixGames::VixGUI::LoadingScreen;
using NorvixGames::VixGUI::Viewport;
using NorvixGames::VixGUI::ViewportManager;

ENGINE_LOAD_HOOK(BeforeSceneLoad, &SceneLoadManager::Initialize);

void SceneLoadManager::Initialize() {
    Engine::SceneObject::Create("SceneLoadManager")->AddComponent<SceneLoadManager>();
}

void SceneLoadManager::LoadScenes(std::function<void()> onComplete,
                                  const std::vector<Engine::AsyncOperationHandle>& operations) {
    if (isLoading) return;
    StartCoroutine(LoadRoutine(std::move(onComplete), operations));
}

Engine::AsyncOperationHandle SceneLoadManager::Start(Engine::AsyncOperationHandle operation) {
    // A null operation starts no routine, so no loading screen comes up for a load that never
    // began.
    if (operation) LoadScenes({operation});
    return operation;
}

Engine::AsyncOperationHandle SceneLoadManager::LoadScene(const std::string& sceneName) {
    if (isLoading) return nullptr;
    return Start(Engine::SceneManager::LoadSceneAsync(sceneName, Engine::LoadSceneMode::Single));
}

Engine::AsyncOperationHandle SceneLoadManager::LoadScene(int buildIndex) {
    if (isLoading) return nullptr;
    return Start(Engine::SceneManager::LoadSceneAsync(buildIndex, Engine::LoadSceneMode::Single));
}

Engine::Routine SceneLoadManager::WaitLoading() {
    while (isLoading) co_await Engine::NextFrame{};
}

// Takes the operations by value because the routine outlives the caller's list, which in Start is
// a temporary.
Engine::Routine SceneLoadManager::LoadRoutine(std::function<void()> onComplete,
                                              std::vector<Engine::AsyncOperationHandle> operations) {
    isLoading = true;
    try {
        ViewportManager::ChangeViewport(Viewport::Create<LoadingScreen>(0), true);
    } catch (const std::exception& e) {
        // Without a loading screen the load still runs to its end.
        Engine::Log::Error(std::string("SceneLoadManager: no loading screen: ") + e.what());
    }
    co_await ViewportManager::WaitViewportAnimationsComplete();
    co_await Engine::WaitUntil([&operations] {
        // Null handles count as done, and an empty list passes at once.
        return std::all_of(operations.begin(), operations.end(), [](auto& op) { return !op || op->IsDone(); });
    });
    // Cleared before the callbacks, so onComplete can itself start the next load.
    isLoading = false;
    if (onComplete) onComplete();
    // If onComplete did start a load, the request goes on waiting for that one. The slot is
    // emptied before the call, so a request that itself calls AfterLoad can fill it again.
    if (!isLoading && waitingRequest) std::exchange(waitingRequest, nullptr)();
}

void SceneLoadManager::AfterLoad(std::function<void()> request) {
    if (!request) return;
    if (!isLoading) {
        request();
        return;
    }
    if (waitingRequest) Engine::Log::Warning("SceneLoadManager: a waiting request was replaced by a newer one");
    waitingRequest = std::move(request);
}

} // namespace Project
