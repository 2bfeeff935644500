/*
 * Turns addresses into object instances and loaded scenes. Registrations sit in a static registry
 * that runtimes share, while built templates, instance ids and the test controls belong to the
 * current runtime's service. An operation makes its handle at once and gives the work to Schedule,
 * which posts or holds it; that work later instantiates, loads or unloads and finishes the handle.
 * A scene must be registered before its load is called, a template only before the work is
 * delivered.
 */
#include "engine/assets/AssetSystem.h"

#include <map>
#include <set>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/RuntimeService.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"

namespace Engine {

void Detail::PostToMainThread(std::function<void()> work) {
    Runtime::Current().Post(std::move(work));
}

namespace {

struct Registry {
    std::map<std::string, AssetSystem::TemplateBuilder> templates;
    std::map<std::string, std::string> scenes;
};

Registry& Registered() {
    // Built on the first call, so registering from another file's static initializer does not
    // depend on initialization order.
    static Registry registry;
    return registry;
}

// What one runtime holds of the asset system: built templates, live instances, test controls.
class AssetService : public RuntimeService {
public:
    static AssetService& Get() { return Runtime::Current().GetService<AssetService>(); }

    std::map<std::string, Ref<SceneObject>> templates;
    // Ids of instances made here and not yet released; ReleaseInstance refuses an object whose id
    // is missing.
    std::set<uint64_t> instances;
    // Counts repeats: an address added twice fails its next two operations.
    std::multiset<std::string> failNext;
    bool hold = false;
    std::vector<std::function<void()>> held;

    // Runs `work` at the next delivery point, or keeps it for the test while holding.
    void Schedule(std::function<void()> work) {
        if (hold) held.push_back(std::move(work));
        else Runtime::Current().Post(std::move(work));
    }

