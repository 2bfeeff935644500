#include "engine/physics/WheelRig.h"

#include <cmath>

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>
#include <btBulletDynamicsCommon.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/IWheelRigWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace Engine {

using namespace BulletConvert;

namespace {

// Share of a wheel's load that rolling costs when it is not braked.
constexpr float RollingResistance = 0.015f;
// Side forces act this share of the way from the body's centre height down to the ground, which
// keeps hard corners from rolling the body over.
constexpr float RollInfluence = 0.1f;

} // namespace

// Wheel rays see the layers the body collides with, never the body itself nor triggers.
class WheelRig::Raycaster : public btVehicleRaycaster {
public:
    explicit Raycaster(WheelRig& rig) : rig(rig) {}

    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
        Vector3 origin = FromBt(from);
        Vector3 ray = FromBt(to - from);
        float length = ray.Magnitude();
        if (length <= 0.f) return nullptr;
        RaycastHit hit;
        if (!rig.world.WheelRaycast(origin, ray / length, length, mask, rig.body, hit)) return nullptr;
        result.m_hitPointInWorld = ToBt(hit.point);
        result.m_hitNormalInWorld = ToBt(hit.normal);
        result.m_distFraction = hit.distance / length;
        return &rig;
    }

    int mask = 0;

private:
    WheelRig& rig;
};

// Bullet's vehicle with our tyre model in place of its friction.
class WheelRig::Vehicle final : public btRaycastVehicle {
public:
    Vehicle(WheelRig& rig, btRigidBody* chassis, btVehicleRaycaster* raycaster)
        : btRaycastVehicle(btVehicleTuning(), chassis, raycaster), rig(rig) {
        setCoordinateSystem(0, 1, 2);
    }
    void updateFriction(btScalar timeStep) override { rig.Friction(timeStep); }

private:
    WheelRig& rig;
};

WheelRig::WheelRig(IWheelRigWorld& world, Rigidbody& body, std::vector<WheelCollider*> members)
    : world(world), body(&body), wheels(std::move(members)), tyres(wheels.size()),
      raycaster(std::make_unique<Raycaster>(*this)) {
    vehicle = std::make_unique<Vehicle>(*this, body.BulletBody(), raycaster.get());
    btRaycastVehicle::btVehicleTuning tuning;
    for (auto* w : wheels) {
        w->rig = this;
        vehicle->addWheel(btVector3(0, 0, 0), btVector3(0, -1, 0), btVector3(-1, 0, 0), w->suspensionDistance,
                          w->radius, tuning, false);
    }
}

WheelRig::~WheelRig() { Detach(); }

void WheelRig::Detach() {
    for (auto* w : wheels) {
        if (w->rig != this) continue;
        w->rig = nullptr;
        w->ClearContact();
    }
    wheels.clear();
}

void WheelRig::Step(float dt) {
    btRigidBody* chassis = body->BulletBody();
    if (wheels.empty() || !body->inDynamicsWorld || body->isKinematic || chassis->getInvMass() <= 0.f) {
        for (auto* w : wheels) w->ClearContact();
        return;
    }
    if (!chassis->isActive()) {
        // A resting car stays asleep until a wheel drives it.
        bool driving = false;
        for (auto* w : wheels) driving = driving || w->motorTorque != 0.f;
        if (!driving) return;
        chassis->activate(true);
    }
    Sync();
    vehicle->updateVehicle(dt);
    ReadBack(dt);
}

// Wheel mounts follow the wheel objects, so moving a wheel object (ride height, track width)
// moves the wheel.
void WheelRig::Sync() {
    btRigidBody& chassis = *body->BulletBody();
    raycaster->mask = static_cast<int>(world.WheelCollisionMask(body->GetSceneObject()->Layer()));
    const Transform* bodyTransform = body->GetTransform();
    Vector3 bodyPosition = bodyTransform->Position();
    Quaternion toBody = Quaternion::Inverse(bodyTransform->Rotation());
    Quaternion chassisRotation = RotationOf(chassis.getWorldTransform());
    Vector3 com = body->CurrentCenterOfMass();
    float mass = 1.f / chassis.getInvMass();
    for (size_t i = 0; i < wheels.size(); ++i) {
        const WheelCollider& w = *wheels[i];
        btWheelInfo& info = vehicle->m_wheelInfo[static_cast<int>(i)];
        const Transform* t = w.GetTransform();
        Quaternion local = (toBody * t->Rotation()).Normalized();
        info.m_chassisConnectionPointCS = ToBt(toBody * (t->Position() - bodyPosition) - com);
        info.m_wheelDirectionCS = ToBt(local * Vector3::Down());
        info.m_wheelAxleCS = ToBt(local * Vector3::Left());
        info.m_suspensionRestLength1 = w.suspensionDistance;
        info.m_maxSuspensionTravelCm = w.suspensionDistance * 100.f;
        info.m_wheelsRadius = w.radius;
        // Bullet's spring and damper work per unit of the body's mass.
        info.m_suspensionStiffness = w.spring / mass;
        info.m_wheelsDampingCompression = info.m_wheelsDampingRelaxation = w.damper / mass;
        info.m_maxSuspensionForce = BT_LARGE_FLOAT;
        info.m_engineForce = 0.f;
        info.m_brake = 0.f;
        info.m_steering = 0.f;
        tyres[i].forward = chassisRotation * local * Quaternion::AngleAxis(w.steerAngle, Vector3::Up()) *
                           Vector3::Forward();
    }
}

