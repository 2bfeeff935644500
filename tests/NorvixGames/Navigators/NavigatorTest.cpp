/*
 * Exercises a marker registry from both of its ends. Marker objects put their record into the
 * registry when enabled and take it out when disabled or destroyed, while presenters turn registry
 * changes into add and remove hooks. Two recording subclasses log those hooks, and the fixture
 * separately logs the registry's own notices, so the tests can tell what the registry raised from
 * what a presenter let through. Components are bound to their registry while inactive and switched
 * on afterwards, because enabling is what makes them register or catch up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NorvixGames/Navigators/HorizontalCompassBehaviour.h"
#include "NorvixGames/Navigators/HorizontalCompassMarkerObject.h"
#include "NorvixGames/Navigators/NavigationPath.h"
#include "NorvixGames/Navigators/NavigationPathMarkerObject.h"
#include "NorvixGames/Navigators/NavigatorBehaviour.h"
#include "TestSupport/RuntimeTest.h"

using namespace Engine;
using namespace NorvixGames::Navigators;

namespace {

using PathMarker = std::shared_ptr<NavigationPathMarker>;

// Records what the base asks it to build and tear down.
class RecordingPresenter : public NavigatorBehaviour<NavigationPathMarker> {
public:
    std::vector<std::string> calls;
    std::vector<PathMarker> added;

protected:
    void OnMarkerAdd(PathMarker marker) override {
        calls.push_back("add");
        added.push_back(marker);
    }
    void OnMarkerRemove(PathMarker) override { calls.push_back("remove"); }
};

// The base asks HasMarker before adding during catch-up, so the contents of `icons` decide what
// counts as missing. A test can seed the list by hand to pretend that an icon already exists.
class RecordingCompass : public HorizontalCompassBehaviour {
public:
    std::vector<Marker> icons;
    int removals = 0;

protected:
    bool HasMarker(Marker marker) override { return std::find(icons.begin(), icons.end(), marker) != icons.end(); }
    void OnMarkerAdd(Marker marker) override { icons.push_back(marker); }
    void OnMarkerRemove(Marker marker) override {
        // Counted before the erase, which does nothing when the marker has no icon, so notices for
        // unknown markers show up too.
        ++removals;
        std::erase(icons, marker);
    }
};

class NavigatorTest : public TestSupport::RuntimeTest {
protected:
    // The base fixture is constructed before this member, so `runtime` can already be used in the
    // initializer.
    NavigationPath* path = runtime->CreateAsset<NavigationPath>();
    std::vector<std::string> notices;

    void SetUp() override {
        path->OnMarkerAdd.Add([this](PathMarker) { notices.push_back("add"); });
        path->OnMarkerRemove.Add([this](PathMarker) { notices.push_back("remove"); });
    }
    // The runtime outlives this fixture's members and disables the marker objects when it ends.
    void TearDown() override {
        // The handlers capture this fixture and write to `notices`, which is destroyed before the
        // base part. Without the clearing, a marker object disabled during the runtime's end would
        // append to a dead vector.
        path->OnMarkerAdd.Clear();
        path->OnMarkerRemove.Clear();
    }

    // An inactive object carrying T bound to `path`, so the test switches it on when it chooses.
    template <class T>
    T* Inactive(const std::string& name) {
        auto* object = Make(name);
        // Deactivated before the component is added, so that enabling cannot run while the
        // registry pointer is still unset.
        object->SetActive(false);
        auto* component = object->AddComponent<T>();
        // The registry field has a different name in marker objects than in presenters. The
        // discarded branch is not compiled for T, so neither type needs the other's field.
        if constexpr (std::is_same_v<T, NavigationPathMarkerObject>) component->navigationPath = path;
        else component->navigator = path;
        return component;
    }
};

TEST_F(NavigatorTest, AddingTwiceKeepsOneEntryAndRemovalAlwaysNotifies) {
    auto a = std::make_shared<NavigationPathMarker>();
    auto stranger = std::make_shared<NavigationPathMarker>();
    path->AddMarker(a);
    path->AddMarker(a);
    path->RemoveMarker(stranger);
    EXPECT_EQ(path->GetMarkers(), std::vector<PathMarker>{a});
    // The second add of `a` raises nothing, but removing the stranger raises a notice although the
    // list did not change.
    EXPECT_EQ(notices, (std::vector<std::string>{"add", "remove"}));
    EXPECT_FALSE(path->ContainsMarker(stranger));

    auto copy = path->GetMarkers();
    path->RemoveMarker(a);
    EXPECT_EQ(copy.size(), 1u) << "GetMarkers hands out a copy";
    EXPECT_TRUE(path->GetMarkers().empty());
}

TEST_F(NavigatorTest, MarkerObjectsRegisterExactlyWhileEnabledAndSharedRecordsKeepOneEntry) {
    auto* first = Inactive<NavigationPathMarkerObject>("First");
    auto* second = Inactive<NavigationPathMarkerObject>("Second");
    // Both objects now hold the same record, so the registry sees one pointer twice and the second
    // activation is a silent duplicate.
    second->marker = first->marker;

    first->GetSceneObject()->SetActive(true);
    second->GetSceneObject()->SetActive(true);
    EXPECT_EQ(path->GetMarkers().size(), 1u);
    EXPECT_EQ(notices, std::vector<std::string>{"add"});

    second->SetEnabled(false);
    EXPECT_FALSE(path->ContainsMarker(first->marker)) << "either object unregisters the shared record";
    // The record is already gone, yet deactivating the first object still asks for its removal,
    // which explains the second "remove" in a row.
    first->GetSceneObject()->SetActive(false);
    EXPECT_EQ(notices, (std::vector<std::string>{"add", "remove", "remove"}));

    first->GetSceneObject()->SetActive(true);
    first->GetSceneObject()->SetActive(true);
    Object::Destroy(first->GetSceneObject());
    Step();
    EXPECT_EQ(notices, (std::vector<std::string>{"add", "remove", "remove", "add", "remove"}))
        << "setting the same state again is silent, destruction unregisters";
}

TEST_F(NavigatorTest, AnInstantiatedMarkerObjectRegistersItsOwnRecord) {
    auto* original = Inactive<NavigationPathMarkerObject>("Original");
    original->GetSceneObject()->SetActive(true);
    // The original is active, so its copy registers at once. Had the two shared a record, the
    // registry would still hold one entry.
    auto* copy = SceneObject::Instantiate(original);
    EXPECT_NE(copy->marker, original->marker);
    EXPECT_EQ(path->GetMarkers().size(), 2u);
}

TEST_F(NavigatorTest, APresenterCatchesUpWithTheRegistryWhenEnabled) {
    auto a = std::make_shared<NavigationPathMarker>();
    auto b = std::make_shared<NavigationPathMarker>();
    auto c = std::make_shared<NavigationPathMarker>();
    path->AddMarker(a);
    path->AddMarker(b);

    auto* presenter = Inactive<RecordingPresenter>("Presenter");
    presenter->GetSceneObject()->SetActive(true);
    EXPECT_EQ(presenter->added, (std::vector<PathMarker>{a, b})) << "registration order";

    // Disabled while presenting {a, b}; the registry then moves on to {b, c}. Enabling compares
    // the two, so `a` is removed, `c` is added, and `b` gets no further call.
    presenter->SetEnabled(false);
    path->RemoveMarker(a);
    path->AddMarker(c);
    EXPECT_EQ(presenter->calls.size(), 2u) << "a disabled presenter misses notices";
    EXPECT_EQ(presenter->PresentedMarkers().size(), 2u) << "and keeps its presentations";

    presenter->SetEnabled(true);
    EXPECT_EQ(presenter->calls, (std::vector<std::string>{"add", "add", "remove", "add"}));
    EXPECT_EQ(presenter->PresentedMarkers(), (std::vector<PathMarker>{b, c}));

    // The registry does raise a notice for this unknown marker, so it is the presenter that drops
    // it.
    path->RemoveMarker(std::make_shared<NavigationPathMarker>());
    path->AddMarker(c);
    EXPECT_EQ(presenter->calls.size(), 4u) << "unregistered removals and repeated adds reach nothing";
    path->RemoveMarker(b);
    EXPECT_EQ(presenter->calls.back(), "remove");
}

TEST_F(NavigatorTest, APresenterEnabledFirstFollowsAddNotices) {
    auto* presenter = Inactive<RecordingPresenter>("Presenter");
    presenter->GetSceneObject()->SetActive(true);
    auto* marker = Inactive<NavigationPathMarkerObject>("Marker");
    marker->GetSceneObject()->SetActive(true);
    EXPECT_EQ(presenter->added, std::vector<PathMarker>{marker->marker});
    Object::Destroy(marker->GetSceneObject());
    Step();
    EXPECT_TRUE(presenter->PresentedMarkers().empty());
}

TEST_F(NavigatorTest, TheCompassPresenterAddsMissingIconsAndGetsNoticesUnfiltered) {
    auto* compass = runtime->CreateAsset<HorizontalCompass>();
    auto a = std::make_shared<HorizontalCompassMarker>();
    auto b = std::make_shared<HorizontalCompassMarker>();
    compass->AddMarker(a);

    auto* object = Make("Compass");
    object->SetActive(false);
    auto* strip = object->AddComponent<RecordingCompass>();
    strip->compass = compass;
    // Seeded before activation, so catch-up finds an icon for `a` and skips it. The icon for `b`
    // comes from a live notice instead.
    strip->icons.push_back(a);
    object->SetActive(true);
    compass->AddMarker(b);
    EXPECT_EQ(strip->icons, (std::vector<HorizontalCompassBehaviour::Marker>{a, b})) << "no second icon for a";

    strip->SetEnabled(false);
    compass->RemoveMarker(a);
    strip->SetEnabled(true);
    EXPECT_EQ(strip->icons.size(), 2u) << "an icon that left while disabled stays";

    // The removal of `a` was missed while the strip was disabled, so the count of 1 comes from
    // this stranger alone.
    compass->RemoveMarker(std::make_shared<HorizontalCompassMarker>());
    EXPECT_EQ(strip->removals, 1) << "removal notices are passed on unfiltered";
}

} // namespace
