#pragma once
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

// Identity of a handler: an object plus a member function, or a token handed out on add.
struct HandlerId {
    const void* object = nullptr;
    std::array<unsigned char, 16> method{};
    uint64_t token = 0;

    template <class C, class M>
    static HandlerId Of(const C* object, M method) {
        static_assert(sizeof(M) <= 16, "member pointer too large");
        HandlerId id;
        id.object = object;
        std::memcpy(id.method.data(), &method, sizeof(M));
        return id;
    }
    friend bool operator==(const HandlerId&, const HandlerId&) = default;
};

// Multicast callback. Like a delegate: the same handler may be added twice and is then called
// twice; Remove takes away the last entry with that identity. Raising works on a snapshot, so
// handlers may add and remove handlers while it runs. Copying an event gives an empty one:
// listeners belong to the instance they subscribed to.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Token = uint64_t;

    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    Token Add(Handler handler) {
        HandlerId id;
        id.token = NextToken();
        Append(id, std::move(handler));
        return id.token;
    }

    // An engine object is held by its weak handle: once it is gone its entry is skipped and dropped.
    template <class C, class M>
    void Add(C* object, M method) {
        std::shared_ptr<ObjectHandle> life;
        if constexpr (std::is_base_of_v<Object, C>) {
            if (object) life = static_cast<const Object*>(object)->Handle();
        } else if constexpr (std::is_polymorphic_v<C>) {
            // An interface of an engine object (a component seen through its interface).
            if (auto* o = dynamic_cast<const Object*>(object)) life = o->Handle();
        }
        Append(HandlerId::Of(object, method),
               [object, method](Args... args) { std::invoke(method, object, args...); }, std::move(life));
    }

    void Remove(Token token) {
        HandlerId id;
        id.token = token;
        RemoveId(id);
    }

    template <class C, class M>
    void Remove(C* object, M method) { RemoveId(HandlerId::Of(object, method)); }

    template <class C, class M>
    bool Contains(C* object, M method) const {
        DropGone();
        auto id = HandlerId::Of(object, method);
        if (!listeners) return false;
        for (auto& l : *listeners)
            if (l.id == id) return true;
        return false;
    }

    void Raise(Args... args) const {
        DropGone();
        if (!listeners || listeners->empty()) return;
        auto snapshot = listeners;
        for (auto& l : *snapshot)
            if (!l.Gone()) l.handler(args...);
    }
    void operator()(Args... args) const { Raise(args...); }

    void Clear() { listeners.reset(); }
    size_t Count() const {
        DropGone();
        return listeners ? listeners->size() : 0;
    }
    bool IsEmpty() const { return Count() == 0; }

private:
    struct Listener {
        HandlerId id;
        Handler handler;
        // Set for a member handler of an engine object; empty target means the object is gone.
        std::shared_ptr<ObjectHandle> life;
        bool Gone() const { return life && !life->target; }
    };
    using List = std::vector<Listener>;

    static Token NextToken() {
        static Token next = 0;
        return ++next;
    }

    // Copy on write: a raise in progress keeps the list it started with.
    void Append(const HandlerId& id, Handler handler, std::shared_ptr<ObjectHandle> life = nullptr) {
        DropGone();
        auto copy = listeners ? std::make_shared<List>(*listeners) : std::make_shared<List>();
        copy->push_back({id, std::move(handler), std::move(life)});
        listeners = std::move(copy);
    }

    // Entries of gone objects go before any identity is compared: a new object may reuse the address.
    void DropGone() const {
        if (!listeners) return;
        bool any = false;
        for (auto& l : *listeners) any = any || l.Gone();
        if (!any) return;
        auto copy = std::make_shared<List>();
        for (auto& l : *listeners)
            if (!l.Gone()) copy->push_back(l);
        listeners = std::move(copy);
    }

    void RemoveId(const HandlerId& id) {
        DropGone();
        if (!listeners) return;
        for (size_t i = listeners->size(); i-- > 0;) {
            if ((*listeners)[i].id == id) {
                auto copy = std::make_shared<List>(*listeners);
                copy->erase(copy->begin() + static_cast<std::ptrdiff_t>(i));
                listeners = std::move(copy);
                return;
            }
        }
    }

    mutable std::shared_ptr<const List> listeners;
};

// An editor-bindable notice on a component: persistent entries bound in scene data to a target
// object (skipped once the target is gone, and carried along when the owner is copied), plus
// listeners added at run time.
template <class... Args>
class NoticeList {
public:
    using Token = typename Event<Args...>::Token;

    template <class C, class M>
    void AddPersistentListener(C* target, M method) {
        persistent.push_back({Ref<Object>(target), [method](Object* o, Args... args) {
                                  std::invoke(method, static_cast<C*>(o), args...);
                              }});
    }
    // A persistent entry with its own call, e.g. a method with a fixed argument.
    template <class C>
    void AddPersistentListener(C* target, std::function<void(C*)> call) {
        persistent.push_back({Ref<Object>(target), [call](Object* o, Args...) { call(static_cast<C*>(o)); }});
    }

    Token AddListener(std::function<void(Args...)> fn) { return runtime.Add(std::move(fn)); }
    template <class C, class M>
    void AddListener(C* object, M method) { runtime.Add(object, method); }
    void RemoveListener(Token token) { runtime.Remove(token); }
    template <class C, class M>
    void RemoveListener(C* object, M method) { runtime.Remove(object, method); }
    void RemoveAllListeners() { runtime.Clear(); }

    size_t PersistentCount() const { return persistent.size(); }
    size_t ListenerCount() const { return runtime.Count(); }

    void Invoke(Args... args) const {
        auto entries = persistent;
        for (auto& e : entries)
            if (auto* target = e.target.Get()) e.call(target, args...);
        runtime.Raise(args...);
    }

private:
    struct Entry {
        Ref<Object> target;
        std::function<void(Object*, Args...)> call;
    };
    std::vector<Entry> persistent;
    Event<Args...> runtime;
};

} // namespace Engine
