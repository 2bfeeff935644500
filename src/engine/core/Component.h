/*
 * Declares the base classes for things attached to scene objects and builds one shared description
 * per component class. ComponentTypeOf<T> works out that description at compile time and stores it
 * in a function-local static, so a component can keep a plain pointer to it for its lifetime.
 * Component reads its type data through that pointer, and Behaviour adds an enabled switch,
 * lifecycle state and overridable callbacks. The state fields are private: Runtime and SceneObject
 * change them as friends, while subclasses only see accessors and hooks.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

class SceneObject;
class Transform;
class Component;
class Behaviour;
// Incomplete here, which is enough to declare StartCoroutine taking it by value; code that calls
// StartCoroutine needs the full definition.
class Routine;
class Collider;
struct Collision;

// What the engine knows of one component class: its execution order, which per-frame hooks it
// overrides and how to copy it.
struct ComponentType {
    // Bit flags, combined in hooks: a class overriding Update and LateUpdate gets 1 | 4 = 5.
    enum Hook : uint8_t { UpdateHook = 1, FixedUpdateHook = 2, LateUpdateHook = 4 };
    std::string name;
    int executionOrder = 0;
    uint8_t hooks = 0;
    // Stays null for a class that cannot be copy-constructed, so check it before calling.
    std::unique_ptr<Component> (*clone)(const Component&) = nullptr;
};

namespace Detail {
// Without such a constant the name finds the member function Component::ExecutionOrder, which is
// no int value, so the concept is false and the order becomes 0. A constant declared in a base
// class is found too and so passes on to subclasses.
template <class T>
concept HasExecutionOrder = requires { { T::ExecutionOrder } -> std::convertible_to<int>; };

template <class T>
constexpr int ExecutionOrderOf() {
    if constexpr (HasExecutionOrder<T>) return T::ExecutionOrder;
    else return 0;
}

// Receives typeid(T).name(), whose format depends on the compiler.
std::string TypeName(const char* mangled);
} // namespace Detail

template <class T>
const ComponentType& ComponentTypeOf();

// Something attached to a scene object. Components are created with SceneObject::AddComponent.
class Component : public Object {
public:
    Component();
    Component(const Component& other);
    ~Component() override;

    SceneObject* GetSceneObject() const { return owner; }
    Transform* GetTransform() const;
    // A component reads by its scene object's name.
    const std::string& Name() const;
    const std::string& Tag() const;
    bool CompareTag(const std::string& tag) const;

    template <class T> T* GetComponent() const;
    template <class T> bool TryGetComponent(T*& out) const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponents() const;

    const ComponentType& Type() const { return *type; }
    int ExecutionOrder() const { return type->executionOrder; }
    uint64_t CreationSequence() const { return sequence; }
    bool IsAwake() const { return awakened; }

    // Creation and destruction hooks, run in execution order.
    virtual void Awake() {}
    virtual void OnDestroy() {}

protected:
    void DestroyNow() override;

private:
    friend class SceneObject;
    friend class Runtime;
    friend class Behaviour;
    // Null until assigned, and GetSceneObject returns it as it is.
    SceneObject* owner = nullptr;
    // Must be set before Type() or ExecutionOrder() is called, since both dereference it.
    const ComponentType* type = nullptr;
    uint64_t sequence = 0;
    bool awakened = false;
};

using RoutineId = uint64_t;

// A component with an enabled switch and the per-frame hooks.
class Behaviour : public Component {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& other);
    ~Behaviour() override;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const;

    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    // Only this hook and the next two are recorded in ComponentType::hooks; overriding another
    // callback leaves the mask unchanged.
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}

    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider*) {}
    virtual void OnTriggerExit(Collider*) {}

    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationQuit() {}

    // Step-wise routines run until they end, the component is destroyed or its object deactivated.
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();

    // Timed calls by name on scaled time; they end when the component is destroyed.
    void Invoke(const std::string& name, float delay, std::function<void()> call);
    void InvokeRepeating(const std::string& name, float delay, float rate, std::function<void()> call);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;
    bool IsInvoking() const;

private:
    friend class Runtime;
    friend class SceneObject;
    bool enabled = true;
    bool started = false;
    bool startQueued = false;
    bool running = false; // between OnEnable and OnDisable
    int listSlot[3] = {-1, -1, -1};
};

template <class T>
const ComponentType& ComponentTypeOf() {
    // Initialised once, on the first call for T, so later calls return the same address.
    static const ComponentType type = [] {
        ComponentType t;
        t.name = Detail::TypeName(typeid(T).name());
        t.executionOrder = Detail::ExecutionOrderOf<T>();
        if constexpr (std::is_base_of_v<Behaviour, T>) {
            // Without an override, &T::Update has the type of a Behaviour member; an override in T
            // or in a class between them changes that type. The hook must be accessible here and
            // not overloaded, or the expression does not compile.
            if (!std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>) t.hooks |= ComponentType::UpdateHook;
            if (!std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>)
                t.hooks |= ComponentType::FixedUpdateHook;
            if (!std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>)
                t.hooks |= ComponentType::LateUpdateHook;
        }
        if constexpr (std::is_copy_constructible_v<T>)
            t.clone = [](const Component& c) -> std::unique_ptr<Component> {
                // The cast is unchecked: the argument must really be a T, so pass a component only
                // to the clone function of its own type.
                return std::make_unique<T>(static_cast<const T&>(c));
            };
        return t;
    }();
    return type;
}

} // namespace Engine
