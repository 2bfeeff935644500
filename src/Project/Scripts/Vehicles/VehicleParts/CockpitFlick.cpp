/*
 * Chains two local rotations through one tween variable owned by the caller, the second started by
 * the completion of the first.
 */
#include "Project/Scripts/Vehicles/VehicleParts/CockpitFlick.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/Tweens.h"

namespace NorvixGames::Vehicle {

void CockpitFlick::Play(Engine::Behaviour* part, Engine::Tween& tween, const Engine::Vector3& rest,
                        const Engine::Vector3& end) {
    if (tween.IsActive()) return;
    auto* transform = part->GetTransform();
    const Engine::Quaternion endPose = Engine::Quaternion::Euler(end);
    // The tween is bound to the part, so the callback never outlives it.
    tween = Engine::Tweens::LocalRotate(transform, Engine::Quaternion::Euler(rest), MoveDuration).SetTarget(part);
    // The second move is stored in the same `tween`, so IsActive turns new calls away during the
    // return as well. It is captured by reference and must outlive the callback.
    tween.OnComplete([part, &tween, transform, endPose] {
        tween = Engine::Tweens::LocalRotate(transform, endPose, MoveDuration).SetDelay(Pause).SetTarget(part);
    });
}

} // namespace NorvixGames::Vehicle
