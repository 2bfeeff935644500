#pragma once
#include <functional>
#include <string>
#include <vector>

#include "NorvixGames/Patterns/PersistentSingletonComponent.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Routine.h"

namespace Project {

// Runs one main-scene load at a time behind the loading screen. Callers start their scene
// operations and hand them in; a call while a load runs is ignored, unless it goes through
// AfterLoad.
class SceneLoadManager : public NorvixGames::Patterns::PersistentSingletonComponent<SceneLoadManager> {
public:
    // Load hook before the first scene: creates the persistent loader.
    static void Initialize();

    bool IsLoading() const { return isLoading; }

    void LoadScenes(const std::vector<Engine::AsyncOperationHandle>& operations) { LoadScenes(nullptr, operations); }
    void LoadScenes(std::function<void()> onComplete, const std::vector<Engine::AsyncOperationHandle>& operations);

    // Start the single-mode load themselves, and only when no load runs, so that a refused request
    // leaves no scene load behind that nothing waits for. Null when refused.
    Engine::AsyncOperationHandle LoadScene(const std::string& sceneName);
    Engine::AsyncOperationHandle LoadScene(int buildIndex);

    // Finishes once no load runs (tested once per frame).
    Engine::Routine WaitLoading();

    // Runs `request` now when no load runs, else as soon as the running load ends. One request
    // waits at a time: a later one takes the place of an earlier one.
    void AfterLoad(std::function<void()> request);

private:
    Engine::Routine LoadRoutine(std::function<void()> onComplete, std::vector<Engine::AsyncOperationHandle> operations);
    Engine::AsyncOperationHandle Start(Engine::AsyncOperationHandle operation);

    bool isLoading = false;
    std::function<void()> waitingRequest;
};

} // namespace Project
