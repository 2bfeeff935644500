/*
 * Recycles clones of one template object. Free clones wait in `objects` under an inactive holder,
 * while those handed out are listed in `busyObjects`. Getting takes the clone that has waited
 * longest or makes a new one, and releasing brings it back to the end of the queue. A component
 * implementing IPoolObject is told of each step after the pool has done its part.
 */
#include "NorvixGames/Patterns/SceneObjectPool.h"

#include <algorithm>

#include "NorvixGames/Patterns/IPoolObject.h"
#include "engine/core/Transform.h"

namespace NorvixGames::Patterns {

using Engine::SceneObject;

SceneObjectPool::SceneObjectPool(SceneObject* instance) : instance(instance) {
    auto* holder = SceneObject::Create("Pool (" + (instance ? instance->Name() : std::string()) + ")");
    holder->GetTransform()->SetLocalPositionAndRotation(Engine::Vector3::Zero(), Engine::Quaternion::Identity());
    // GetObject never activates a clone itself: leaving this inactive holder is what lets it
    // become active.
    holder->SetActive(false);
    poolContainer = holder->GetTransform();
}

SceneObject* SceneObjectPool::CreateObject() {
    SceneObject* holder = poolContainer ? poolContainer->GetSceneObject() : nullptr;
    SceneObject* clone = SceneObject::Instantiate(instance.Get(), holder);
    if (auto* poolObject = clone->GetComponent<IPoolObject>()) poolObject->OnCreate(*this);
    return clone;
}

SceneObject* SceneObjectPool::GetObject(const Engine::Vector3& position, const Engine::Quaternion& rotation,
                                        SceneObject* parent) {
    SceneObject* object = nullptr;
    while (!object && !objects.empty()) {
        SceneObject* front = objects.front().Get();
        objects.erase(objects.begin());
        // Destroyed while free (or about to be at the end of this frame): never hand it out.
        if (front && !front->IsPendingDestroy()) object = front;
    }
    if (!object) object = CreateObject();

    // Posed before it leaves the holder, so it is in place by the time its new parent can make it
    // active.
    object->GetTransform()->SetPositionAndRotation(position, rotation);
    object->SetParent(parent, true);
    // Listed as busy before OnPop, so a release made from inside that call finds it.
    busyObjects.emplace_back(object);
    if (auto* poolObject = object->GetComponent<IPoolObject>()) poolObject->OnPop();
    return object;
}

void SceneObjectPool::ReleaseObject(SceneObject* object) {
    // Ignores null, foreign objects and a second release, so one clone cannot enter the free list
    // twice.
    if (!RemoveFrom(busyObjects, object)) return;
    if (poolContainer) object->SetParent(poolContainer->GetSceneObject(), true);
    objects.emplace_back(object);
    if (auto* poolObject = object->GetComponent<IPoolObject>()) poolObject->OnPush();
}

void SceneObjectPool::DestroyObject(SceneObject* object) {
    // Only free clones are destroyed; one in use must be released first.
    if (RemoveFrom(objects, object)) Engine::Object::Destroy(object);
}

void SceneObjectPool::Destroy() {
    // Iterates over a copy because ReleaseObject erases from the busy list. The release also moves
    // each live clone under the holder, so it goes when the holder is destroyed.
    auto busy = busyObjects;
    for (auto& object : busy)
        if (object) ReleaseObject(object.Get());
    objects.clear();
    busyObjects.clear();
    if (poolContainer) Engine::Object::Destroy(poolContainer->GetSceneObject());
}

bool SceneObjectPool::RemoveFrom(std::vector<Engine::Ref<SceneObject>>& list, SceneObject* object) {
    if (!object) return false;
    auto it = std::find_if(list.begin(), list.end(), [object](const auto& ref) { return ref.Get() == object; });
    if (it == list.end()) return false;
    // Erasing keeps the order of the rest, which the oldest-first reuse depends on.
    list.erase(it);
    return true;
}

} // namespace NorvixGames::Patterns
