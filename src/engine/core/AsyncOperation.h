#pragma once
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"

namespace Engine {

// Progress of something the engine does over several frames (a scene load or unload).
class AsyncOperation {
public:
    bool IsDone() const { return done; }
    float Progress() const { return progress; }
    // A scene load waits at progress 0.9 while activation is not allowed.
    bool AllowSceneActivation() const { return allowSceneActivation; }
    void SetAllowSceneActivation(bool value) { allowSceneActivation = value; }
    int Priority() const { return priority; }
    void SetPriority(int value) { priority = value; }

    // Raised once on the main thread when the operation is done.
    Event<AsyncOperation&> Completed;

    // The scene a load made, once it is done; an unload leaves it invalid.
    Engine::Scene Scene() const { return scene; }
    void SetScene(Engine::Scene value) { scene = value; }

    void SetProgress(float value) { progress = value; }
    void Complete() {
        if (done) return;
        progress = 1.f;
        done = true;
        Completed.Raise(*this);
    }

private:
    bool done = false;
    float progress = 0.f;
    bool allowSceneActivation = true;
    int priority = 0;
    Engine::Scene scene;
};

using AsyncOperationHandle = std::shared_ptr<AsyncOperation>;

} // namespace Engine
