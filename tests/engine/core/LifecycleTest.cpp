/*
 * Fixes the order in which the runtime calls behaviour hooks and the moment at which destroyed
 * objects disappear. Tests build objects through the fixture, advance frames with Step, and
 * compare a shared call log or counters. Destroy only marks an object; its hooks still run during
 * that frame, and Ref handles turn empty once the frame has ended. The last tests cover
 * application notices, the data directory check at boot, and shutdown.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "TestSupport/RuntimeTest.h"
#include "engine/core/Application.h"
#include "engine/core/Asset.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

using namespace Engine;

namespace {

// Shared by all Recorder instances. The fixture empties it before each test, and tests clear it
// again to look at one phase alone.
std::vector<std::string> calls;

// The tag is read when a hook runs. A component added to an active object has already logged Awake
// and OnEnable as "r" by the time its tag can be changed.
struct Recorder : Behaviour {
    std::string tag = "r";
    void Awake() override { calls.push_back(tag + ".Awake"); }
    void OnEnable() override { calls.push_back(tag + ".OnEnable"); }
    void Start() override { calls.push_back(tag + ".Start"); }
    void Update() override { calls.push_back(tag + ".Update"); }
    void LateUpdate() override { calls.push_back(tag + ".LateUpdate"); }
    void FixedUpdate() override { calls.push_back(tag + ".FixedUpdate"); }
    void OnDisable() override { calls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(tag + ".OnDestroy"); }
};

// Lower numbers run first. Recorder declares no order of its own and runs between -100 and 50.
struct Early : Recorder {
    static constexpr int ExecutionOrder = -100;
};
struct Late : Recorder {
    static constexpr int ExecutionOrder = 50;
};

struct Counter : Behaviour {
    int updates = 0;
    void Update() override { ++updates; }
};

class LifecycleTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override { calls.clear(); }
};

TEST_F(LifecycleTest, AddingToAnActiveObjectAwakensAndEnablesAtOnceAndStartsOnTheFirstFrame) {
    auto* r = Make("a")->AddComponent<Recorder>();
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    calls.clear();
    // A frame of 0.02 s holds exactly one fixed step, so FixedUpdate appears once. Start comes
    // before it, ahead of any update hook.
    Step(0.02f);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
    EXPECT_TRUE(r->IsActiveAndEnabled());
}

TEST_F(LifecycleTest, ExecutionOrderOrdersEveryHookWithinABatch) {
    auto* scene = Make("root");
    // Holding back Awake gathers the three components into one batch and leaves time to set their
    // tags. They are added latest first, so the order of creation cannot produce the expected
    // result by accident.
    runtime->SuspendAwakeForTest();
    auto* late = Make("l", scene)->AddComponent<Late>();
    auto* plain = Make("p", scene)->AddComponent<Recorder>();
    auto* early = Make("e", scene)->AddComponent<Early>();
    late->tag = "late";
    plain->tag = "plain";
    early->tag = "early";
    runtime->ResumeAwakeForTest();
    // Within a batch each component gets Awake and OnEnable together before the next one has its
    // turn.
    EXPECT_EQ(calls, (std::vector<std::string>{"early.Awake", "early.OnEnable", "plain.Awake", "plain.OnEnable",
                                               "late.Awake", "late.OnEnable"}));
    calls.clear();
    // No time passes, so no fixed step runs and FixedUpdate is absent from the list.
    Step(0.f);
    EXPECT_EQ(calls, (std::vector<std::string>{"early.Start", "plain.Start", "late.Start", "early.Update",
                                               "plain.Update", "late.Update", "early.LateUpdate", "plain.LateUpdate",
                                               "late.LateUpdate"}));
    calls.clear();
    Object::Destroy(scene);
    Step(0.f);
    // Teardown goes in two passes over the whole tree: every OnDisable comes before the first
    // OnDestroy, each pass in execution order.
    EXPECT_EQ(calls, (std::vector<std::string>{"early.Update", "plain.Update", "late.Update", "early.LateUpdate",
                                               "plain.LateUpdate", "late.LateUpdate", "early.OnDisable",
                                               "plain.OnDisable", "late.OnDisable", "early.OnDestroy",
                                               "plain.OnDestroy", "late.OnDestroy"}));
}

TEST_F(LifecycleTest, DestructionIsDeferredToTheEndOfTheFrameAndRefsThenReadEmpty) {
    auto* object = Make("doomed");
    auto* c = object->AddComponent<Recorder>();
    Ref<SceneObject> ref(object);
    Ref<Recorder> componentRef(c);
    Object::Destroy(object);
    EXPECT_TRUE(ref);
    EXPECT_TRUE(object->IsPendingDestroy());
    // Clearing after Destroy shows that the call itself runs no hooks and that Start still happens
    // for an object already marked.
    calls.clear();
    Step(0.f);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Start", "r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}))
        << "a destroyed object lives to the end of the frame";
    EXPECT_FALSE(ref);
    EXPECT_FALSE(componentRef);
    EXPECT_EQ(SceneObject::Find("doomed"), nullptr);
}

TEST_F(LifecycleTest, DestroyWithDelayWaitsScaledTime) {
    auto* object = Make("later");
    Ref<SceneObject> ref(object);
    Object::Destroy(object, 1.f);
    // The checks fall at about 0.9 s and 1.1 s, clear of the 1 s mark, where summed float steps
    // could land on either side.
    runtime->RunFor(0.9f, 0.1f);
    EXPECT_TRUE(ref);
    runtime->RunFor(0.2f, 0.1f);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, InactiveObjectsAwakenOnFirstActivation) {
    auto* object = Make("off");
    // Deactivated before the component is added; on an active object Awake would run at once.
    object->SetActive(false);
    object->AddComponent<Recorder>();
    EXPECT_TRUE(calls.empty());
    Step();
    EXPECT_TRUE(calls.empty());
    object->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    calls.clear();
    object->SetActive(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.OnDisable"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesChildrenAndReactivatingRestoresOnlyEnabledOnes) {
    auto* parent = Make("parent");
    auto* child = Make("child", parent);
    auto* on = child->AddComponent<Recorder>();
    auto* off = child->AddComponent<Counter>();
    // Disabled on its own, so reactivating the parent must not switch it on again.
    off->SetEnabled(false);
    Step();
    calls.clear();
    parent->SetActive(false);
    // The child's own flag stays true; only the combined state with its parent changes. That is
    // how reactivation knows what to restore.
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(on->IsActiveAndEnabled());
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"r.OnDisable"}));
    calls.clear();
    parent->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.OnEnable"}));
    EXPECT_FALSE(off->IsActiveAndEnabled());
}

TEST_F(LifecycleTest, ComponentsAddedDuringUpdateStartNextFrame) {
    struct Spawner : Behaviour {
        Counter* spawned = nullptr;
        void Update() override {
            // The component is created in the middle of the update pass. It gets no Update in that
            // frame, so its count goes from 0 to 1 only on the next Step.
            if (!spawned) spawned = GetSceneObject()->AddComponent<Counter>();
        }
    };
    auto* spawner = Make("s")->AddComponent<Spawner>();
    Step();
    ASSERT_NE(spawner->spawned, nullptr);
    EXPECT_EQ(spawner->spawned->updates, 0);
    Step();
    EXPECT_EQ(spawner->spawned->updates, 1);
}

TEST_F(LifecycleTest, AnExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    struct Thrower : Behaviour {
        void Update() override { throw std::runtime_error("boom"); }
    };
    Make("t")->AddComponent<Thrower>();
    // Created after the thrower, so its update shows that the loop carried on past the exception
    // within the same frame.
    auto* after = Make("c")->AddComponent<Counter>();
    Log::Capture log;
    Step();
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "boom"));
    EXPECT_EQ(after->updates, 1);
}

TEST_F(LifecycleTest, PhysicsStepsFollowScaledTime) {
    struct Fixed : Behaviour {
        int steps = 0;
        void FixedUpdate() override {
            ++steps;
            EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.02f);
        }
    };
    auto* f = Make("f")->AddComponent<Fixed>();
    // 0.1 s divided into steps of 0.02 s gives five. Inside FixedUpdate, DeltaTime reads as the
    // step length and not the frame length.
    Step(0.1f);
    EXPECT_EQ(f->steps, 5);
    // With a scale of zero no time builds up for physics, so the step count stays at five while
    // the unscaled delta still reports the real 0.1 s.
    Time::SetTimeScale(0.f);
    Step(0.1f);
    EXPECT_EQ(f->steps, 5);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.1f);
}

TEST_F(LifecycleTest, DestroyingAComponentKeepsItsObject) {
    auto* object = Make("o");
    auto* r = object->AddComponent<Recorder>();
    Object::Destroy(r);
    Step();
    EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
    EXPECT_FALSE(object->IsDestroyed());
    EXPECT_EQ(calls.back(), "r.OnDestroy");
}

// Puts its passenger down outside the tree when its object goes, as a vehicle does with its driver.
struct Carrier : Early {
    Ref<SceneObject> passenger;
    Ref<SceneObject> outside;
    void OnDestroy() override {
        // This override replaces the logging version, so it calls that one explicitly to keep the
        // entry in the log.
        Recorder::OnDestroy();
        if (passenger) passenger->GetTransform()->SetParent(outside->GetTransform());
    }
};

TEST_F(LifecycleTest, AnObjectAHookMovesOutOfADestroyedTreeBeforeItsTurnSurvives) {
    auto* outside = Make("outside");
    auto* vehicle = Make("vehicle");
    auto* seat = Make("seat", vehicle);
    auto* passenger = Make("passenger", seat);
    auto* child = Make("child", passenger);
    // The tree is vehicle, seat, passenger, child. Carrier inherits order -100, so its OnDestroy
    // runs before those of the seat and the rider, while the passenger can still be moved out.
    auto* carrier = vehicle->AddComponent<Carrier>();
    carrier->tag = "carrier";
    carrier->passenger = passenger;
    carrier->outside = outside;
    auto* rider = passenger->AddComponent<Recorder>();
    rider->tag = "rider";
    auto* seatPart = seat->AddComponent<Recorder>();
    seatPart->tag = "seat";
    // Held through Ref because some of these objects are gone after the destroying frame, when a
    // raw pointer could no longer be tested.
    Ref<Recorder> riderRef = rider;
    Ref<SceneObject> childRef = child;
    Ref<SceneObject> seatRef = seat;
    Step();
    calls.clear();

    Object::Destroy(vehicle);
    Step();
    EXPECT_FALSE(seatRef);
    ASSERT_TRUE(riderRef);
    EXPECT_TRUE(childRef);
    // Only the seat stays behind and is destroyed. The passenger takes its own child along and
    // remains active under its new parent.
    EXPECT_EQ(riderRef->GetSceneObject()->Parent(), outside);
    EXPECT_TRUE(riderRef->IsActiveAndEnabled());
    EXPECT_TRUE(std::find(calls.begin(), calls.end(), "rider.OnDestroy") == calls.end());
    EXPECT_TRUE(std::find(calls.begin(), calls.end(), "seat.OnDestroy") != calls.end());
    calls.clear();
    // A further frame shows that the rider was not just kept in memory but still receives updates.
    Step();
    EXPECT_TRUE(std::find(calls.begin(), calls.end(), "rider.Update") != calls.end());
}

TEST_F(LifecycleTest, ApplicationNoticesReachLiveBehaviours) {
    struct App : Behaviour {
        std::vector<std::string> seen;
        void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
        void OnApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
        void OnApplicationQuit() override { seen.push_back("quit"); }
    };
    auto* app = Make("a")->AddComponent<App>();
    // The notices are delivered during these calls; no frame has to be stepped between them.
    runtime->SetApplicationPause(true);
    runtime->SetApplicationFocus(false);
    runtime->Quit();
    EXPECT_EQ(app->seen, (std::vector<std::string>{"pause", "blur", "quit"}));
    EXPECT_TRUE(runtime->IsQuitting());
}

TEST_F(LifecycleTest, ADataDirectoryThatCannotBeWrittenIsSaidOnceAtStart) {
    // A file where the directory should be: as root, permissions would not stop the writes.
    std::ofstream(dataDir.DataPath()) << "not a directory";
    Engine::Log::Capture log;
    runtime->Boot();
    // Booting a second time must not repeat the message, so the count below has to be exactly one.
    runtime->Boot();
    int said = 0;
    for (const auto& entry : log.Entries())
        if (entry.Message.find("cannot be written") != std::string::npos) ++said;
    EXPECT_EQ(said, 1);
}

TEST_F(LifecycleTest, AWritableDataDirectoryIsCheckedWithoutATrace) {
    Engine::Log::Capture log;
    runtime->Boot();
    EXPECT_FALSE(log.Contains("cannot be written"));
    // Whatever the boot check does to find out whether the directory is writable, it must leave no
    // file behind.
    EXPECT_TRUE(std::filesystem::is_empty(dataDir.DataPath()));
}

TEST_F(LifecycleTest, AQuitListenerThatFailsIsLoggedAndTheRuntimeStillEnds) {
    Engine::Log::Capture log;
    Engine::Application::Quitting().Add([] { throw std::runtime_error("Cannot write record file"); });
    // Ending the runtime raises Quitting. The exception has to be caught and logged on the way,
    // because one that escapes a destructor normally terminates the process.
    EXPECT_NO_THROW(runtime.reset());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Exception, "Cannot write record file"));
}

} // namespace

namespace {

// The destructor writes through the pointer without a null test, so freed must be set right after
// creation, and the flag must outlive the asset.
struct TrackedAsset : Engine::Asset {
    bool* freed = nullptr;
    ~TrackedAsset() override { *freed = true; }
};

TEST_F(LifecycleTest, ADestroyedAssetIsFreedAtTheEndOfTheFrame) {
    bool freed = false;
    auto* asset = runtime->CreateAsset<TrackedAsset>();
    asset->freed = &freed;
    Engine::Ref<TrackedAsset> ref(asset);
    Engine::Object::Destroy(asset);
    // As with scene objects, the asset stays reachable until the frame ends; then the handle turns
    // empty and the memory is released in the same Step.
    EXPECT_TRUE(ref);
    Step();
    EXPECT_FALSE(ref);
    EXPECT_TRUE(freed);
}

} // namespace
