/*
 * Times the four-limb solve of a two-bone IK rig against a cheaper loop that only reads the same
 * bones. Both benchmarks build the same avatar under a live runtime and move its targets before
 * each pass, so the cost of moving them is in both figures and the difference is left to the
 * solver. The rig is driven by hand rather than by the runtime, which is never stepped here.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/packages/BipedIK.h"

namespace {

using namespace Engine;

// One avatar's four limbs solved toward moving targets; the floor is reading the twelve bone
// positions the solve starts from.
struct Avatar {
    BipedIK* rig;
    Transform* bones[4][3];
    Transform* targets[4];

    Avatar() {
        auto* body = SceneObject::Create("Avatar");
        rig = body->AddComponent<BipedIK>();
        rig->SetEnabled(false); // solved by hand below
        for (int i = 0; i < 4; ++i) {
            auto* upper = SceneObject::Create("Upper", body)->GetTransform();
            // Limbs 0 and 1 start at height 1.4 and limbs 2 and 3 at 0.9; each has two bones of
            // 0.3, so it reaches 0.6 from its root.
            upper->SetLocalPosition({i < 2 ? 0.2f : 0.1f, i < 2 ? 1.4f : 0.9f, 0.f});
            auto* lower = SceneObject::Create("Lower", upper->GetSceneObject())->GetTransform();
            lower->SetLocalPosition({0.f, -0.3f, 0.f});
            auto* end = SceneObject::Create("End", lower->GetSceneObject())->GetTransform();
            end->SetLocalPosition({0.f, -0.3f, 0.f});
            targets[i] = SceneObject::Create("Target")->GetTransform();
            IKLimb& limb = rig->Limb(static_cast<BipedIK::Effector>(i));
            limb.upper = upper;
            limb.lower = lower;
            limb.end = end;
            limb.target = targets[i];
            bones[i][0] = upper;
            bones[i][1] = lower;
            bones[i][2] = end;
        }
    }
    void Move(int frame) {
        // The targets repeat every ten frames: s runs from 0 to 0.9, which moves x from 0.3 to
        // 0.39 and z from 0.2 to 0.245. For limbs 2 and 3 the distance from root to target grows
        // from about 0.57 to 0.63, so the cycle covers both bent limbs and targets just out of
        // reach.
        const float s = 0.1f * static_cast<float>(frame % 10);
        for (int i = 0; i < 4; ++i) targets[i]->SetPosition({0.3f + s * 0.1f, i < 2 ? 1.2f : 0.4f, 0.2f + s * 0.05f});
    }
};

void BM_IKFourLimbSolve(benchmark::State& state) {
    Runtime runtime;
    Avatar avatar;
    int frame = 0;
    for (auto _ : state) {
        avatar.Move(++frame);
        avatar.rig->Solve();
    }
}
BENCHMARK(BM_IKFourLimbSolve);

void BM_IKFloorReadBones(benchmark::State& state) {
    Runtime runtime;
    Avatar avatar;
    int frame = 0;
    for (auto _ : state) {
        avatar.Move(++frame);
        Vector3 sum;
        for (auto& limb : avatar.bones)
            for (auto* bone : limb) sum += bone->Position();
        // Keeps the otherwise unused sum, and so the reads behind it, from being optimised away.
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_IKFloorReadBones);

} // namespace
