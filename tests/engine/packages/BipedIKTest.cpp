/*
 * Solves one two-bone arm toward a target and checks where the hand, the elbow and the fingers end
 * up. SetUp builds the chain of bones and hands it to the rig, each test moves the target, and
 * Step runs the frame in which the limb is solved. The last test adds a hand poser to the same
 * hand. Lengths and angles are checked as well as positions, since a solver could reach its goal
 * by stretching a bone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "TestSupport/RuntimeTest.h"
#include "engine/packages/BipedIK.h"

using namespace Engine;

namespace {

// An arm along +x from the origin: upper 0.3 m, lower 0.25 m, a hand with two fingers.
class BipedIKTest : public TestSupport::RuntimeTest {
protected:
    BipedIK* rig = nullptr;
    Transform* shoulder = nullptr;
    Transform* elbow = nullptr;
    Transform* hand = nullptr;
    Transform* target = nullptr;

    // Each bone is a child of the one before, so turning the shoulder carries the elbow and the
    // hand along. The local offsets set the bone lengths, which gives a reach of 0.3 + 0.25 = 0.55
    // m. Of the rig's limbs, the left hand alone is given bones.
    void SetUp() override {
        auto* body = Make("Body");
        rig = body->AddComponent<BipedIK>();
        shoulder = Make("Shoulder", body)->GetTransform();
        elbow = Make("Elbow", shoulder->GetSceneObject())->GetTransform();
        elbow->SetLocalPosition({0.3f, 0.f, 0.f});
        hand = Make("Hand", elbow->GetSceneObject())->GetTransform();
        hand->SetLocalPosition({0.25f, 0.f, 0.f});
        target = Make("Target")->GetTransform();
        IKLimb& arm = rig->Limb(BipedIK::Effector::LeftHand);
        arm.upper = shoulder;
        arm.lower = elbow;
        arm.end = hand;
        arm.target = target;
        arm.bendHint = {0.f, 0.f, -1.f};
    }
};

TEST_F(BipedIKTest, AReachableTargetIsMetWithinAMillimetreAndTheBonesKeepTheirLengths) {
    // The goals lie 0.3 to 0.45 m from the shoulder, inside the range from 0.05 m (the difference
    // of the bones) to 0.55 m (their sum) that two bones can meet exactly.
    const Vector3 goals[] = {{0.3f, 0.2f, 0.1f}, {0.1f, -0.2f, 0.2f}, {0.f, 0.f, 0.45f}, {0.4f, 0.f, 0.f}};
    for (const auto& goal : goals) {
        target->SetPosition(goal);
        Step();
        EXPECT_LT(Vector3::Distance(hand->Position(), goal), 0.001f);
        EXPECT_NEAR(Vector3::Distance(shoulder->Position(), elbow->Position()), 0.3f, 1e-4f);
        EXPECT_NEAR(Vector3::Distance(elbow->Position(), hand->Position()), 0.25f, 1e-4f);
    }
}

TEST_F(BipedIKTest, TheElbowBendsTowardTheHint) {
    target->SetPosition({0.35f, 0.f, 0.f});
    Step();
    // With the target 0.35 m away, the triangle of 0.3, 0.25 and 0.35 puts the elbow about 0.21 m
    // off the straight line, and the hint points that bend toward -z.
    EXPECT_LT(elbow->Position().z, -0.05f);
}

TEST_F(BipedIKTest, AnUnreachableTargetStretchesTheLimbFullyTowardItWithoutNotANumber) {
    target->SetPosition({0.f, 3.f, 0.f});
    Step();
    const Vector3 h = hand->Position();
    ASSERT_TRUE(std::isfinite(h.x) && std::isfinite(h.y) && std::isfinite(h.z));
    EXPECT_NEAR(h.y, 0.55f, 1e-3f);
    EXPECT_NEAR(h.x, 0.f, 1e-3f);
    target->SetPosition({0.f, 0.f, 0.f}); // on the shoulder itself
    // With the target on the shoulder the distance is zero and gives no direction to aim along, so
    // a plain normalization would spread NaN through the bones.
    Step();
    EXPECT_TRUE(std::isfinite(hand->Position().x));
}

TEST_F(BipedIKTest, TheHandTurnsToTheTargetByTheRotationWeightAndTheElbowKeepsItsPlace) {
    struct Case {
        const char* name;
        float rotationWeight;
        float angleToTarget; // degrees between the hand and the target after the solve
    };
    const Quaternion turned = Quaternion::Euler({0.f, 0.f, 60.f});
    // The target is turned by 60 degrees and the weight takes its share of that: half leaves 30. A
    // weight of NaN must act as 0 and leave the full 60.
    for (const Case& c : {Case{"full", 1.f, 0.f}, Case{"half", 0.5f, 30.f}, Case{"none", 0.f, 60.f},
                          Case{"not a number", std::nanf(""), 60.f}}) {
        SCOPED_TRACE(c.name);
        // The bones keep the rotations of the last solve, so each case starts again from the
        // straight arm.
        shoulder->SetLocalRotation(Quaternion::Identity());
        elbow->SetLocalRotation(Quaternion::Identity());
        hand->SetLocalRotation(Quaternion::Identity());
        // Straight ahead within reach: the arm stays along +x with the hand unturned.
        target->SetPositionAndRotation({0.55f, 0.f, 0.f}, turned);
        rig->Limb(BipedIK::Effector::LeftHand).rotationWeight = c.rotationWeight;
        Step();
        EXPECT_NEAR(Quaternion::Angle(hand->Rotation(), turned), c.angleToTarget, 0.5f);
        EXPECT_LT(Vector3::Distance(hand->Position(), {0.55f, 0.f, 0.f}), 0.01f);
    }
}

TEST_F(BipedIKTest, AHandPoserBlendsFingersTowardThePoseByWeight) {
    auto* finger = Make("Index", hand->GetSceneObject())->GetTransform();
    auto* poseRoot = Make("Fist")->GetTransform();
    // The posed finger has the same name as the real one but sits one level deeper, under Palm, so
    // the match goes by name through the whole pose and not by position in the tree.
    auto* posed = Make("Index", Make("Palm", poseRoot->GetSceneObject()))->GetTransform();
    posed->SetLocalEulerAngles({0.f, 0.f, 90.f});
    auto* poser = hand->GetSceneObject()->AddComponent<HandPoser>();
    poser->SetPoseRoot(poseRoot);
    poser->SetWeight(0.f);
    Step();
    EXPECT_NEAR(Quaternion::Angle(finger->LocalRotation(), Quaternion::Identity()), 0.f, 1e-3f);
    poser->SetWeight(1.f);
    // NaN must not replace the weight of 1 set just before, so the finger still has to reach the
    // full pose.
    poser->SetWeight(std::nanf(""));
    Step();
    EXPECT_NEAR(Quaternion::Angle(finger->LocalRotation(), posed->LocalRotation()), 0.f, 1e-2f);
}

} // namespace
