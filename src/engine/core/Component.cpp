/*
 * Implements components as parts of a scene object, from which they take name, tag and transform,
 * and behaviours as a thin layer over the runtime. Enabling, coroutines and timed calls are
 * forwarded to the runtime with the behaviour as their owner. Calls that stop or query do nothing,
 * or answer false, once no runtime exists, so they can be made during teardown; starting a
 * coroutine or timed call needs a runtime.
 */
#include "engine/core/Component.h"

#include <cxxabi.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

namespace Engine {

namespace Detail {
std::string TypeName(const char* mangled) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    // Falls back to the raw name if demangling fails.
    std::string name = status == 0 && demangled ? demangled : mangled;
    // The demangler allocates the buffer with malloc, so it is released with free; a null pointer
    // is allowed.
    std::free(demangled);
    auto colon = name.rfind("::");
    // Drops the namespaces: "Engine::Camera" becomes "Camera".
    return colon == std::string::npos ? name : name.substr(colon + 2);
}
} // namespace Detail

Component::Component() = default;

// The owner is not copied, so the copy doesn't count as part of the original's object.
Component::Component(const Component& other) : Object(other), type(other.type) {}

Component::~Component() = default;

Transform* Component::GetTransform() const { return owner ? owner->GetTransform() : nullptr; }

const std::string& Component::Name() const { return owner ? owner->Name() : Object::Name(); }

const std::string& Component::Tag() const {
    // Static, because a component without an owner must still return a reference.
    static const std::string untagged = "Untagged";
    return owner ? owner->Tag() : untagged;
}

bool Component::CompareTag(const std::string& tag) const { return Tag() == tag; }

void Component::DestroyNow() {
    if (IsDestroyed()) return;
    // A scene object can't be without its transform, so the request is refused and its pending
    // mark withdrawn.
    if (owner && owner->GetTransform() == this) {
        Log::Error("Destroying the transform is not allowed; destroy its scene object instead.");
        pendingDestroy = false;
        return;
    }
    // The runtime is told first, while the component is still unmarked and attached to its owner;
    // removal from the owner comes last.
    if (Runtime::Exists()) Runtime::Current().DestroyComponents({this});
    MarkDestroyed();
    if (owner) owner->RemoveComponent(this);
}

// Takes over the switch but not the running state, as the copy has not been enabled by the runtime
// yet.
Behaviour::Behaviour(const Behaviour& other) : Component(other), enabled(other.enabled) {}

Behaviour::~Behaviour() = default;

void Behaviour::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    // The switch is stored in any case, but the runtime is told only for an awake, living
    // component on an active object.
    if (!IsAwake() || IsDestroyed() || !GetSceneObject() || !GetSceneObject()->ActiveInHierarchy()) return;
    if (!Runtime::Exists()) return;
    if (value) Runtime::Current().EnableBehaviour(this);
    else Runtime::Current().DisableBehaviour(this);
}

// Reports the running state rather than the switch, so it stays false for an enabled behaviour
// that isn't running.
bool Behaviour::IsActiveAndEnabled() const { return running; }

RoutineId Behaviour::StartCoroutine(Routine routine) {
    auto* object = GetSceneObject();
    if (!object || !object->ActiveInHierarchy() || object->IsTemplate()) {
        Log::Error("Coroutine couldn't be started because the the scene object '" + Name() + "' is inactive!");
        // Returns 0 in place of a routine id when nothing was started.
        return 0;
    }
    return Runtime::Current().StartRoutine(std::move(routine), this);
}

void Behaviour::StopCoroutine(RoutineId id) {
    if (Runtime::Exists()) Runtime::Current().StopRoutine(id);
}

void Behaviour::StopAllCoroutines() {
    if (Runtime::Exists()) Runtime::Current().StopRoutinesOf(this);
}

void Behaviour::Invoke(const std::string& name, float delay, std::function<void()> call) {
    // A rate of 0 marks a call that doesn't repeat.
    Runtime::Current().AddInvocation(this, name, delay, 0.f, std::move(call));
}

void Behaviour::InvokeRepeating(const std::string& name, float delay, float rate, std::function<void()> call) {
    Runtime::Current().AddInvocation(this, name, delay, rate, std::move(call));
}

void Behaviour::CancelInvoke(const std::string& name) {
    // The name is passed by pointer, so that null can stand for all of this behaviour's calls, as
    // in the overload without a name.
    if (Runtime::Exists()) Runtime::Current().CancelInvocations(this, &name);
}

void Behaviour::CancelInvoke() {
    if (Runtime::Exists()) Runtime::Current().CancelInvocations(this, nullptr);
}

bool Behaviour::IsInvoking(const std::string& name) const {
    return Runtime::Exists() && Runtime::Current().HasInvocation(this, &name);
}

bool Behaviour::IsInvoking() const { return Runtime::Exists() && Runtime::Current().HasInvocation(this, nullptr); }

} // namespace Engine
