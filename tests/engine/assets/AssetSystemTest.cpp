/*
 * Checks the life of an asset handle, from request through completion on a later frame to release,
 * for instantiated objects and for additively loaded scenes. A request returns at once with a
 * handle that is not done; running frames completes it and delivers its callbacks. Releasing a
 * handle gives up its instance, or cancels the request if it is still pending. Failure and holding
 * are switched on through static calls on AssetSystem.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestSupport/RuntimeTest.h"
#include "engine/assets/AssetReference.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

using namespace Engine;

namespace {

class AssetSystemTest : public TestSupport::RuntimeTest {
protected:
    // Runs once before the first test of the suite, so the tests share these addresses instead of
    // registering them again.
    static void SetUpTestSuite() {
        AssetSystem::RegisterTemplate("test/crate", [] {
            auto* crate = SceneObject::CreateTemplate("Crate");
            // The lid lets a test see that children are copied with the crate.
            SceneObject::Create("Lid", crate);
            return crate;
        });
        SceneRegistry::Register("AssetTestScene", -1, [] { SceneObject::Create("Goal"); });
        AssetSystem::RegisterScene("test/scene", "AssetTestScene");
    }
};

TEST_F(AssetSystemTest, AnInstantiationCompletesLaterAtThePoseAndReleasesOnce) {
    std::vector<std::string> order;
    auto handle = AssetSystem::InstantiateAsync("test/crate", {1, 2, 3}, Quaternion::Identity());
    // Callbacks run in the order they were added, which the vector records.
    handle.OnCompleted([&](const auto&) { order.push_back("first"); });
    handle.OnCompleted([&](const auto&) { order.push_back("second"); });
    EXPECT_FALSE(handle.IsDone()) << "never inside the call";
    Step();
    ASSERT_TRUE(handle.Succeeded());
    SceneObject* crate = handle.Result().Get();
    ASSERT_NE(crate, nullptr);
    EXPECT_FALSE(crate->IsTemplate());
    EXPECT_EQ(crate->GetTransform()->Position(), Vector3(1, 2, 3));
    EXPECT_EQ(crate->GetTransform()->ChildCount(), 1u);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));

    bool late = false;
    handle.OnCompleted([&](const auto&) { late = true; });
    EXPECT_FALSE(late) << "a callback added after completion waits for the next delivery";
    Step();
    EXPECT_TRUE(late);

    // The first call gives the crate back; the second finds nothing to release and says so.
    EXPECT_TRUE(AssetSystem::ReleaseInstance(crate));
    EXPECT_FALSE(AssetSystem::ReleaseInstance(crate));
    // The instance is already gone, and releasing the handle, even twice, must still be harmless.
    // Its result then reads as empty.
    handle.Release();
    handle.Release();
    Step();
    EXPECT_FALSE(handle.Result());
    EXPECT_FALSE(AssetSystem::ReleaseInstance(Make("Plain"))) << "only what the asset system made";
}

TEST_F(AssetSystemTest, ReleasingAHandleDestroysItsInstanceAndAPendingOneNeverCompletes) {
    auto done = AssetSystem::InstantiateAsync("test/crate", Vector3::Zero(), Quaternion::Identity());
    auto pending = AssetSystem::InstantiateAsync("test/crate", Vector3::Zero(), Quaternion::Identity());
    bool called = false;
    pending.OnCompleted([&](const auto&) { called = true; });
    // Released before any frame has run, so the request is dropped: no callback, and never done.
    pending.Release();
    Step();
    EXPECT_FALSE(called);
    EXPECT_FALSE(pending.IsDone());
    // The Ref is taken before the release, because it turns empty once the object is destroyed and
    // so shows the destruction.
    Ref<SceneObject> instance = done.Result();
    done.Release();
    Step();
    EXPECT_FALSE(instance);
}

TEST_F(AssetSystemTest, FailuresAndHeldOperationsAreSteeredByTheTest) {
    Log::Capture log;
    auto unknown = AssetSystem::InstantiateAsync("test/none", Vector3::Zero(), Quaternion::Identity());
    // An unknown address is logged inside the call, but the handle still turns to Failed only with
    // the next frame.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "test/none"));
    AssetSystem::FailNext("test/crate");
    auto failed = AssetSystem::InstantiateAsync("test/crate", Vector3::Zero(), Quaternion::Identity());
    Step();
    EXPECT_TRUE(unknown.IsDone());
    EXPECT_EQ(unknown.Status(), AssetStatus::Failed);
    EXPECT_EQ(failed.Status(), AssetStatus::Failed);
    EXPECT_FALSE(failed.Result());

    // While operations are held, frames pass without completing them. CompleteHeld finishes them
    // inside the call, so no Step follows it.
    AssetSystem::SetHoldOperations(true);
    auto held = AssetSystem::InstantiateAsync("test/crate", Vector3::Zero(), Quaternion::Identity());
    Frames(5);
    EXPECT_FALSE(held.IsDone());
    AssetSystem::CompleteHeld();
    EXPECT_TRUE(held.Succeeded());
    // Turned off again because the setting is static and not tied to this test's handles.
    AssetSystem::SetHoldOperations(false);
}

TEST_F(AssetSystemTest, ASceneLoadsAdditivelyByAddressAndItsReferenceUnloadsIt) {
    SceneReference reference{"test/scene"};
    auto load = reference.LoadSceneAsync();
    Scene loaded;
    load.OnCompleted([&](const AssetHandle<Scene>& h) { loaded = h.Result(); });
    Frames(3);
    ASSERT_TRUE(load.Succeeded());
    EXPECT_TRUE(loaded.IsLoaded());
    EXPECT_EQ(loaded.Name(), "AssetTestScene");
    EXPECT_EQ(reference.LoadedScene(), loaded);

    auto unload = reference.UnloadScene();
    Frames(3);
    EXPECT_TRUE(unload.Succeeded());
    // The copy taken in the callback follows the scene it names and reports it as unloaded.
    EXPECT_FALSE(loaded.IsLoaded());
    auto again = reference.UnloadScene();
    Frames(2);
    EXPECT_EQ(again.Status(), AssetStatus::Failed) << "nothing left to unload";
}

} // namespace
