/*
 * Decides from the stored function and the owner's handle whether a reward may still be delivered.
 */
#include "NorvixGames/Monetization/RewardCallback.h"

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace NorvixGames::Monetization {

// hasOwner records that an owner was given, because an empty handle alone cannot tell a destroyed
// owner from none.
RewardCallback::RewardCallback(const Engine::Object* o, Function f)
    : function(std::move(f)), owner(const_cast<Engine::Object*>(o)), hasOwner(o != nullptr) {}

bool RewardCallback::IsExpired() const { return !function || (hasOwner && !owner); }

bool RewardCallback::IsOwnerAway() const {
    if (!hasOwner) return false;
    if (!owner) return true;
    if (auto* component = dynamic_cast<Engine::Component*>(owner.Get())) {
        auto* object = component->GetSceneObject();
        return !object || !object->ActiveInHierarchy();
    }
    // An owner that is not a component has no active state, so being alive is enough.
    return false;
}

void RewardCallback::operator()(const std::string& type, double amount) const {
    if (!IsExpired()) function(type, amount);
}

} // namespace NorvixGames::Monetization
