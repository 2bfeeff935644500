/*
 * Hitches a trailer by connecting its joint to the towing body, then makes its own body
 * non-kinematic so physics moves it.
 */
#include "Project/Scripts/Vehicles/PlayerTrailerController.h"

#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"

namespace Project {

void PlayerTrailerController::AttachTo(Engine::Rigidbody* body, Engine::Transform*) {
    auto* joint = Joint.Get();
    if (!joint) return;
    joint->SetConnectedBody(body);
    if (auto* own = Rigidbody.Get()) own->SetIsKinematic(false);
}

} // namespace Project
