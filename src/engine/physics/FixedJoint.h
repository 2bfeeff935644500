#pragma once
#include "engine/physics/Joint.h"

namespace Engine {

// Holds the joint's body in its rest pose relative to the connected body (or the world).
class FixedJoint : public Joint {
protected:
    std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                        const btTransform& frameB) override;
};

} // namespace Engine
