/*
 * Drives a box car into a wall and checks what the impact does to its mesh. The fixture keeps the
 * shared mesh pointer, so a test can tell whether the renderer still shows that mesh or has
 * switched to a copy. Crash runs the physics first, then FrontDent and RearUntouched read the
 * vertices of whichever mesh the renderer holds by then.
 */
#include "VehicleTestSupport.h"

#include "TestSupport/CaseName.h"

#include "engine/physics/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/vehicles/VehicleDamage.h"

using namespace Engine;
using namespace VehicleTestSupport;

namespace {

using TestSupport::PrintTo;

// A 2 x 1 x 4 m body with a box mesh, sent at a wall whose face is at z = 4.5.
class VehicleDamageTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        auto* wall = Make("wall");
        wall->GetTransform()->SetPosition({0.f, 0.f, 5.f});
        wall->AddComponent<BoxCollider>()->SetSize({10.f, 5.f, 1.f});
        auto* car = Make("car");
        body = car->AddComponent<Rigidbody>();
        body->SetMass(1000.f);
        body->SetUseGravity(false);
        car->AddComponent<BoxCollider>()->SetSize({2.f, 1.f, 4.f});
        shared = MeshBuilder::Cube({2.f, 1.f, 4.f});
        auto* shell = Make("shell", car);
        renderer = shell->AddComponent<MeshRenderer>();
        renderer->SetMesh(shared);
        damage = car->AddComponent<VehicleDamage>();
        Step(0.02f);
    }
    // The nose starts at z = 2, 2.5 m short of the wall. The 100 steps cover 2 s, so even at 3 m/s
    // contact comes after about 0.83 s. Setting the velocity also discards any rebound left from
    // an earlier crash.
    void Crash(float speed) {
        body->SetVelocity({0.f, 0.f, speed});
        for (int i = 0; i < 100; ++i) Step(0.02f);
    }
    // How far the front face's vertices were pushed back, the deepest one.
    float FrontDent() const {
        float deepest = 0.f;
        // Reads the mesh through the renderer because a dent may have replaced it. Only vertices
        // beyond z = 1.5 count as front; one pushed from 2 to 1.89 gives 0.11, and an undented
        // face gives 0.
        for (const auto& v : renderer->GetMesh()->Vertices())
            if (v.z > 1.5f) deepest = Mathf::Max(deepest, 2.f - v.z);
        return deepest;
    }
    bool RearUntouched() const {
        for (const auto& v : renderer->GetMesh()->Vertices())
            if (v.z < -1.5f && v.z != -2.f) return false;
        return true;
    }
    Rigidbody* body = nullptr;
    Mesh* shared = nullptr;
    MeshRenderer* renderer = nullptr;
    VehicleDamage* damage = nullptr;
};

TEST_F(VehicleDamageTest, HardHitDentsTheFrontOfItsOwnMeshCopyAndRepairTakesItOut) {
    std::vector<Vector3> untouched = shared->Vertices();
    Crash(15.f);
    // 11 m/s above the 4 m/s threshold at 0.01 m per m/s.
    EXPECT_NEAR(FrontDent(), 0.11f, 0.02f);
    EXPECT_LE(FrontDent(), damage->MaxDeform() + 1e-5f);
    EXPECT_TRUE(RearUntouched());
    EXPECT_GT(damage->Damage(), 0.5f);
    EXPECT_NE(renderer->GetMesh(), shared);
    EXPECT_EQ(shared->Vertices(), untouched);

    damage->Repair();
    EXPECT_EQ(renderer->GetMesh()->Vertices(), untouched);
    EXPECT_EQ(damage->Damage(), 0.f);
}

TEST_F(VehicleDamageTest, RepeatedHitsNeverDentBeyondTheLimit) {
    for (int i = 0; i < 4; ++i) {
        // Restores the 2.5 m run-up; dents are kept, since Repair is not called between hits.
        body->SetPosition(Vector3::Zero());
        Crash(25.f);
    }
    EXPECT_LE(FrontDent(), damage->MaxDeform() + 1e-5f);
    EXPECT_NEAR(FrontDent(), damage->MaxDeform(), 0.01f);
    EXPECT_NEAR(damage->Damage(), 1.f, 0.05f);
}

struct ImpactCase {
    const char* name;
    bool enabled;
    float speed;
};

class NoDentTest : public VehicleDamageTest, public ::testing::WithParamInterface<ImpactCase> {};

TEST_P(NoDentTest, LeavesTheMeshAlone) {
    damage->SetEnabled(GetParam().enabled);
    Crash(GetParam().speed);
    // Pointer equality shows that no copy was made, which is stricter than comparing vertices.
    EXPECT_EQ(renderer->GetMesh(), shared);
    EXPECT_EQ(FrontDent(), 0.f);
    EXPECT_EQ(damage->Damage(), 0.f);
}

// 15 m/s dents when enabled, so the first case isolates the switch; 3 m/s stays under the 4 m/s
// threshold.
INSTANTIATE_TEST_SUITE_P(Impacts, NoDentTest,
                         ::testing::Values(ImpactCase{"SwitchedOff", false, 15.f}, ImpactCase{"Bump", true, 3.f}),
                         TestSupport::CaseName());

} // namespace