// Each tyre in contact takes its share of stopping the body's sideways slide at its contact, and
// passes its drive force and up to its brake force along the ground; when the two together need
// more grip than the load gives (an ellipse of the forward and sideways grip), both are scaled
// down and the tyre slides.
void WheelRig::Friction(float dt) {
    btRigidBody& chassis = *body->BulletBody();
    int grounded = 0;
    for (int i = 0; i < vehicle->getNumWheels(); ++i) grounded += vehicle->m_wheelInfo[i].m_raycastInfo.m_isInContact;
    if (grounded == 0) return;
    const float share = 1.f / static_cast<float>(grounded);
    btVector3 com = chassis.getCenterOfMassPosition();
    btVector3 bodyUp = chassis.getWorldTransform().getBasis().getColumn(1);
    btVector3 gravityStep = chassis.getGravity() * dt;

    struct Impulse {
        btVector3 forward, side, point, sidePoint;
        float along = 0.f, across = 0.f;
        bool active = false;
    };
    Impulse impulses[16];
    std::vector<Impulse> many;
    Impulse* out = impulses;
    if (wheels.size() > 16) {
        many.resize(wheels.size());
        out = many.data();
    }

    for (size_t i = 0; i < wheels.size(); ++i) {
        TyreState& tyre = tyres[i];
        tyre.groundSpeed = 0.f;
        tyre.locked = false;
        out[i].active = false;
        const btWheelInfo& info = vehicle->m_wheelInfo[static_cast<int>(i)];
        if (!info.m_raycastInfo.m_isInContact) continue;
        const WheelCollider& w = *wheels[i];
        btVector3 up = info.m_raycastInfo.m_contactNormalWS;
        btVector3 forward = ToBt(tyre.forward);
        forward -= up * forward.dot(up);
        if (forward.fuzzyZero()) continue;
        forward.normalize();
        btVector3 side = up.cross(forward);
        btVector3 point = info.m_raycastInfo.m_contactPointWS;
        btVector3 rel = point - com;
        btVector3 velocity = chassis.getVelocityInLocalPoint(rel);
        float alongSpeed = velocity.dot(forward);
        tyre.groundSpeed = alongSpeed;
        // Aim at the velocity after this step's gravity, so that a braked car stands on a slope.
        btVector3 ahead = velocity + gravityStep;

        float load = Mathf::Max(0.f, info.m_wheelsSuspensionForce);
        float gripAlong = w.forwardFriction * load * dt;
        float gripAcross = w.sidewaysFriction * load * dt;

        float across = -ahead.dot(side) / chassis.computeImpulseDenominator(point, side) * share;
        float drive = w.motorTorque / w.radius * dt;
        float brakeLimit = (w.brakeTorque / w.radius + RollingResistance * load) * dt;
        float stop = -ahead.dot(forward) / chassis.computeImpulseDenominator(point, forward) * share;
        float along = drive + Mathf::Clamp(stop, -brakeLimit, brakeLimit);

        float a = gripAlong > 0.f ? along / gripAlong : 0.f;
        float b = gripAcross > 0.f ? across / gripAcross : 0.f;
        if (gripAlong <= 0.f) along = 0.f;
        if (gripAcross <= 0.f) across = 0.f;
        float demand = a * a + b * b;
        if (demand > 1.f) {
            float scale = 1.f / std::sqrt(demand);
            along *= scale;
            across *= scale;
            tyre.locked = w.brakeTorque / w.radius * dt > gripAlong && drive == 0.f;
        }
        Impulse& impulse = out[i];
        impulse.active = true;
        impulse.forward = forward;
        impulse.side = side;
        impulse.point = rel;
        impulse.sidePoint = rel - bodyUp * (rel.dot(bodyUp) * (1.f - RollInfluence));
        impulse.along = along;
        impulse.across = across;
    }
    // Every tyre works from the velocity before any of them pushed.
    for (size_t i = 0; i < wheels.size(); ++i) {
        const Impulse& impulse = out[i];
        if (!impulse.active) continue;
        if (impulse.along != 0.f) chassis.applyImpulse(impulse.forward * impulse.along, impulse.point);
        if (impulse.across != 0.f) chassis.applyImpulse(impulse.side * impulse.across, impulse.sidePoint);
    }
}

void WheelRig::ReadBack(float dt) {
    constexpr float RpmPerRadian = 60.f / (2.f * Mathf::PI);
    for (size_t i = 0; i < wheels.size(); ++i) {
        WheelCollider& w = *wheels[i];
        const btWheelInfo& info = vehicle->m_wheelInfo[static_cast<int>(i)];
        w.grounded = info.m_raycastInfo.m_isInContact;
        w.suspensionLength = info.m_raycastInfo.m_suspensionLength;
        w.suspensionForce = w.grounded ? Mathf::Max(0.f, info.m_wheelsSuspensionForce) : 0.f;
        float spin; // radians per second
        if (w.grounded) spin = tyres[i].locked ? 0.f : tyres[i].groundSpeed / w.radius;
        else spin = w.brakeTorque > 0.f ? 0.f : w.rpm / RpmPerRadian * 0.99f;
        w.rpm = spin * RpmPerRadian;
        w.spinAngle = Mathf::Repeat(w.spinAngle + spin * dt * Mathf::Rad2Deg, 360.f);
    }
}

} // namespace Engine
