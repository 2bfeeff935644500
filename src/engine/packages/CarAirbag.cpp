/*
 * Compares the impact speed of each collision with a threshold and activates the bags; the
 * deployed flag makes later collisions do nothing until ResetAirbags clears it.
 */
#include "engine/packages/CarAirbag.h"

#include "engine/physics/Collision.h"

namespace Engine {

void CarAirbag::Deploy() {
    deployed = true;
    for (auto& bag : airbags)
        if (bag) bag->SetActive(true);
}

void CarAirbag::ResetAirbags() {
    deployed = false;
    for (auto& bag : airbags)
        if (bag) bag->SetActive(false);
}

void CarAirbag::OnCollisionEnter(const Collision& collision) {
    if (!deployed && collision.relativeVelocity.Magnitude() >= DeploySpeed) Deploy();
}

} // namespace Engine
