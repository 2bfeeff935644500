/*
 * Covers four ways of having one instance of a type: a scene component, a component that survives
 * scene loads, a settings asset read from a folder, and a plain object made on first access. For
 * the components, the first one created claims the static instance and a later copy destroys its
 * own object. That destruction and the release of the instance take effect at the end of a frame,
 * hence the Step and Frames calls between actions and checks.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "NorvixGames/Patterns/PersistentSingletonComponent.h"
#include "NorvixGames/Patterns/Singleton.h"
#include "NorvixGames/Patterns/SingletonComponent.h"
#include "NorvixGames/Patterns/SingletonSettingsAsset.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

using namespace Engine;
using namespace NorvixGames::Patterns;

namespace {

struct Manager : SingletonComponent<Manager> {
    bool active() const { return IsActiveInstance(); }
};

struct Loader : PersistentSingletonComponent<Loader> {};

struct TuningSettings : SingletonSettingsAsset<TuningSettings> {
    float speed = 1.f;
    int laps = 3;
    ENGINE_FIELDS(speed, laps)
};

class SingletonTest : public TestSupport::RuntimeTest {};

TEST_F(SingletonTest, TheFirstInstanceRegistersAndADuplicateDestroysItsObjectAtTheEndOfTheFrame) {
    auto* parent = Make("parent");
    parent->GetTransform()->SetPosition({1, 2, 3});
    auto* holder = Make("first", parent);
    holder->GetTransform()->SetLocalPosition({0, 0, 1});
    auto* first = holder->AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), first);
    EXPECT_TRUE(first->active());
    EXPECT_EQ(holder->Parent(), nullptr) << "detached to the scene root";
    // Detaching keeps the world position: parent (1, 2, 3) plus local (0, 0, 1) gives (1, 2, 4).
    EXPECT_EQ(holder->GetTransform()->Position(), Vector3(1, 2, 4));

    auto* duplicateObject = Make("second");
    Make("child", duplicateObject);
    auto* duplicate = duplicateObject->AddComponent<Manager>();
    Ref<SceneObject> duplicateRef(duplicateObject);
    // The copy is inactive as an instance at once, though its object lives until the frame ends;
    // code in that gap has to ask IsActiveInstance.
    EXPECT_FALSE(duplicate->active());
    EXPECT_EQ(Manager::Instance(), first);
    EXPECT_TRUE(duplicateRef) << "removed only at the end of the frame";
    Step();
    EXPECT_FALSE(duplicateRef);
    EXPECT_EQ(Manager::Instance(), first);
}

TEST_F(SingletonTest, AfterTheInstanceIsDestroyedANewOneRegisters) {
    auto* first = Make("a")->AddComponent<Manager>();
    Object::Destroy(first->GetSceneObject());
    Step();
    EXPECT_FALSE(Manager::HasInstance());
    EXPECT_EQ(Manager::Instance(), nullptr);
    auto* next = Make("b")->AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), next);
}

TEST_F(SingletonTest, WaitInstanceFinishesOnceAnInstanceExists) {
    struct Waiter : Behaviour {
        bool done = false;
        Routine Run() {
            co_await Manager::WaitInstance();
            done = true;
        }
    };
    auto* waiter = Make("w")->AddComponent<Waiter>();
    waiter->StartCoroutine(waiter->Run());
    // Two frames without a Manager show that the coroutine really waits; one frame after the
    // component appears is enough to finish it.
    Frames(2);
    EXPECT_FALSE(waiter->done);
    Make("m")->AddComponent<Manager>();
    Step();
    EXPECT_TRUE(waiter->done);
}

TEST_F(SingletonTest, APersistentInstanceSurvivesLoadsAndCopiesInNewScenesDestroyThemselves) {
    // Each load of this scene creates another Loader, which has to give way to the one that was
    // carried over.
    SceneRegistry::Register("SingletonScene", 80, [] { SceneObject::Create("copy")->AddComponent<Loader>(); });
    auto* first = Make("loader")->AddComponent<Loader>();
    // The second pass shows that the kept instance survives repeated loads and that copies do not
    // pile up.
    for (int i = 0; i < 2; ++i) {
        SceneManager::LoadSceneAsync("SingletonScene");
        Frames(2);
        EXPECT_EQ(Loader::Instance(), first);
        EXPECT_EQ(SceneObject::FindObjectsOfType<Loader>().size(), 1u);
    }
    EXPECT_EQ(first->GetSceneObject()->GetScene(), SceneManager::DontDestroyOnLoadScene());
    SceneRegistry::Unregister("SingletonScene");
}

TEST_F(SingletonTest, ASettingsAssetLoadsByClassNameAndAMissingOneIsLookedUpAgain) {
    auto folder = dataDir.Root() / "Resources";
    Resources::SetDirectory(folder);
    // The null result is not remembered; otherwise the lookup after the file is written would fail
    // too.
    EXPECT_EQ(TuningSettings::Instance(), nullptr);
    std::filesystem::create_directories(folder);
    // The class name is the file name, so renaming the struct means renaming its asset. The
    // temporary stream closes at the end of this statement, so the text is on disk before the next
    // lookup.
    std::ofstream(folder / "TuningSettings.json") << R"({"speed":2.5})";
    auto* settings = TuningSettings::Instance();
    ASSERT_NE(settings, nullptr);
    EXPECT_FLOAT_EQ(settings->speed, 2.5f);
    EXPECT_EQ(settings->laps, 3) << "a missing member keeps its default";
    EXPECT_EQ(TuningSettings::Instance(), settings);
    Resources::SetDirectory({});
}

TEST(PlainSingletonTest, CreatedOnceOnFirstAccess) {
    struct Counter {
        int value = 0;
    };
    Singleton<Counter>::Instance().value = 7;
    EXPECT_EQ(Singleton<Counter>::Instance().value, 7);
}

} // namespace
