/*
 * Drives the static ViewportManager through a test runtime and checks which screens are shown, how
 * they are sorted, what counts as an overlay and where the back history leads. The fixture
 * registers a builder for the UI scene, LoadUI runs the start-up load on it, and each test then
 * changes viewports and reads back screen state or the trace written by the probe screens.
 * Registration has to come before InitializeOnLoad, and time must be run for animations to end.
 * The scene registry outlives a single test, so the fixture puts the previous builder back.
 */
#include "NorvixGames/VixGUI/ViewportManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "NorvixGames/VixGUI/UIScreenButton.h"
#include "NorvixGames/VixGUI/ViewportBackButton.h"
#include "NorvixGames/VixGUI/VixGUITestSupport.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"

namespace NorvixGames::VixGUI {
namespace {

using namespace Testing;
using Engine::SceneRegistry;

// The order of this list becomes the order of the screens in the viewport that a click opens.
class OpenAB : public UIScreenButton {
protected:
    std::vector<ScreenType> ScreenTypes() const override { return {ScreenType::Of<ScreenA>(), ScreenType::Of<ScreenB>()}; }
};

// Names a class for which no builder here creates a screen, so the lookup at the click has to
// fail.
class OpenMissing : public UIScreenButton {
protected:
    std::vector<ScreenType> ScreenTypes() const override { return {ScreenType::Of<NeverRegistered>()}; }
};

// Screens A, B and C (B's show takes twice as long) in "UIScene", loaded the way start-up does.
class ViewportManagerTest : public TestSupport::RuntimeTest {
protected:
    Trace trace;
    ScreenA* a = nullptr;
    ScreenB* b = nullptr;
    ScreenC* c = nullptr;
    // Built in the scene after the three screens.
    std::function<void()> extra;

    // The result is dereferenced, so a builder must already be registered under this name. The
    // copy is taken before LoadUI overwrites the entry.
    void SetUp() override { original = *SceneRegistry::BuilderOf(ViewportManager::UI_SCENE_NAME); }
    void TearDown() override { SceneRegistry::Register(ViewportManager::UI_SCENE_NAME, -1, original); }

