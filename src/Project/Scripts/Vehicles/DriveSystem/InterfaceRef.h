#pragma once
#include <memory>

#include "engine/core/Object.h"

namespace NorvixGames::Vehicle::DriveSystem {

// A reference to an interface held by an engine object: reads as none once that object is
// destroyed, like Engine::Ref. An implementer that is no engine object reads as set for as
// long as the reference holds it.
template <class I>
class InterfaceRef {
public:
    InterfaceRef() = default;
    InterfaceRef(std::nullptr_t) {}
    InterfaceRef(I* target) : raw(target) {
        if (auto* object = dynamic_cast<const Engine::Object*>(target)) handle = object->Handle();
    }

    // The target while it is present, else none.
    I* Get() const {
        if (!raw) return nullptr;
        if (handle && !handle->target) return nullptr;
        return raw;
    }
    I* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    // Identity of the reference itself, destroyed or not (a new object at a freed address
    // is another target).
    bool Refers(I* target) const { return InterfaceRef(target).SameAs(*this); }
    bool IsSet() const { return raw != nullptr; }

private:
    bool SameAs(const InterfaceRef& other) const {
        if (handle || other.handle) return handle == other.handle;
        return raw == other.raw;
    }

    I* raw = nullptr;
    std::shared_ptr<Engine::ObjectHandle> handle;
};

} // namespace NorvixGames::Vehicle::DriveSystem
