/*
 * Seats a figure of boxes in a kit car and wires it to the limb rig and the driver controller.
 * Joint positions are constants in the car's space, which Point and Limb turn into world positions
 * through the car's transform, so the car may stand and face anywhere. Limb builds the bones of
 * one arm or leg and hands them to the rig with a target. Add builds the four limbs first, because
 * the hand posers attach to the ends those calls leave in the rig, and finishes with the cockpit
 * points the controller receives for hands and feet.
 */
#include "content/Vehicles/DriverAvatar.h"

#include "Project/Scripts/Vehicles/VehicleDriverController.h"
#include "content/Scenes/SceneKit.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/packages/BipedIK.h"

namespace Content {

namespace {

using namespace Engine;
using Effector = BipedIK::Effector;

const Color Sleeve{0.16f, 0.22f, 0.36f, 1.f};
const Color Skin{0.86f, 0.67f, 0.52f, 1.f};
const Color Trousers{0.20f, 0.20f, 0.22f, 1.f};
const Color Shoe{0.06f, 0.06f, 0.06f, 1.f};

// Where the kit car's cockpit puts things, in the car's space: the seat under the interior
// camera, the wheel ahead of it and the pedals below the wheel.
const Vector3 LeftShoulder{-0.6f, 1.02f, -0.45f};
const Vector3 RightShoulder{-0.2f, 1.02f, -0.45f};
const Vector3 LeftHip{-0.5f, 0.78f, -0.3f};
const Vector3 RightHip{-0.3f, 0.78f, -0.3f};
// The grips lie level with Horn, 0.17 to either side of it: -0.4 - 0.17 = -0.57 and -0.4 + 0.17 =
// -0.23.
const Vector3 LeftGrip{-0.57f, 1.f, 0.33f};
const Vector3 RightGrip{-0.23f, 1.f, 0.33f};
// About 0.82 from LeftShoulder, within reach of the left arm, whose two bones are about 0.40 and
// 0.47 long. Moving it much farther away would leave the hand short of the rim.
const Vector3 SteeringGrip{-0.4f, 1.17f, 0.33f};
const Vector3 Horn{-0.4f, 1.f, 0.33f};
const Vector3 LeftRest{-0.62f, 0.42f, 0.5f};

// Takes the position in the car's space whatever the parent is, so points under the wheel, the
// cockpit and the avatar can share the constants above. Once placed, the point moves with its
// parent.
Transform* Point(const char* name, SceneObject* parent, Vector3 carPosition, const Transform* car) {
    auto* t = SceneObject::Create(name, parent)->GetTransform();
    t->SetPosition(car->TransformPoint(carPosition));
    return t;
}

// A bone at `from` whose +Z points at `to`, carrying a box along its length.
Transform* Bone(const char* name, Transform* parent, Vector3 from, Vector3 to, float thickness, Color color) {
    auto* bone = SceneObject::Create(name, parent->GetSceneObject())->GetTransform();
    // Set in world space after parenting, since a lower bone hangs from an upper one that is
    // already turned.
    bone->SetPosition(from);
    // The two points must differ, as a zero vector gives no direction to look along.
    bone->SetRotation(Quaternion::LookRotation(to - from));
    const float length = Vector3::Distance(from, to);
    // The bone's origin is its joint, so the box is centred half a length ahead: an upper arm 0.40
    // long has its box centre at 0.20.
    SceneKit::Box("Shape", bone->GetSceneObject(), {0.f, 0.f, length * 0.5f}, {thickness, thickness, length}, color, false);
    return bone;
}

// One arm or leg: root, middle and end are shoulder, elbow and hand, or hip, knee and foot, in the
// car's space.
struct LimbSpec {
    Effector effector;
    const char* name;
    Vector3 root, middle, end;
    float thickness;
    Color color, endColor;
    Vector3 endSize;
    Vector3 bendHint;
};

// Chains upper bone, lower bone and end as parent and child, so that turning the upper bone
// carries the rest of the limb along.
void Limb(BipedIK& rig, SceneObject* avatar, const Transform* car, const LimbSpec& spec) {
    const Vector3 a = car->TransformPoint(spec.root), b = car->TransformPoint(spec.middle), c = car->TransformPoint(spec.end);
    const std::string name = spec.name;
    auto* upper = Bone((name + "Upper").c_str(), avatar->GetTransform(), a, b, spec.thickness, spec.color);
    auto* lower = Bone((name + "Lower").c_str(), upper, b, c, spec.thickness * 0.85f, spec.color);
    auto* end = SceneObject::Create(name + "End", lower->GetSceneObject())->GetTransform();
    end->SetPosition(c);
    // Shifted forward so that most of the box lies beyond the wrist or ankle: a foot 0.24 long is
    // centred at 0.072 and reaches from -0.048 to 0.192.
    SceneKit::Box("Shape", end->GetSceneObject(), {0.f, 0.f, spec.endSize.z * 0.3f}, spec.endSize, spec.endColor, false);
    auto& limb = rig.Limb(spec.effector);
    limb.upper = upper;
    limb.lower = lower;
    limb.end = end;
    // Starts where the limb already ends, so the built pose meets its target. It hangs from the
    // avatar and not from the limb, or it would move with the very hand or foot that reaches for
    // it.
    limb.target = Point((name + "Target").c_str(), avatar, spec.end, car);
    // Point gives the target a position but no rotation of its own, so only the position is to
    // count.
    limb.rotationWeight = 0.f;
    limb.bendHint = spec.bendHint;
}

// A square rim and a hub on the kit car's steering-wheel point, which the car turns.
void WheelRim(SceneObject* wheel) {
    // R has to match the distance of the grips and SteeringGrip from Horn, 0.17 each; with another
    // radius the hands would close beside the rim.
    constexpr float R = 0.17f, T = 0.03f;
    SceneKit::Box("RimTop", wheel, {0.f, R, 0.f}, {2.f * R, T, T}, Shoe, false);
    SceneKit::Box("RimBottom", wheel, {0.f, -R, 0.f}, {2.f * R, T, T}, Shoe, false);
    SceneKit::Box("RimLeft", wheel, {-R, 0.f, 0.f}, {T, 2.f * R, T}, Shoe, false);
    SceneKit::Box("RimRight", wheel, {R, 0.f, 0.f}, {T, 2.f * R, T}, Shoe, false);
    SceneKit::Box("Hub", wheel, {0.f, 0.f, 0.02f}, {0.09f, 0.09f, 0.04f}, Trousers, false);
}

} // namespace

void DriverAvatar::Add(SceneObject* car) {
    const Transform* frame = car->GetTransform();
    auto* avatar = SceneObject::Create(Name, car);
    auto* rig = avatar->AddComponent<BipedIK>();
    // Behind and below the interior camera, so that only arms and legs come into its view.
    SceneKit::Box("Torso", avatar, {-0.4f, 0.9f, -0.55f}, {0.42f, 0.3f, 0.2f}, Sleeve, false);
    SceneKit::Box("Lap", avatar, {-0.4f, 0.76f, -0.2f}, {0.36f, 0.1f, 0.3f}, Trousers, false);

    const Vector3 hand{0.07f, 0.05f, 0.1f}, foot{0.09f, 0.07f, 0.24f};
    // Elbows hang down and out, knees rise.
    Limb(*rig, avatar, frame, {Effector::LeftHand, "LeftArm", LeftShoulder, {-0.68f, 0.84f, -0.1f}, LeftGrip, 0.08f, Sleeve,
                              Skin, hand, {-0.5f, -1.f, 0.f}});
    Limb(*rig, avatar, frame, {Effector::RightHand, "RightArm", RightShoulder, {-0.12f, 0.84f, -0.1f}, RightGrip, 0.08f, Sleeve,
                               Skin, hand, {0.5f, -1.f, 0.f}});
    Limb(*rig, avatar, frame, {Effector::LeftFoot, "LeftLeg", LeftHip, {-0.55f, 0.8f, 0.2f}, LeftRest, 0.12f, Trousers, Shoe,
                              foot, {0.f, 1.f, 0.2f}});
    // This end is only the starting pose: the right foot gets no idle point below, just one for
    // the throttle and one for the brake.
    Limb(*rig, avatar, frame, {Effector::RightFoot, "RightLeg", RightHip, {-0.3f, 0.8f, 0.2f}, {-0.3f, 0.45f, 0.6f}, 0.12f,
                               Trousers, Shoe, foot, {0.f, 1.f, 0.2f}});

    auto* driver = avatar->AddComponent<Project::VehicleDriverController>();
    driver->fullBodyIK = rig;
    // The car must already have its Cockpit child, with the steering wheel and both pedals in it.
    auto* cockpit = car->GetTransform()->Find("Cockpit")->GetSceneObject();
    driver->leftHandPoser = rig->Limb(Effector::LeftHand).end->GetSceneObject()->AddComponent<HandPoser>();
    driver->rightHandPoser = rig->Limb(Effector::RightHand).end->GetSceneObject()->AddComponent<HandPoser>();
    // Bare transforms without children, as each hand is a single box with no fingers to arrange.
    auto* poses = SceneObject::Create("HandPoses", avatar);
    driver->leftHandSteeringPose = SceneObject::Create("LeftSteering", poses)->GetTransform();
    driver->leftHandIdlePose = SceneObject::Create("LeftIdle", poses)->GetTransform();
    driver->rightHandIdlePose = SceneObject::Create("RightIdle", poses)->GetTransform();
    driver->rightHandHornPose = SceneObject::Create("RightHorn", poses)->GetTransform();
    // Steering, the left hand takes the top of the rim and turns with it; at rest both hands
    // hold the rim's sides.
    auto* wheel = cockpit->FindChild("SteeringWheel");
    WheelRim(wheel);
    driver->leftHandSteeringIK = Point("LeftHandSteering", wheel, SteeringGrip, frame);
    // Under the cockpit rather than the wheel, so the resting grips and the horn point stay put
    // while the wheel turns.
    driver->leftHandIdleIK = Point("LeftHandIdle", cockpit, LeftGrip, frame);
    driver->rightHandIdleIK = Point("RightHandIdle", cockpit, RightGrip, frame);
    driver->rightHandHornIK = Point("RightHandHorn", cockpit, Horn, frame);
    driver->leftFootIdleIK = Point("LeftFootIdle", cockpit, LeftRest, frame);
    // Each under its pedal once the controller wakes, so the foot rides the pedal down.
    auto* throttle = car->GetTransform()->Find("Cockpit/ThrottlePedal");
    auto* brake = car->GetTransform()->Find("Cockpit/BrakePedal");
    // Point expects the car's space, so the pedal's world position is converted back first; Point
    // then turns it into the same world position again.
    driver->rightFootThrottleIK = Point("RightFootThrottle", cockpit, frame->InverseTransformPoint(throttle->Position()), frame);
    driver->rightFootBrakeIK = Point("RightFootBrake", cockpit, frame->InverseTransformPoint(brake->Position()), frame);
}

} // namespace Content
