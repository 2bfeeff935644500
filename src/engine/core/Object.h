#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

namespace Engine {

class Object;

// Shared by an object and every Ref to it; cleared when the object is destroyed.
struct ObjectHandle {
    Object* target = nullptr;
};

// Base of everything the engine owns: scene objects, components, assets.
class Object {
public:
    Object();
    explicit Object(std::string name);
    // A copy is a new object with the same name (templates are instantiated by copying).
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const std::string& Name() const { return name; }
    virtual void SetName(std::string value) { name = std::move(value); }
    uint64_t InstanceId() const { return instanceId; }

    // Destroyed objects read as gone; an object marked for destruction lives to the end of the frame.
    bool IsDestroyed() const { return destroyed; }
    bool IsPendingDestroy() const { return pendingDestroy; }

    // Deferred to the end of the frame (or after `delay` seconds of scaled time).
    static void Destroy(Object* object, float delay = 0.f);
    static void DestroyImmediate(Object* object);

    const std::shared_ptr<ObjectHandle>& Handle() const { return handle; }

protected:
    friend class Runtime;
    friend class SceneObject;
    friend class Component;
    // Runs the object's destruction hooks, then marks it destroyed and frees what it owns.
    virtual void DestroyNow();
    void MarkDestroyed();

    bool pendingDestroy = false;

private:
    std::string name;
    uint64_t instanceId;
    bool destroyed = false;
    std::shared_ptr<ObjectHandle> handle;
};

namespace Detail {
// While a tree is being copied, every Ref copied is recorded so it can be pointed at the copies.
struct CloneContext;
inline CloneContext* activeClone = nullptr;
void RecordRefForClone(std::shared_ptr<ObjectHandle>* ref);
void ForgetRefForClone(std::shared_ptr<ObjectHandle>* ref);
} // namespace Detail

// A weak handle to an engine object: reads as empty once the object is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : handle(object ? static_cast<const Object*>(object)->Handle() : nullptr) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : handle(other.RawHandle()) {}
    Ref(const Ref& other) : handle(other.handle) {
        if (Detail::activeClone && handle) Detail::RecordRefForClone(&handle);
    }
    ~Ref() {
        if (Detail::activeClone && handle) Detail::ForgetRefForClone(&handle);
    }
    Ref(Ref&& other) noexcept = default;
    Ref& operator=(const Ref& other) = default;
    Ref& operator=(Ref&& other) noexcept = default;
    Ref& operator=(T* object) { return *this = Ref(object); }

    T* Get() const { return handle && handle->target ? static_cast<T*>(handle->target) : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    operator T*() const { return Get(); }

    void Reset() { handle.reset(); }
    const std::shared_ptr<ObjectHandle>& RawHandle() const { return handle; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    // A template, so that a plain pointer matches it exactly and no conversion competes.
    template <class U>
        requires std::is_convertible_v<U*, const T*>
    friend bool operator==(const Ref& a, U* b) { return a.Get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    std::shared_ptr<ObjectHandle> handle;
};

template <class T, class U>
T* Cast(U* object) { return dynamic_cast<T*>(object); }

} // namespace Engine
