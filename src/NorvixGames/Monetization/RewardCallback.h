#pragma once
#include <functional>
#include <string>
#include <type_traits>

#include "engine/core/Object.h"

namespace NorvixGames::Monetization {

// Runs when a rewarded ad grants its reward, with the reward's type and amount. A callback made
// with an owner holds the owner's weak handle: once the owner is destroyed it expires and does
// nothing, so a reward never reaches a torn-down screen.
class RewardCallback {
public:
    using Function = std::function<void(const std::string& type, double amount)>;

    RewardCallback() = default;
    RewardCallback(std::nullptr_t) {}
    template <class F>
        requires std::is_invocable_v<F&, const std::string&, double> && (!std::is_same_v<std::decay_t<F>, RewardCallback>)
    RewardCallback(F&& f) : function(std::forward<F>(f)) {}
    RewardCallback(const Engine::Object* owner, Function function);

    // Runs the function unless it is empty or its owner is gone.
    void operator()(const std::string& type, double amount) const;

    bool HasOwner() const { return hasOwner; }
    // An empty callback, or one whose owner was destroyed.
    bool IsExpired() const;
    // The owner is gone or, for a component, no longer active in the scene: a show still
    // waiting for its ad is dropped then instead of appearing later. Never for no owner.
    bool IsOwnerAway() const;
    explicit operator bool() const { return !IsExpired(); }

private:
    Function function;
    Engine::Ref<Engine::Object> owner;
    bool hasOwner = false;
};

} // namespace NorvixGames::Monetization
