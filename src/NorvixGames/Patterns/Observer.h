#pragma once
#include <functional>
#include <utility>

#include "engine/core/Event.h"
#include "engine/core/Json.h"

namespace NorvixGames::Patterns {

// A value that tells its listeners, in subscription order, whenever it changes. Only the value is
// stored; listeners belong to the instance they subscribed to.
template <class T>
class Observer {
public:
    using Callback = std::function<void(const T&)>;
    using Token = typename Engine::Event<const T&>::Token;

    Observer() = default;
    explicit Observer(T initial) { SetValue(std::move(initial)); }

    const T& Value() const { return value; }
    void SetValue(T newValue) { Set(std::move(newValue)); }

    void Set(T newValue) {
        if (value == newValue) return;
        value = std::move(newValue);
        if (OnChanged.IsEmpty()) return;
        // A copy, so every listener hears this value even if one of them sets another.
        T notified = value;
        OnChanged.Raise(notified);
    }

    // An empty callback is ignored and gets token 0.
    Token AddListener(Callback callback) { return callback ? OnChanged.Add(std::move(callback)) : Token{}; }
    void RemoveListener(Token token) {
        if (token) OnChanged.Remove(token);
    }
    template <class C, class M>
    void AddListener(C* object, M method) { OnChanged.Add(object, method); }
    template <class C, class M>
    void RemoveListener(C* object, M method) { OnChanged.Remove(object, method); }

    operator const T&() const { return value; }

    Engine::Event<const T&> OnChanged;

private:
    T value{};
    ENGINE_FIELDS(value)
};

} // namespace NorvixGames::Patterns
