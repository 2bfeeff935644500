/*
 * Gives each object a fresh id and a shared handle, through which every Ref finds it until
 * MarkDestroyed or the destructor clears the target. During a clone it also gathers the old-to-new
 * handle pairs and the copied Refs.
 */
#include "engine/core/Object.h"

#include <algorithm>

#include "engine/core/CloneContext.h"
#include "engine/core/Runtime.h"

namespace Engine {

namespace {
uint64_t nextInstanceId = 0;
}

Object::Object() : Object(std::string()) {}

Object::Object(std::string name)
    : name(std::move(name)), instanceId(++nextInstanceId), handle(std::make_shared<ObjectHandle>()) {
    handle->target = this;
}

Object::Object(const Object& other) : Object(other.name) {
    if (Detail::activeClone) Detail::activeClone->map[other.handle.get()] = handle;
}

Object::~Object() {
    if (handle) handle->target = nullptr;
}

void Object::Destroy(Object* object, float delay) {
    if (!object || object->destroyed) return;
    // Without a Runtime there is no queue to wait in, so the object goes at once and `delay` is
    // ignored.
    if (Runtime::Exists()) Runtime::Current().QueueDestroy(object, delay);
    else object->DestroyNow();
}

void Object::DestroyImmediate(Object* object) {
    if (!object || object->destroyed) return;
    object->DestroyNow();
}

void Object::DestroyNow() { MarkDestroyed(); }

void Object::MarkDestroyed() {
    destroyed = true;
    pendingDestroy = false;
    handle->target = nullptr;
}

namespace Detail {

void RecordRefForClone(std::shared_ptr<ObjectHandle>* ref) { activeClone->refs.push_back(ref); }

void ForgetRefForClone(std::shared_ptr<ObjectHandle>* ref) {
    auto& refs = activeClone->refs;
    // Searched from the back, where the latest Refs are; next(it).base() is the forward iterator
    // to the same element.
    auto it = std::find(refs.rbegin(), refs.rend(), ref);
    if (it != refs.rend()) refs.erase(std::next(it).base());
}

} // namespace Detail
} // namespace Engine
