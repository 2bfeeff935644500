// Step hooks (joints, vehicle controllers) and the rigs that run the wheels.
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldInternal.h"

#include "engine/physics/WheelCollider.h"
#include "engine/physics/WheelRig.h"

namespace Engine {

using namespace BulletConvert;
using namespace PhysicsWorldDetail;

// ---- step hooks and wheels -----------------------------------------------------------------

void PhysicsWorld::AddStepHook(IPhysicsStepHook* hook) {
    // A null hook or a repeated one is ignored, so a hook is called once per pass. ForEachHook
    // reads the list size on each turn, so a hook added from inside a pass still runs in that
    // pass.
    if (!hook || std::find(stepHooks.begin(), stepHooks.end(), hook) != stepHooks.end()) return;
    stepHooks.push_back(hook);
}

void PhysicsWorld::RemoveStepHook(IPhysicsStepHook* hook) {
    auto it = std::find(stepHooks.begin(), stepHooks.end(), hook);
    if (it == stepHooks.end()) return;
    // ForEachHook walks the list by index, so erasing during a pass would shift a later hook into
    // a slot already visited and skip it. The entry is blanked instead, and the outermost pass
    // erases the gaps when it ends.
    if (hookDepth > 0) {
        *it = nullptr;
        hooksHaveGaps = true;
    } else {
        stepHooks.erase(it);
    }
}

void PhysicsWorld::Register(WheelCollider* w) {
    w->world = this;
    wheels.push_back(w);
    // Grouping is put off: RegroupWheels rebuilds the rigs from this list and clears the flag.
    wheelsDirty = true;
}

void PhysicsWorld::Unregister(WheelCollider* w) {
    if (w->world != this) return;
    std::erase(wheels, w);
    if (w->rig) {
        // A rig is built for a fixed set of wheels, so losing one drops the whole rig. The slot is
        // only emptied here and erased after the loop, which keeps the iteration valid.
        for (auto& rig : wheelRigs)
            if (rig.get() == w->rig) {
                rig->Detach();
                rig.reset();
            }
        std::erase(wheelRigs, nullptr);
    }
    w->world = nullptr;
    w->rig = nullptr;
    w->ClearContact();
    wheelsDirty = true;
}

bool PhysicsWorld::WheelRaycast(const Vector3& origin, const Vector3& direction, float length, int layerMask,
                                const Rigidbody* ignore, RaycastHit& hit) {
    return Raycast(origin, direction, length, layerMask, QueryTriggerInteraction::Ignore, &hit, ignore, nullptr);
}

// Every wheel joins the rig of the nearest enabled body above it, in the order the wheels came.
void PhysicsWorld::RegroupWheels() {
    wheelsDirty = false;
    for (auto& rig : wheelRigs) rig->Detach();
    wheelRigs.clear();
    // A vector rather than a map keeps the groups in the order their first wheel came: wheels a1,
    // b1, a2 on bodies A and B give A with a1 and a2, then B with b1.
    std::vector<std::pair<Rigidbody*, std::vector<WheelCollider*>>> groups;
    for (auto* w : wheels) {
        w->rig = nullptr;
        Rigidbody* b = FindBody(w->GetSceneObject());
        // A wheel without a simulated body gets no rig, so its old contact is cleared here rather
        // than left standing.
        if (!b || !b->inDynamicsWorld) {
            w->ClearContact();
            continue;
        }
        auto it = std::find_if(groups.begin(), groups.end(), [b](const auto& g) { return g.first == b; });
        if (it == groups.end()) groups.push_back({b, {w}});
        else it->second.push_back(w);
    }
    IWheelRigWorld& self = *this;
    for (auto& [body, members] : groups) wheelRigs.push_back(std::make_unique<WheelRig>(self, *body, std::move(members)));
}

} // namespace Engine
