#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/RuntimeService.h"
#include "engine/core/Scene.h"

namespace Engine {

class SceneObject;
class Asset;
struct SceneData;

struct RuntimeOptions {
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.f / 3.f;
};

// Owns the clock, the scenes, the services and the frame. One exists at a time.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static bool Exists();

    // Start-up: the three hook phases around the load of build scene 0.
    void Boot();
    bool IsBooted() const { return booted; }

    // One frame of `unscaledDt` seconds on the manual clock.
    void Step(float unscaledDt = 1.f / 60.f);
    void RunFor(float seconds, float dt = 1.f / 60.f);
    // Steps until the predicate holds (true) or `timeout` seconds pass (false).
    bool RunUntil(const std::function<bool()>& predicate, float timeout = 30.f, float dt = 1.f / 60.f);
    // The real clock: runs frames until quit, or until a limit is reached (0 = none).
    void RunRealtime(float maxSeconds, uint64_t maxFrames, float targetFps = 60.f);

    // Application notices to every live behaviour.
    void SetApplicationPause(bool paused);
    void SetApplicationFocus(bool focused);
    void Quit();
    bool IsQuitting() const { return quitting; }

    // Work from other threads, delivered on the main thread at the start of the next frame.
    void Post(std::function<void()> work);

    template <class T> T& GetService() {
        auto key = std::type_index(typeid(T));
        auto it = servicesByType.find(key);
        if (it != servicesByType.end()) return *static_cast<T*>(it->second);
        auto service = std::make_unique<T>();
        T& ref = *service;
        AddService(key, std::move(service));
        return ref;
    }
    template <class T> T* FindService() const {
        auto it = servicesByType.find(std::type_index(typeid(T)));
        return it == servicesByType.end() ? nullptr : static_cast<T*>(it->second);
    }

    // Routines and timed calls. `owner` null means the routine belongs to the runtime.
    RoutineId StartRoutine(Routine routine, Behaviour* owner = nullptr);
    void StopRoutine(RoutineId id);
    void StopRoutinesOf(const Behaviour* owner);
    size_t RoutineCount() const;
    uint64_t FixedStepCount() const { return fixedStepCount; }

    // Assets made in code live until the runtime ends (or they are destroyed).
    template <class T, class... A> T* CreateAsset(A&&... args) {
        auto asset = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = asset.get();
        assets.push_back(std::move(asset));
        return raw;
    }

    // Holds the creation hooks of new components until the matching resume, then runs them in
    // execution order (as a scene load does).
    void SuspendAwakeForTest() { SuspendAwake(); }
    void ResumeAwakeForTest() { ResumeAwake(); }

    // Called for every runtime that ends: static state of managers resets here.
    static void AddShutdownHook(std::function<void()> hook);

    // Clock.
    float deltaTime = 0, unscaledDeltaTime = 0;
    double time = 0, unscaledTime = 0, realtime = 0, fixedTime = 0;
    float timeScale = 1, fixedDeltaTime, maximumDeltaTime;
    uint64_t frameCount = 0;
    bool inFixedStep = false;

private:
    friend class SceneObject;
    friend class Component;
    friend class Behaviour;
    friend class SceneManager;
    friend class Object;
    friend class Scene;
    friend class Resources;
    friend class Asset;
    friend struct SceneData;

    struct HookList {
        std::vector<Behaviour*> items;
        std::vector<Behaviour*> pending;
        bool dirty = false;
        int index = 0;
    };
    struct Invocation {
        Ref<Behaviour> owner;
        const Behaviour* ownerKey;
        std::string name;
        double due;
        float repeat;
        std::function<void()> call;
        bool cancelled = false;
    };
    struct LoadRequest {
        std::string sceneName;
        int buildIndex;
        LoadSceneMode mode;
        AsyncOperationHandle operation;
        bool immediate;
        bool ready = false;
    };
    struct UnloadRequest {
        int sceneHandle;
        AsyncOperationHandle operation;
    };

    void AddService(std::type_index key, std::unique_ptr<RuntimeService> service);
    void RunServices(void (RuntimeService::*phase)());

    // Component bookkeeping.
    void AwakeOne(Component* c);
    void EnableBehaviour(Behaviour* b);
    void DisableBehaviour(Behaviour* b);
    void ApplyActivation(std::vector<Component*>& woken, std::vector<Behaviour*>& disabled);
    // `doomed` is asked before each hook: a component it no longer names is spared from there on.
    void DestroyComponents(std::vector<Component*> components,
                           const std::function<bool(const Component*)>& doomed = nullptr);
    void AddInvocation(Behaviour* owner, const std::string& name, float delay, float rate, std::function<void()> call);
    void CancelInvocations(const Behaviour* owner, const std::string* name);
    bool HasInvocation(const Behaviour* owner, const std::string* name) const;
    void Register(Behaviour* b);
    void Unregister(Behaviour* b);
    void QueueStart(Behaviour* b);
    void RunPendingStarts();
    void Dispatch(HookList& list, void (Behaviour::*hook)());
    static void Prepare(HookList& list);
    void AwakeBatch(std::vector<Component*>& components);
    void SuspendAwake() { ++awakeSuspended; }
    void ResumeAwake();
    void QueueDestroy(Object* object, float delay);
    void ProcessDestroys();

    // Routines.
    void ResumeRoutines(WaitKind kind);
    void Resume(RoutineRecord& record);
    void DiscardFinishedRoutines();

    // Timed calls.
    void RunInvocations();

    // Scenes.
    SceneData* FindScene(int handle) const;
    SceneData* CreateScene(const std::string& name, int buildIndex);
    void UnloadSceneNow(int handle);
    void ProcessSceneRequests(bool frameStart);
    void ActivateLoad(LoadRequest& request);
    void DestroyTree(SceneObject* root);
    uint64_t fixedStepCount = 0;

    void FrameStartWork();
    void EndOfFrame();
    void DeliverToAll(const std::function<void(Behaviour*)>& call);

    static Runtime* current;

    bool booted = false;
    bool quitting = false;
    bool shuttingDown = false;

    std::vector<std::unique_ptr<RuntimeService>> services;
    std::map<std::type_index, RuntimeService*> servicesByType;

    HookList updateList, fixedList, lateList;
    std::vector<Ref<Behaviour>> startQueue;
    std::vector<Component*> awakeQueue;
    int awakeSuspended = 0;
    uint64_t nextSequence = 0;

    std::vector<Ref<Object>> destroyQueue;
    std::vector<std::pair<double, Ref<Object>>> delayedDestroys;

    std::vector<std::unique_ptr<RoutineRecord>> routines;
    uint64_t nextRoutineId = 0;

    std::vector<Invocation> invocations;
    std::vector<size_t> dueInvocations;

    std::vector<std::unique_ptr<SceneData>> scenes;
    int activeScene = 0;
    int dontDestroyScene = 0;
    int templateScene = 0;
    int buildingScene = 0;
    int nextSceneHandle = 0;
    std::vector<LoadRequest> loadRequests;
    std::vector<UnloadRequest> unloadRequests;

    std::vector<std::unique_ptr<Asset>> assets;
    bool assetsDestroyed = false;
    std::map<std::string, Asset*> resourceCache;

    std::mutex postMutex;
    std::vector<std::function<void()>> posted;
};

} // namespace Engine
