// The physics step: shapes and bodies synced to their transforms, the simulation, and the poses written back.
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldInternal.h"

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/physics/WheelRig.h"

namespace Engine {

using namespace BulletConvert;
using namespace PhysicsWorldDetail;

// ---- the step ------------------------------------------------------------------------------

void PhysicsWorld::SyncColliders() {
    for (size_t i = 0; i < colliders.size(); ++i) {
        Collider* c = colliders[i];
        // A queued collider already waits for Flush, so its pose is not compared here.
        if (c->queued) continue;
        SceneObject* object = c->GetSceneObject();
        // A new layer or a new place in the hierarchy can't be handled by moving the shape, so the
        // collider is invalidated and left for the next Flush.
        if (object->Layer() != c->layer || AncestryOf(object) != c->ancestry) {
            Invalidate(c);
            continue;
        }
        Transform* t = object->GetTransform();
        if (c->placement == Collider::Placement::Own) {
            const Matrix4x4& m = t->LocalToWorldMatrix();
            if (SameMatrix(m, c->pose)) continue;
            // Shapes are created for one particular scale. A changed scale therefore invalidates
            // the collider, while a plain move only needs the new pose below.
            if (!SameVector(AbsScale(t), c->shapeScale)) {
                Invalidate(c);
                continue;
            }
            c->pose = m;
            c->object->setWorldTransform(WorldPoseOf(c));
            dynamicsWorld->updateSingleAabb(c->object.get());
        } else if (c->placement == Collider::Placement::Compound) {
            Rigidbody* b = c->body;
            if (b->queued) continue;
            if (!SameVector(AbsScale(t), c->shapeScale)) {
                Invalidate(c);
                continue;
            }
            SceneObject* bodyObject = b->GetSceneObject();
            // On the body's own object the pose only changes with the scale, handled above.
            if (object == bodyObject) continue;
            // The pose is compared relative to the body, so a collider riding along with its
            // moving body counts as unchanged and the compound is left alone.
            Vector3 position;
            Quaternion rotation;
            PoseInBody(c, bodyObject, position, rotation);
            if (SameVector(position, c->childPosition) && SameRotation(rotation, c->childRotation)) continue;
            c->childPosition = position;
            c->childRotation = rotation;
            btCompoundShape& compound = *b->compound;
            // The child index is looked up by shape pointer on each change, because the collider
            // stores no index.
            for (int k = 0; k < compound.getNumChildShapes(); ++k)
                if (compound.getChildShape(k) == c->shape.get()) {
                    // Child poses are relative to the centre of mass, which is the origin of the
                    // Bullet body. A child at (0, 1, 0) with the centre at (0, 0.25, 0) is placed
                    // at (0, 0.75, 0).
                    compound.updateChildTransform(
                        k, btTransform(ToBt(rotation), ToBt(position - b->CurrentCenterOfMass())), true);
                    break;
                }
            // A sleeping body would not react to its changed shape, for instance when a supporting
            // child moved away.
            b->body->activate(true);
        }
    }
}

// Carries transform poses into Bullet. With step false it only syncs poses: pending moves, damping
// and stored angular acceleration wait for the next real step.
void PhysicsWorld::SyncBodies(bool step, float dt) {
    for (auto* b : bodies) {
        btRigidBody& body = *b->body;
        Transform* t = b->GetTransform();
        Vector3 position = t->Position();
        Quaternion rotation = t->Rotation();
        Vector3 com = b->CurrentCenterOfMass();
        if (b->isKinematic) {
            if (step) {
                if (b->hasMovePosition) position = b->movePosition;
                if (b->hasMoveRotation) rotation = b->moveRotation;
                // WriteBack reads this flag. Without a requested move the transform is itself the
                // source of the pose and needs no write.
                b->writeMove = b->hasMovePosition || b->hasMoveRotation;
                b->hasMovePosition = b->hasMoveRotation = false;
            }
            // Bullet takes the kinematic velocity from the move between steps.
            body.setWorldTransform(ToBt(position + rotation * com, rotation));
            if (!step) dynamicsWorld->updateSingleAabb(&body);
            b->stepStartVelocity = FromBt(body.getLinearVelocity());
            continue;
        }
        // The transform is compared with the pose the world last wrote, not with the Bullet pose.
        // An interpolated pose from OnInputUpdate therefore doesn't count as a teleport, while a
        // change made by other code does.
        bool teleport = !SameVector(position, b->writtenPosition) || !SameRotation(rotation, b->writtenRotation);
        if (step && (b->hasMovePosition || b->hasMoveRotation)) {
            if (b->hasMovePosition) position = b->movePosition;
            if (b->hasMoveRotation) rotation = b->moveRotation;
            b->hasMovePosition = b->hasMoveRotation = false;
            teleport = true;
            t->SetPositionAndRotation(position, rotation);
            // The pose is read back because going through parent transforms can round it, and the
            // next comparison is made against what the transform returns.
            position = t->Position();
            rotation = t->Rotation();
        }
        if (teleport) {
            body.setWorldTransform(ToBt(position + rotation * com, rotation));
            body.setInterpolationWorldTransform(body.getWorldTransform());
            body.activate(true);
            dynamicsWorld->updateSingleAabb(&body);
            // Both interpolation ends move along, otherwise OnInputUpdate would slide the body
            // from the old place to the new one.
            b->writtenPosition = b->previousPosition = b->currentPosition = position;
            b->writtenRotation = b->previousRotation = b->currentRotation = rotation;
        }
        if (!step) continue;
        // The cached values start at -1, so the first step sets the damping; later steps skip the
        // pow calls until dt or a drag changes.
        if (dt != b->dampingStep || b->drag != b->dampingDrag || b->angularDrag != b->dampingAngularDrag) {
            // Velocity loses drag * dt of itself each step; Bullet damps by (1 - d)^dt.
            auto damping = [dt](float drag) {
                // With drag 2 and dt 0.02, keep is 0.96 and the result is 1 - 0.96^50, about 0.87;
                // Bullet then raises 0.13 to the power 0.02 and gets 0.96 back. Once drag * dt
                // reaches 1, keep is 0 and the velocity is gone in one step.
                float keep = 1.f - Mathf::Min(1.f, Mathf::Max(0.f, drag) * dt);
                return dt > 0.f ? 1.f - std::pow(keep, 1.f / dt) : 0.f;
            };
            body.setDamping(damping(b->drag), damping(b->angularDrag));
            b->dampingStep = dt;
            b->dampingDrag = b->drag;
            b->dampingAngularDrag = b->angularDrag;
        }
        if (b->angularAcceleration.SqrMagnitude() > 0.f) {
            // The angular factor is applied by hand because setting a velocity bypasses it.
            // Clearing the sum afterwards limits the acceleration to one step.
            body.setAngularVelocity(body.getAngularVelocity() + ToBt(b->angularAcceleration * dt) * body.getAngularFactor());
            b->angularAcceleration = Vector3::Zero();
        }
        b->stepStartVelocity = FromBt(body.getLinearVelocity());
        b->activeBeforeStep = body.isActive();
        // The old end pose becomes the start of the next blend; WriteBack fills in the new end
        // after the simulation.
        b->previousPosition = b->currentPosition;
        b->previousRotation = b->currentRotation;
    }
}

void PhysicsWorld::WriteBack() {
    for (auto* b : bodies) {
        Transform* t = b->GetTransform();
        if (b->isKinematic) {
            // The flag is used up here, so each requested move is written once.
            if (!b->writeMove) continue;
            b->writeMove = false;
            const btTransform& pose = b->body->getWorldTransform();
            Quaternion rotation = RotationOf(pose);
            t->SetPositionAndRotation(FromBt(pose.getOrigin()) - rotation * b->CurrentCenterOfMass(), rotation);
            continue;
        }
        // A body that falls asleep during the step still has a final pose to write, so only bodies
        // asleep both before and after are skipped.
        if (!b->activeBeforeStep && !b->body->isActive()) continue;
        const btTransform& pose = b->body->getWorldTransform();
        Quaternion rotation = RotationOf(pose);
        // Undoes the offset added in SyncBodies. With an unrotated body, a centre of mass at (0,
        // 0.5, 0) and a Bullet origin at height 3, the transform goes to height 2.5.
        Vector3 position = FromBt(pose.getOrigin()) - rotation * b->CurrentCenterOfMass();
        t->SetPositionAndRotation(position, rotation);
        b->writtenPosition = b->currentPosition = t->Position();
        b->writtenRotation = b->currentRotation = t->Rotation();
    }
}

// The order matters: the second Flush handles what SyncColliders invalidated before SyncBodies
// reads centres of mass, and the third handles changes made by the hooks before wheels and
// simulation run.
void PhysicsWorld::OnFixedStep(float dt) {
    Flush();
    SyncColliders();
    Flush();
    SyncBodies(true, dt);
    ForEachHook([dt](IPhysicsStepHook& h) { h.OnBeforeSimulate(dt); });
    Flush();
    if (wheelsDirty) RegroupWheels();
    for (auto& rig : wheelRigs) rig->Step(dt);
    // Zero substeps makes Bullet advance by exactly dt in one step, with no time accumulator of
    // its own.
    dynamicsWorld->stepSimulation(dt, 0);
    WriteBack();
    // Queries between steps see the bodies where they now are.
    dynamicsWorld->updateAabbs();
    ForEachHook([dt](IPhysicsStepHook& h) { h.OnAfterSimulate(dt); });
    ProcessContacts();
}

void PhysicsWorld::SyncTransforms() {
    Flush();
    SyncColliders();
    Flush();
    SyncBodies(false, 0.f);
}

void PhysicsWorld::OnInputUpdate() {
    if (!Runtime::Exists()) return;
    const Runtime& runtime = Runtime::Current();
    // Time passed since the last fixed step, which is how far the shown pose lies beyond it.
    float ahead = static_cast<float>(runtime.time - runtime.fixedTime);
    float step = runtime.fixedDeltaTime;
    for (auto* b : bodies) {
        // A kinematic body takes its pose from the transform, so writing a blended pose there
        // would feed back into the simulation.
        if (b->interpolation == RigidbodyInterpolation::None || b->isKinematic) continue;
        if (!b->body->isActive() && !b->activeBeforeStep) continue;
        Vector3 position;
        Quaternion rotation;
        if (b->interpolation == RigidbodyInterpolation::Interpolate) {
            // With 0.01 s passed and a step of 0.02, alpha is 0.5 and the body is shown halfway
            // between its last two poses. Interpolation thus trails the simulation by up to one
            // step.
            float alpha = step > 0.f ? Mathf::Clamp01(ahead / step) : 1.f;
            position = Vector3::Lerp(b->previousPosition, b->currentPosition, alpha);
            rotation = Quaternion::Slerp(b->previousRotation, b->currentRotation, alpha);
        } else {
            Vector3 w = FromBt(b->body->getAngularVelocity());
            position = b->currentPosition + FromBt(b->body->getLinearVelocity()) * ahead;
            rotation = Quaternion::AngleAxis(w.Magnitude() * ahead * Mathf::Rad2Deg, w) * b->currentRotation;
        }
        Transform* t = b->GetTransform();
        t->SetPositionAndRotation(position, rotation);
        // Only the written pose is updated. The current pose must stay the simulated one, since it
        // is an end of the blend.
        b->writtenPosition = t->Position();
        b->writtenRotation = t->Rotation();
    }
}

} // namespace Engine