    bool TakeFailure(const std::string& address) {
        auto it = failNext.find(address);
        if (it == failNext.end()) return false;
        // Erasing by iterator drops a single entry; erasing by address would drop the repeats too.
        failNext.erase(it);
        return true;
    }
};

using InstanceHandle = AssetHandle<Ref<SceneObject>>;

InstanceHandle StartInstantiate(const std::string& address, std::function<SceneObject*(const SceneObject&)> make) {
    // Released before delivery, the result is still null, so there is nothing to destroy and the
    // scheduled work stops at its IsValid test.
    auto handle = InstanceHandle::Make([](InstanceHandle::State& state) {
        if (SceneObject* instance = state.result.Get()) AssetSystem::ReleaseInstance(instance);
    });
    if (!AssetSystem::HasTemplate(address)) Log::Error("No object template at address '" + address + "'.");
    AssetService::Get().Schedule([handle, address, make = std::move(make)] {
        if (!handle.IsValid()) return;
        auto& service = AssetService::Get();
        SceneObject* original = AssetSystem::GetTemplate(address);
        // TakeFailure comes first, so a requested failure is used up even when there is no
        // template.
        SceneObject* instance = service.TakeFailure(address) || !original ? nullptr : make(*original);
        if (!instance) {
            handle.Finish(AssetStatus::Failed, {}, "Instantiation of '" + address + "' failed.");
            return;
        }
        // Must precede Finish, which runs the callbacks at once: one that releases the handle
        // reaches ReleaseInstance, which needs the id to be here.
        service.instances.insert(instance->InstanceId());
        handle.Finish(AssetStatus::Succeeded, Ref<SceneObject>(instance));
    });
    return handle;
}

} // namespace

void AssetSystem::RegisterTemplate(const std::string& address, TemplateBuilder builder) {
    Registered().templates[address] = std::move(builder);
}

void AssetSystem::RegisterScene(const std::string& address, const std::string& sceneName) {
    Registered().scenes[address] = sceneName;
}

bool AssetSystem::HasTemplate(const std::string& address) { return Registered().templates.count(address) > 0; }
bool AssetSystem::HasScene(const std::string& address) { return Registered().scenes.count(address) > 0; }

SceneObject* AssetSystem::GetTemplate(const std::string& address) {
    auto& service = AssetService::Get();
    // An entry whose object is gone tests false and is built again below. A builder registered
    // later for the same address has no effect while the built template lives.
    if (auto it = service.templates.find(address); it != service.templates.end() && it->second) return it->second.Get();
    auto builder = Registered().templates.find(address);
    if (builder == Registered().templates.end()) return nullptr;
    SceneObject* built = builder->second();
    service.templates[address] = built;
    return built;
}

AssetHandle<Ref<SceneObject>> AssetSystem::InstantiateAsync(const std::string& address, const Vector3& position,
                                                            const Quaternion& rotation) {
    return StartInstantiate(address, [position, rotation](const SceneObject& original) {
        return SceneObject::Instantiate(&original, position, rotation);
    });
}

AssetHandle<Ref<SceneObject>> AssetSystem::InstantiateAsync(const std::string& address, SceneObject* parent) {
    // Held as a Ref because the parent may be destroyed before delivery; the operation then fails,
    // as it does for a null parent.
    return StartInstantiate(address, [parent = Ref<SceneObject>(parent)](const SceneObject& original) -> SceneObject* {
        if (!parent) return nullptr;
        return SceneObject::Instantiate(&original, parent.Get());
    });
}

bool AssetSystem::ReleaseInstance(SceneObject* instance) {
    if (!instance) return false;
    auto& service = AssetService::Get();
    // The erase is both test and removal, so a second release of the same instance returns false
    // and does not destroy it again.
    if (service.instances.erase(instance->InstanceId()) == 0) return false;
    Object::Destroy(instance);
    return true;
}

AssetHandle<Scene> AssetSystem::LoadSceneAsync(const std::string& address, bool activateOnLoad, int priority) {
    auto handle = AssetHandle<Scene>::Make();
    auto scene = Registered().scenes.find(address);
    if (scene == Registered().scenes.end()) Log::Error("No scene at address '" + address + "'.");
    // Resolved now, not at delivery; an empty name marks the unknown address and makes the work
    // below fail.
    const std::string name = scene == Registered().scenes.end() ? std::string() : scene->second;
    AssetService::Get().Schedule([handle, address, name, activateOnLoad, priority] {
        if (!handle.IsValid()) return;
        AsyncOperationHandle operation = AssetService::Get().TakeFailure(address) || name.empty()
                                             ? nullptr
                                             : SceneManager::LoadSceneAsync(name, LoadSceneMode::Additive);
        if (!operation) {
            handle.Finish(AssetStatus::Failed, {}, "Loading the scene at '" + address + "' failed.");
            return;
        }
        operation->SetAllowSceneActivation(activateOnLoad);
        operation->SetPriority(priority);
        // The handle stays unfinished until the scene operation itself completes, which may be
        // well after this work has run.
        operation->Completed.Add(
            [handle](AsyncOperation& done) { handle.Finish(AssetStatus::Succeeded, done.Scene()); });
    });
    return handle;
}

AssetHandle<Scene> AssetSystem::UnloadSceneAsync(const Scene& scene) {
    auto handle = AssetHandle<Scene>::Make();
    AssetService::Get().Schedule([handle, scene] {
        if (!handle.IsValid()) return;
        // Tested at delivery, since the scene may have been unloaded after the call. FailNext is
        // not consulted for unloads.
        AsyncOperationHandle operation = scene.IsLoaded() ? SceneManager::UnloadSceneAsync(scene) : nullptr;
        if (!operation) {
            handle.Finish(AssetStatus::Failed, scene, "Unloading a scene that is not loaded.");
            return;
        }
        operation->Completed.Add([handle, scene](AsyncOperation&) { handle.Finish(AssetStatus::Succeeded, scene); });
    });
    return handle;
}

// Affects only operations scheduled from now on: work already held stays held after false, until
// CompleteHeld.
void AssetSystem::SetHoldOperations(bool hold) { AssetService::Get().hold = hold; }

void AssetSystem::FailNext(const std::string& address) { AssetService::Get().failNext.insert(address); }

void AssetSystem::CompleteHeld() {
    auto& service = AssetService::Get();
    // Taken out first because callbacks may start operations, which would grow the list during the
    // loop; while holding, those wait for the next CompleteHeld.
    auto work = std::move(service.held);
    service.held.clear();
    for (auto& w : work) w();
}

} // namespace Engine