    // A builder passed in replaces the default one whole: a, b and c stay null and extra is not
    // run unless that builder sees to it.
    void LoadUI(SceneRegistry::Builder builder = {}) {
        if (!builder)
            builder = [this] {
                a = BuildScreen<ScreenA>("A", &trace);
                // The longer show (0.2 s against 0.1 s) leaves a span in which A has finished and
                // B has not, which the test of the animation wait depends on.
                b = BuildScreen<ScreenB>("B", &trace, {0.2f, 0.1f, false});
                c = BuildScreen<ScreenC>("C", &trace);
                if (extra) extra();
            };
        SceneRegistry::Register(ViewportManager::UI_SCENE_NAME, -1, std::move(builder));
        ViewportManager::InitializeOnLoad();
        Step();
        Settle();
        // Drops whatever the hooks wrote during loading, so that a test's first Take starts from
        // its own actions.
        trace.clear();
    }
    // Half a second outlasts the longest show and a hide even back to back: 0.2 + 0.1 = 0.3 s.
    void Settle() { runtime->RunFor(0.5f); }
    // Hands out the trace and leaves an empty one behind, so each call reports only the hooks
    // since the previous call.
    Trace Take() { return std::exchange(trace, {}); }
    static int Order(UIScreen* screen) { return screen->GetCanvas()->SortingOrder(); }

private:
    SceneRegistry::Builder original;
};

TEST_F(ViewportManagerTest, RegistryHoldsTheActiveScreensOfUISceneUnderOnePersistentRoot) {
    // Before anything is loaded, asking whether a screen exists is harmless, while fetching it
    // throws.
    EXPECT_FALSE(ViewportManager::HasScreen<ScreenA>());
    EXPECT_THROW(ViewportManager::GetScreen<ScreenA>(), UIScreenNotFoundException);
    EXPECT_FALSE(ViewportManager::IsInitialized());

    DerivedA* derived = nullptr;
    LoadUI([&] {
        auto* menu = Make("Menu");
        b = BuildScreen<ScreenB>("B", &trace, {}, menu);
        // Built before the plain A on purpose of the lookup checks below: a search for ScreenA
        // must stop here, at index 1, and not go on to the exact class at index 2.
        derived = BuildScreen<DerivedA>("Derived", &trace, {}, menu);
        a = BuildScreen<ScreenA>("A", &trace);
        auto* off = Make("Off");
        BuildScreen<ScreenC>("C", &trace, {}, off);
        // C now sits below an inactive parent, so it is in the scene but must not be counted among
        // the registered screens.
        off->SetActive(false);
    });

    ASSERT_EQ(ViewportManager::AllScreens().size(), 3u);
    EXPECT_EQ(ViewportManager::AllScreens()[0].Get(), b);
    EXPECT_EQ(ViewportManager::AllScreens()[1].Get(), derived);
    EXPECT_EQ(ViewportManager::AllScreens()[2].Get(), a);

    // Both lookups find the first screen that is the class or derives from it.
    EXPECT_EQ(ViewportManager::GetScreen<ScreenA>(), derived);
    EXPECT_EQ(ViewportManager::GetScreen(ScreenType::Of<ScreenA>()), derived);
    // Each screen class here derives from ProbeScreen, so the first entry wins, which is B.
    EXPECT_EQ(ViewportManager::GetScreen(ScreenType::Of<ProbeScreen>()), b);
    EXPECT_EQ(ViewportManager::GetScreen<DerivedA>(), derived);
    EXPECT_FALSE(ViewportManager::HasScreen<ScreenC>());
    EXPECT_THROW(ViewportManager::GetScreen(ScreenType::Of<NeverRegistered>()), UIScreenNotFoundException);
    // An inactive screen is treated like one that does not exist: the question throws instead of
    // answering false.
    EXPECT_THROW(ViewportManager::IsScreenLoaded<ScreenC>(), UIScreenNotFoundException);

    auto* root = Engine::SceneObject::Find("User Interface");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(ViewportManager::IsInitialized());
    EXPECT_EQ(root->GetScene(), Engine::SceneManager::DontDestroyOnLoadScene());
    // The scene's root objects move as they are: Menu, A and Off. Off comes along although its
    // screen is not registered.
    ASSERT_EQ(root->ChildCount(), 3u);
    EXPECT_EQ(root->Child(0)->Name(), "Menu");
    EXPECT_EQ(root->Child(2)->Name(), "Off");
    EXPECT_FALSE(Engine::SceneManager::GetSceneByName(ViewportManager::UI_SCENE_NAME).IsValid());

    // A later "UIScene" is thrown away whole.
    Engine::SceneManager::LoadSceneAsync(ViewportManager::UI_SCENE_NAME, Engine::LoadSceneMode::Additive);
    Settle();
    EXPECT_EQ(ViewportManager::AllScreens().size(), 3u);
    // A DerivedA is also a ScreenA, so the first load accounts for both. A second copy left behind
    // would make it 4. The builder's pointers may not be used from here on, as a rebuild points
    // them at the discarded copies.
    EXPECT_EQ(Engine::SceneObject::FindObjectsOfType<ScreenA>(true).size(), 2u);
    EXPECT_FALSE(Engine::SceneManager::GetSceneByName(ViewportManager::UI_SCENE_NAME).IsValid());
}

TEST_F(ViewportManagerTest, ChangingViewportsHidesTheOldScreensAndShowsTheNewOnes) {
    LoadUI();
    int changes = 0;
    ViewportManager::OnViewportChanged().Add([&] { ++changes; });
    auto viewA = Viewport::Create<ScreenA>(0);
    auto viewB = Viewport::Create<ScreenB>(0);

    ViewportManager::ChangeViewport(viewA, true);
    EXPECT_EQ(ViewportManager::CurrentViewport(), viewA);
    EXPECT_TRUE(a->IsLoaded());
    Settle();
    ViewportManager::ChangeViewport(viewB, true);
    // The loaded state flips within the call, before any animation time has passed.
    EXPECT_FALSE(a->IsLoaded());
    EXPECT_TRUE(b->IsLoaded());
    Settle();
    // No entry ends in "(loaded)": the load hook runs before the screen counts as loaded, the
    // unload hook once it no longer does. A's unload hook comes after B's load hook.
    EXPECT_EQ(Take(), (Trace{"A load", "B load", "A unload"}));

    // The current viewport again: its screens replay their show without an unload in between.
    ViewportManager::ChangeViewport(viewB, true);
    Settle();
    EXPECT_EQ(Take(), (Trace{"B load"}));
    EXPECT_TRUE(b->IsLoaded());

    // The history holds viewA and then viewB, because showing viewB again pushed viewB itself. The
    // first step back therefore stays on viewB, the second reaches viewA and the third finds
    // nothing left.
    ViewportManager::LoadPreviousViewport();
    EXPECT_EQ(ViewportManager::CurrentViewport(), viewB);
    ViewportManager::LoadPreviousViewport();
    EXPECT_EQ(ViewportManager::CurrentViewport(), viewA);
    Settle();
    ViewportManager::LoadPreviousViewport();
    EXPECT_EQ(ViewportManager::CurrentViewport(), nullptr);
    Settle();
    // The first step replays B, the second shows A and unloads B, and the third unloads A with
    // nothing to show in its place.
    EXPECT_EQ(Take(), (Trace{"B load", "A load", "B unload", "A unload"}));
    EXPECT_FALSE(a->IsLoaded());
    EXPECT_FALSE(b->IsLoaded());
    // Three direct changes and three steps back make 6; the repeat of viewB and the step to no
    // viewport count too.
    EXPECT_EQ(changes, 6);
}

TEST_F(ViewportManagerTest, HistoryKeepsTheTwentyNewestAndWalksBackToNone) {
    LoadUI();
    std::vector<std::shared_ptr<Viewport>> views;
    // No time runs between these changes, so shows and hides are cut short over and over. Even
    // entries hold A, odd ones B.
    for (int i = 0; i < 22; ++i) {
        views.push_back(i % 2 ? Viewport::Create<ScreenB>(0) : Viewport::Create<ScreenA>(0));
        ViewportManager::ChangeViewport(views.back(), true);
    }
    // 21 pushes: the first one pushed is gone.
    for (int i = 20; i >= 1; --i) {
        // The first change leaves no viewport and pushes nothing; the other 21 push views[0] to
        // views[20]. With room for twenty, views[0] drops out and the steps lead from views[20]
        // down to views[1].
        ViewportManager::LoadPreviousViewport();
        ASSERT_EQ(ViewportManager::CurrentViewport(), views[i]) << "step back to " << i;
    }
    // The history is empty now, so this step ends at no viewport and not at the dropped views[0].
    ViewportManager::LoadPreviousViewport();
    EXPECT_EQ(ViewportManager::CurrentViewport(), nullptr);
    Settle();
    // After all the interrupted animations no screen may be stuck half shown, including C, which
    // was in none of the viewports.
    for (UIScreen* screen : {static_cast<UIScreen*>(a), static_cast<UIScreen*>(b), static_cast<UIScreen*>(c)})
        EXPECT_FALSE(screen->IsLoaded() || screen->IsAnimating()) << screen->Name();
}

TEST_F(ViewportManagerTest, CurrentViewportNumbersItsScreensAndFollowsItsEdits) {
    LoadUI();
    auto view = std::make_shared<Viewport>(10);
    int added = 0, removed = 0;
    view->OnScreenAdded.Add([&](UIScreen*) { ++added; });
    view->OnScreenRemoved.Add([&](UIScreen*) { ++removed; });
    view->AddScreen<ScreenA>();
    view->AddScreen<ScreenB>();
    // A screen already in the list is not added again and raises no event, hence 2 below.
    view->AddScreen<ScreenA>();
    EXPECT_EQ(added, 2);
    EXPECT_FALSE(a->IsLoaded()) << "a viewport that is not current shows nothing";

    ViewportManager::ChangeViewport(view, true);
    // The sorting order is the viewport's start index plus the position in the list: 10 + 0 for A,
    // 10 + 1 for B.
    EXPECT_EQ(Order(a), 10);
    EXPECT_EQ(Order(b), 11);

    EXPECT_TRUE(view->RemoveScreen<ScreenA>());
    EXPECT_FALSE(a->IsLoaded());
    // B moved from position 1 to 0, and the current viewport renumbers it at once.
    EXPECT_EQ(Order(b), 10);
    // Removing a screen that is no longer in the list returns false and raises no event, so the
    // count stays at 1.
    EXPECT_FALSE(view->RemoveScreen(a));
    EXPECT_EQ(removed, 1);

    // An insert into the current viewport shows the screen right away and moves B back from 10 to
    // 11.
    view->InsertScreen<ScreenC>(0);
    EXPECT_TRUE(c->IsLoaded());
    EXPECT_EQ(Order(c), 10);
    EXPECT_EQ(Order(b), 11);
    EXPECT_EQ(added, 3);

    // The viewport left behind keeps no hold on the screens.
    ViewportManager::ChangeViewport(nullptr, false);
    view->AddScreen<ScreenA>();
    EXPECT_FALSE(a->IsLoaded());
}

TEST_F(ViewportManagerTest, InsertPositionsAndOutOfRangeInserts) {
    LoadUI();
    auto names = [](const Viewport& v) {
        std::string out;
        for (const auto& s : v.Screens()) out += s->Name();
        return out;
    };

    auto view = Viewport::Create<ScreenB>(0);
    // The anchor C is not in the list. Inserting after a missing anchor puts the screen at the
    // front.
    view->InsertScreenAfter<ScreenA>(ScreenType::Of<ScreenC>());
    EXPECT_EQ(names(*view), "AB");
    view->InsertScreenAfter<ScreenC>(ScreenType::Of<ScreenA>());
    EXPECT_EQ(names(*view), "ACB");

    auto other = Viewport::Create<ScreenB>(0);
    int added = 0;
    other->OnScreenAdded.Add([&](UIScreen*) { ++added; });
    // Inserting before a missing anchor is an error, unlike inserting after one.
    EXPECT_THROW(other->InsertScreenBefore<ScreenA>(ScreenType::Of<ScreenC>()), std::invalid_argument);
    // The list has one entry, so index 2 lies past its end.
    EXPECT_THROW(other->InsertScreen<ScreenA>(2), std::invalid_argument);
    EXPECT_THROW(other->InsertScreen<ScreenA>(-1), std::invalid_argument);
    // Already in the list: nothing to insert, so no error either.
    EXPECT_NO_THROW(other->InsertScreenBefore<ScreenB>(ScreenType::Of<ScreenC>()));
    // The refused inserts left neither a changed list nor an event behind.
    EXPECT_EQ(names(*other), "B");
    EXPECT_EQ(added, 0);
    other->InsertScreenBefore<ScreenA>(ScreenType::Of<ScreenB>());
    EXPECT_EQ(names(*other), "AB");

    auto built = Viewport::Create(3, {ScreenType::Of<ScreenC>(), ScreenType::Of<ScreenA>()});
    // The viewport keeps the order of the given types, not the order in which the scene created
    // the screens.
    EXPECT_EQ(names(*built), "CA");
    EXPECT_EQ(built->SortingOrderStartIndex(), 3);
    EXPECT_EQ(built->GetScreen<ProbeScreen>(), c);
    // A viewport answers null for a screen it does not hold, where the manager's own lookup
    // throws.
    EXPECT_EQ(built->GetScreen<ScreenB>(), nullptr);
    EXPECT_THROW(Viewport::Create<NeverRegistered>(0), UIScreenNotFoundException);
    EXPECT_THROW(view->AddScreen<NeverRegistered>(), UIScreenNotFoundException);
}

TEST_F(ViewportManagerTest, OverlaysStayAcrossChangesUntilAViewportTakesThemOver) {
    LoadUI();
    auto viewA = Viewport::Create<ScreenA>(0);
    auto viewB = Viewport::Create<ScreenB>(0);
    ViewportManager::ChangeViewport(viewA, true);
    ViewportManager::LoadOverlayScreen<ScreenC>(99);
    EXPECT_TRUE(c->IsLoadedAsOverlay());
    EXPECT_FALSE(a->IsLoadedAsOverlay());
    // An overlay takes the given sorting order as it is; no viewport start index is added.
    EXPECT_EQ(Order(c), 99);

    ViewportManager::ChangeViewport(viewB, true);
    EXPECT_TRUE(c->IsLoaded());
    EXPECT_EQ(Order(c), 99);

    // Going back from an overlay only hides that overlay. The viewport below stays and no history
    // entry is used up.
    c->BackPreviousScreen();
    EXPECT_FALSE(c->IsLoaded());
    EXPECT_EQ(ViewportManager::CurrentViewport(), viewB);
    // viewA is waiting in the history at this point, so a step back made by mistake would show up
    // as a change of viewport.
    a->BackPreviousScreen();
    EXPECT_EQ(ViewportManager::CurrentViewport(), viewB) << "a hidden screen has nothing to go back from";

    ViewportManager::LoadOverlayScreen<ScreenC>(99);
    ViewportManager::UnloadOverlayScreen<ScreenC>();
    EXPECT_FALSE(c->IsLoaded());
    // The overlay is hidden already; unloading it again does nothing.
    EXPECT_NO_THROW(ViewportManager::UnloadOverlayScreen<ScreenC>());

    ViewportManager::LoadOverlayScreen<ScreenC>(99);
    // C is still showing as an overlay when this viewport claims it. It then gets its number from
    // the list: 5 + 1 = 6 in place of 99.
    ViewportManager::ChangeViewport(Viewport::Create(5, {ScreenType::Of<ScreenB>(), ScreenType::Of<ScreenC>()}), true);
    EXPECT_FALSE(c->IsLoadedAsOverlay());
    EXPECT_EQ(Order(c), 6);
    // As part of the current viewport C is no overlay any more, so the call throws and leaves it
    // shown.
    EXPECT_THROW(ViewportManager::UnloadOverlayScreen<ScreenC>(), IsNotOverlayScreenException);
    EXPECT_TRUE(c->IsLoaded());

    // The back history was not touched by the overlays.
    ViewportManager::LoadPreviousViewport();
    // Only viewA and viewB were pushed, by the two changes that left them.
    EXPECT_EQ(ViewportManager::CurrentViewport(), viewB);
    ViewportManager::LoadPreviousViewport();
    EXPECT_EQ(ViewportManager::CurrentViewport(), viewA);

    ViewportManager::ClearViewport();
    EXPECT_EQ(ViewportManager::CurrentViewport(), nullptr);
    ViewportManager::LoadOverlayScreen<ScreenB>(1);
    EXPECT_TRUE(b->IsLoadedAsOverlay()) << "with no viewport a shown screen is an overlay";
}

TEST_F(ViewportManagerTest, WaitViewportAnimationsWaitsForEveryScreenOfTheCurrentViewport) {
    LoadUI();
    bool done = false;
    // A coroutine's frame keeps copies of its parameters, while captures stay in the lambda
    // object. Passing the flag as a pointer keeps the routine independent of the lambda's
    // lifetime.
    auto wait = [](bool* flag) -> Engine::Routine {
        co_await ViewportManager::WaitViewportAnimationsComplete();
        *flag = true;
    };
    runtime->StartRoutine(wait(&done));
    EXPECT_TRUE(done) << "no viewport: ends at once";

    done = false;
    ViewportManager::ChangeViewport(Viewport::Create(0, {ScreenType::Of<ScreenA>(), ScreenType::Of<ScreenB>()}), true);
    runtime->StartRoutine(wait(&done));
    // Stops as A's 0.1 s show ends, with about half of B's 0.2 s still to go, so a wait that
    // looked at the first screen alone would already be done.
    ASSERT_TRUE(runtime->RunUntil([&] { return !a->IsAnimating(); }));
    EXPECT_FALSE(done);
    ASSERT_TRUE(runtime->RunUntil([&] { return done; }));
    EXPECT_FALSE(b->IsAnimating());
}

TEST_F(ViewportManagerTest, BackButtonWorksOncePerShowOfItsScreen) {
    ViewportBackButton* backButton = nullptr;
    // Runs at the end of the default builder, when b is set. The button goes below B's object,
    // which ties it to that screen.
    extra = [&] {
        auto* object = Engine::UI::CreateUIObject("Back", b->GetSceneObject())->GetSceneObject();
        backButton = object->AddComponent<ViewportBackButton>();
    };
    LoadUI();
    Engine::Button* back = backButton->GetButton();
    ASSERT_NE(back, nullptr);
    auto viewA = Viewport::Create<ScreenA>(0);
    auto viewB = Viewport::Create<ScreenB>(0);
    ViewportManager::ChangeViewport(viewA, true);
    ViewportManager::ChangeViewport(viewB, true);

    EXPECT_TRUE(back->Click());
    EXPECT_EQ(ViewportManager::CurrentViewport(), viewA);
    // The click used up the only history entry. The button switches itself off, so a second click
    // cannot step on from viewA to no viewport.
    EXPECT_FALSE(back->Interactable());
    EXPECT_FALSE(back->Click());

    ViewportManager::ChangeViewport(viewB, true);
    // Showing B again is what makes its button usable again.
    EXPECT_TRUE(back->Interactable());
    EXPECT_TRUE(back->Click());
    EXPECT_EQ(ViewportManager::CurrentViewport(), viewA);

    // With no screen above it the button still takes the click and switches itself off, but does
    // not go back: the empty history would otherwise have led to no viewport.
    auto* loose = Make("Loose")->AddComponent<ViewportBackButton>();
    EXPECT_TRUE(loose->GetButton()->Click());
    EXPECT_FALSE(loose->GetButton()->Interactable());
    EXPECT_EQ(ViewportManager::CurrentViewport(), viewA);
}

TEST_F(ViewportManagerTest, ScreenButtonsFindTheirScreensAtTheFirstClick) {
    Engine::Button* open = nullptr;
    Engine::Button* missing = nullptr;
    // Created with the screens, before the registry is filled.
    extra = [&] {
        auto* object = Make("Open");
        open = object->AddComponent<Engine::Button>();
        object->AddComponent<OpenAB>();
        auto* other = Make("Missing");
        missing = other->AddComponent<Engine::Button>();
        other->AddComponent<OpenMissing>();
    };
    LoadUI();

    open->Click();
    auto first = ViewportManager::CurrentViewport();
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->Screens().size(), 2u);
    EXPECT_EQ(first->Screens()[0].Get(), a);
    EXPECT_EQ(first->Screens()[1].Get(), b);
    EXPECT_TRUE(a->IsLoaded() && b->IsLoaded());

    // The capture has to exist before the click. The exception raised by the handler is logged and
    // does not leave Click, and the current viewport stays as it was.
    Engine::Log::Capture log;
    missing->Click();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Exception, "UIScreenNotFoundException"));
    EXPECT_EQ(ViewportManager::CurrentViewport(), first);

    open->Click();
    EXPECT_EQ(ViewportManager::CurrentViewport(), first) << "the same viewport is reused";
    // The second click pushed the same viewport onto the history. Without that entry this step
    // would end at no viewport.
    ViewportManager::LoadPreviousViewport();
    EXPECT_EQ(ViewportManager::CurrentViewport(), first) << "each click is recorded";
}

TEST(ViewportExceptionsTest, DeriveFromTheStandardExceptionAndNameTheirClass) {
    // Binding to a const reference keeps the temporary alive to the end of the test, so what() can
    // still be read below.
    const std::exception& notFound = UIScreenNotFoundException();
    const std::exception& notOverlay = IsNotOverlayScreenException();
    EXPECT_STREQ(notFound.what(), "UIScreenNotFoundException");
    EXPECT_STREQ(notOverlay.what(), "IsNotOverlayScreenException");
}

} // namespace
} // namespace NorvixGames::VixGUI
