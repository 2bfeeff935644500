/*
 * Walks a character controller through small scenes of boxes and checks where its feet end up,
 * whether it counts as grounded and what it touched. The fixture builds the floor and the walker,
 * each test adds its obstacle, and a shared helper alternates frames with moves. Expected
 * positions follow from the walker's half-metre radius, so it stops that far short of a face. Two
 * parameterised suites vary ledge height and ramp angle on either side of the limits.
 */
#include "PhysicsTestSupport.h"

#include "TestSupport/CaseName.h"

#include "engine/physics/CharacterController.h"

using namespace Engine;
using namespace PhysicsTestSupport;

namespace {

using TestSupport::PrintTo;

// A 2 m tall, 1 m wide walker (feet at its object's origin) on a floor whose top is y = 0.
class CharacterControllerTest : public PhysicsTest {
protected:
    void SetUp() override {
        Box("floor", {0.f, -0.5f, 0.f}, {40.f, 1.f, 40.f});
        walker = Make("walker");
        // Starts 2 cm above the floor, so that the walker does not begin in overlap with it and
        // settles during the first moves.
        walker->GetTransform()->SetPosition({0.f, 0.02f, 0.f});
        controller = walker->AddComponent<CharacterController>();
        // Half the 2 m height, which puts the feet at the object's origin and lets Feet() return
        // the plain position.
        controller->SetCenter({0.f, 1.f, 0.f});
        Steps(1);
    }
    // Walks at `speed` for `seconds` at 60 frames a second.
    void Walk(Vector3 speed, float seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame count, so a product that lands
        // just under a whole number does not lose a frame.
        for (int i = 0; i < static_cast<int>(seconds * 60.f + 0.5f); ++i) {
            // The frame runs before the move, so the last move has no frame after it and the tests
            // read its direct result.
            Step(1.f / 60.f);
            controller->SimpleMove(speed);
        }
    }
    Vector3 Feet() const { return walker->GetTransform()->Position(); }
    SceneObject* walker = nullptr;
    CharacterController* controller = nullptr;
};

TEST_F(CharacterControllerTest, WalksOnTheFloorAndStaysGrounded) {
    Walk(Vector3::Zero(), 0.2f);
    EXPECT_TRUE(controller->IsGrounded());
    EXPECT_TRUE(HasFlag(controller->GetCollisionFlags(), CollisionFlags::Below));
    EXPECT_NEAR(Feet().y, 0.f, 0.03f);

    Walk({0.f, 0.f, 2.f}, 1.f);
    EXPECT_NEAR(Feet().z, 2.f, 0.05f);
    EXPECT_NEAR(Feet().y, 0.f, 0.03f);
    EXPECT_TRUE(controller->IsGrounded());
    EXPECT_NEAR(controller->Velocity().z, 2.f, 0.05f);
}

TEST_F(CharacterControllerTest, FallsWhenThereIsNothingBelowAndLandsGrounded) {
    walker->GetTransform()->SetPosition({0.f, 3.f, 0.f});
    Walk(Vector3::Zero(), 0.1f);
    EXPECT_FALSE(controller->IsGrounded());
    EXPECT_LT(controller->Velocity().y, 0.f);
    // Falling 3 m takes about 0.8 s, so 1.5 s leaves time to land and settle.
    Walk(Vector3::Zero(), 1.5f);
    EXPECT_TRUE(controller->IsGrounded());
    EXPECT_NEAR(Feet().y, 0.f, 0.03f);
}

TEST_F(CharacterControllerTest, WallBlocksAndTheWalkerSlidesAlongIt) {
    // A wall whose near face is at z = 2.
    Box("wall", {0.f, 1.5f, 2.1f}, {10.f, 3.f, 0.2f});
    Walk({0.f, 0.f, 2.f}, 2.f);
    // Unhindered it would reach z = 4; the wall's face at 2 less the radius of 0.5 gives 1.5.
    EXPECT_NEAR(Feet().z, 1.5f, 0.03f);
    EXPECT_TRUE(HasFlag(controller->GetCollisionFlags(), CollisionFlags::Sides));
    EXPECT_TRUE(controller->IsGrounded());

    // The part of the speed into the wall is lost and the part along it is kept: 2 m/s along x for
    // one second.
    Walk({2.f, 0.f, 2.f}, 1.f);
    EXPECT_NEAR(Feet().x, 2.f, 0.1f);
    EXPECT_NEAR(Feet().z, 1.5f, 0.03f);
}

TEST_F(CharacterControllerTest, KinematicBodiesBlockToo) {
    auto* gate = Body(Box("gate", {0.f, 1.f, 2.f}, {4.f, 2.f, 0.2f}));
    gate->SetIsKinematic(true);
    Walk({0.f, 0.f, 2.f}, 2.f);
    // The gate's near face is at 2 - 0.1 = 1.9, and the radius takes off another 0.5.
    EXPECT_NEAR(Feet().z, 1.4f, 0.03f);
}

// One ledge: its height in metres, the walking speed in metres per second, and whether the walker
// should end on top.
struct StepCase {
    const char* name;
    float height;
    float speed;
    bool climbs;
};

class CharacterStepTest : public CharacterControllerTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(CharacterStepTest, ClimbsLedgesUpToTheStepOffset) {
    const StepCase& c = GetParam();
    // A ledge starting at z = 1.
    Box("ledge", {0.f, c.height / 2.f, 6.f}, {6.f, c.height, 10.f});
    Walk({0.f, 0.f, c.speed}, 4.f);
    if (c.climbs) {
        // Past 1.5 the whole width of the walker is beyond the edge at z = 1. The slowest case
        // covers 0.5 * 4 = 2 m, so it has the time to get there.
        EXPECT_GT(Feet().z, 1.5f);
        EXPECT_NEAR(Feet().y, c.height, 0.03f);
    } else {
        // Stopped by the ledge's face at z = 1, less the radius.
        EXPECT_NEAR(Feet().z, 0.5f, 0.05f);
        EXPECT_NEAR(Feet().y, 0.f, 0.03f);
    }
    EXPECT_TRUE(controller->IsGrounded());
}

// The cases expect the step offset to lie between 0.28 and 0.6. The slow one moves only about 8 mm
// a frame, so climbing must not depend on a long stride.
INSTANTIATE_TEST_SUITE_P(Heights, CharacterStepTest,
                         ::testing::Values(StepCase{"Kerb", 0.15f, 1.5f, true}, StepCase{"Stair", 0.28f, 1.5f, true},
                                           StepCase{"StairSlowly", 0.28f, 0.5f, true},
                                           StepCase{"Wall", 0.6f, 1.5f, false}),
                         TestSupport::CaseName());

struct SlopeCase {
    const char* name;
    float degrees;
    bool climbs;
};

class CharacterSlopeTest : public CharacterControllerTest, public ::testing::WithParamInterface<SlopeCase> {};

TEST_P(CharacterSlopeTest, WalksUpSlopesUpToTheSlopeLimit) {
    const SlopeCase& c = GetParam();
    // A ramp rising along +z from z = 1.
    auto* ramp = Box("ramp", Vector3::Zero(), {6.f, 0.2f, 10.f});
    float rad = c.degrees * Mathf::Deg2Rad;
    ramp->GetTransform()->SetRotation(Quaternion::AngleAxis(-c.degrees, Vector3::Right()));
    // Places the centre so that the lower edge of the top face sits at y = 0, z = 1: 5 m up the
    // slope from there, then 0.1 m down through the thickness. At 25 degrees that is about y =
    // 2.02, z = 5.57.
    ramp->GetTransform()->SetPosition(
        {0.f, 5.f * std::sin(rad) - 0.1f * std::cos(rad), 1.f + 5.f * std::cos(rad) + 0.1f * std::sin(rad)});
    Walk({0.f, 0.f, 2.f}, 2.f);
    if (c.climbs) {
        // Of 4 m walked about 3 are on the ramp, which at 25 degrees would rise some 1.4 m; 1 m
        // leaves a margin.
        EXPECT_GT(Feet().y, 1.f);
        EXPECT_TRUE(controller->IsGrounded());
    } else {
        EXPECT_LT(Feet().y, 0.35f);
    }
}

INSTANTIATE_TEST_SUITE_P(Angles, CharacterSlopeTest,
                         ::testing::Values(SlopeCase{"Gentle", 25.f, true}, SlopeCase{"Steep", 60.f, false}),
                         TestSupport::CaseName());

TEST_F(CharacterControllerTest, DisabledControllerNeitherMovesNorIsInTheWorld) {
    Walk(Vector3::Zero(), 0.1f);
    // The last move came after the last frame, so the walker's new pose is synced before the ray
    // is cast.
    Physics::SyncTransforms();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0.f, 5.f, 0.f}, Vector3::Down(), hit, 10.f));
    EXPECT_EQ(hit.collider.Get(), controller);
    EXPECT_NEAR(hit.point.y, 2.f, 0.05f);

    controller->SetEnabled(false);
    Vector3 before = Feet();
    EXPECT_EQ(controller->Move({1.f, 0.f, 0.f}), CollisionFlags::None);
    EXPECT_EQ(Feet(), before);
    // The same ray now passes through where the walker stands and reaches the floor.
    ASSERT_TRUE(Physics::Raycast({0.f, 5.f, 0.f}, Vector3::Down(), hit, 10.f));
    EXPECT_NE(hit.collider.Get(), controller);
    EXPECT_NEAR(hit.point.y, 0.f, 0.01f);
}

TEST_F(CharacterControllerTest, MovesOutOfABodyThatMovedIntoIt) {
    Walk(Vector3::Zero(), 0.1f);
    // A kinematic box pushed half into the walker's side.
    auto* crate = Body(Box("crate", {0.8f, 0.5f, 0.f}, {1.f, 1.f, 1.f}));
    crate->SetIsKinematic(true);
    Steps(1);
    // A move of zero length is enough to resolve overlap. The crate's side is at x = 0.3 and the
    // walker's at 0.5, so it is pushed about 0.2 m toward -x.
    controller->Move(Vector3::Zero());
    EXPECT_LT(Feet().x, -0.19f);
}

} // namespace
