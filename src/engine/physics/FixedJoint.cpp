#include "engine/physics/FixedJoint.h"

#include <btBulletDynamicsCommon.h>

namespace Engine {

std::unique_ptr<btTypedConstraint> FixedJoint::CreateConstraint(btRigidBody& a, btRigidBody& b,
                                                                const btTransform& frameA, const btTransform& frameB) {
    auto joint = std::make_unique<btFixedConstraint>(a, b, frameA, frameB);
    // Bullet's default correction lets a spinning pair drift apart by centimetres.
    for (int axis = 0; axis < 6; ++axis) joint->setParam(BT_CONSTRAINT_STOP_ERP, 0.8f, axis);
    return joint;
}

} // namespace Engine
