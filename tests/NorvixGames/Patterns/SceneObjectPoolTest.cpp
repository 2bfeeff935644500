/*
 * Runs a scene object pool against a live runtime, with a probe component on the template counting
 * the pool's callbacks. Objects move from the pool to the caller through GetObject and back
 * through ReleaseObject, which parks them under an inactive holder. Destruction is deferred to the
 * end of a frame, so the tests call Step before expecting a reference to be empty.
 */
#include <gtest/gtest.h>

#include "NorvixGames/Patterns/IPoolObject.h"
#include "NorvixGames/Patterns/SceneObjectPool.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/core/Transform.h"

using namespace Engine;
using namespace NorvixGames::Patterns;

namespace {

struct PoolProbe : Behaviour, IPoolObject {
    void OnCreate(SceneObjectPool& p) override {
        pool = &p;
        ++created;
    }
    void OnPop() override { ++popped; }
    void OnPush() override { ++pushed; }
    SceneObjectPool* pool = nullptr;
    int created = 0, popped = 0, pushed = 0;
};

class SceneObjectPoolTest : public TestSupport::RuntimeTest {
protected:
    // Declared before the pool because members are initialised in order and the pool takes this
    // pointer.
    SceneObject* bullet = [] {
        auto* t = SceneObject::CreateTemplate("Bullet");
        t->AddComponent<PoolProbe>();
        return t;
    }();
    SceneObjectPool pool{bullet};

    SceneObject* Get() { return pool.GetObject(Vector3::Zero(), Quaternion::Identity()); }
    static PoolProbe& Probe(SceneObject* o) { return *o->GetComponent<PoolProbe>(); }
};

TEST_F(SceneObjectPoolTest, HolderIsAnInactiveObjectNamedAfterTheTemplate) {
    auto* holder = pool.PoolContainer()->GetSceneObject();
    EXPECT_EQ(holder->Name(), "Pool (Bullet)");
    EXPECT_FALSE(holder->ActiveSelf());
}

TEST_F(SceneObjectPoolTest, ReleasedInstanceIsReusedAtTheNewPose) {
    auto* parent = Make("Parent");
    // The parent is moved off the origin to show that the pose is in world space: (1, 2, 3) under
    // it is (-9, 2, 3) locally.
    parent->GetTransform()->SetPosition({10, 0, 0});
    Quaternion turn = Quaternion::Euler(0, 90, 0);

    auto* first = pool.GetObject({1, 2, 3}, turn, parent);
    EXPECT_EQ(first->Parent(), parent);
    EXPECT_EQ(first->GetTransform()->Position(), Vector3(1, 2, 3));
    EXPECT_EQ(first->GetTransform()->Rotation(), turn);
    EXPECT_TRUE(first->ActiveInHierarchy());
    EXPECT_EQ(Probe(first).pool, &pool);

    pool.ReleaseObject(first);
    EXPECT_EQ(first->GetTransform()->Parent(), pool.PoolContainer());
    EXPECT_FALSE(first->ActiveInHierarchy());
    EXPECT_EQ(first->GetTransform()->Position(), Vector3(1, 2, 3));

    auto* second = pool.GetObject({4, 5, 6}, Quaternion::Identity());
    EXPECT_EQ(second, first);
    EXPECT_EQ(second->Parent(), nullptr);
    EXPECT_EQ(second->GetTransform()->Position(), Vector3(4, 5, 6));
    EXPECT_EQ(Probe(second).created, 1);
    // Each GetObject pops, the first one included, while creation happens once per instance.
    EXPECT_EQ(Probe(second).popped, 2);
    EXPECT_EQ(Probe(second).pushed, 1);
}

TEST_F(SceneObjectPoolTest, InstanceDestroyedWhileFreeIsSkipped) {
    auto* a = Get();
    auto* b = Get();
    pool.ReleaseObject(a);
    pool.ReleaseObject(b);
    Ref<SceneObject> gone = a;
    Object::Destroy(a);
    Step();
    ASSERT_FALSE(gone);

    // The destroyed a is passed over in the free list; with b taken as well, the next call has to
    // create an instance.
    EXPECT_EQ(Get(), b);
    auto* fresh = Get();
    EXPECT_NE(fresh, b);
    EXPECT_EQ(Probe(fresh).created, 1);
}

TEST_F(SceneObjectPoolTest, InstanceMarkedForDestructionIsNotHandedOut) {
    auto* a = Get();
    pool.ReleaseObject(a);
    Ref<SceneObject> doomed = a;
    Object::Destroy(a);

    // No frame has passed, so the doomed object still exists and only its mark tells it apart.
    // Handing it out would leave the caller with an object that vanishes at the next Step.
    Ref<SceneObject> handed = Get();
    EXPECT_NE(handed.Get(), doomed.Get());
    Step();
    EXPECT_FALSE(doomed);
    EXPECT_TRUE(handed);
}

TEST_F(SceneObjectPoolTest, DuplicateOrForeignReleaseChangesNothing) {
    auto* a = Get();
    pool.ReleaseObject(a);
    // A second entry in the free list would give a to two callers, which the two Get calls below
    // would reveal.
    pool.ReleaseObject(a);
    EXPECT_EQ(Probe(a).pushed, 1);

    // Made from the same template but not by the pool, so the release leaves its parent and push
    // count alone.
    auto* foreign = SceneObject::Instantiate(bullet);
    pool.ReleaseObject(foreign);
    pool.ReleaseObject(nullptr);
    EXPECT_EQ(foreign->Parent(), nullptr);
    EXPECT_EQ(Probe(foreign).pushed, 0);

    EXPECT_EQ(Get(), a);
    auto* next = Get();
    EXPECT_NE(next, a);
    EXPECT_NE(next, foreign);
}

TEST_F(SceneObjectPoolTest, DestroyObjectTouchesOnlyFreeInstances) {
    Ref<SceneObject> busy = Get();
    Ref<SceneObject> free = Get();
    pool.ReleaseObject(free);

    pool.DestroyObject(busy);
    pool.DestroyObject(free);
    Step();
    EXPECT_TRUE(busy);
    EXPECT_FALSE(free);
}

TEST_F(SceneObjectPoolTest, DestroyReleasesBusyInstancesThenDestroysEverything) {
    std::vector<Ref<SceneObject>> all;
    for (int i = 0; i < 3; ++i) all.emplace_back(Get());
    // Nothing has been released yet, so this is a fourth instance; it alone is free when the pool
    // is destroyed.
    all.emplace_back(Get());
    pool.ReleaseObject(all.back());
    Ref<Transform> holder = pool.PoolContainer();

    pool.Destroy();
    // The probes can still be read here because the objects live until the Step below.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Probe(all[i]).pushed, 1);
    Step();
    EXPECT_FALSE(holder);
    for (auto& o : all) EXPECT_FALSE(o);
}

} // namespace
