/*
 * Drives an EventSystem with made-up pointer input and checks which objects react and in what
 * order. Button listeners and Probe handlers append to one shared list of strings, so most tests
 * place a few objects, feed in moves, presses and releases, and compare the list with the expected
 * sequence. Other tests ask directly for the raycast hit, the selected object or a button's
 * selection state. The order of objects and input calls matters, because later objects cover
 * earlier ones and a release counts only against the press of the same pointer.
 */
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestSupport/UITest.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"

namespace {

using namespace Engine;

// Shared by the probes and button listeners so that the order between different objects can be
// checked too. It outlives a single test, so it has to be emptied before each one.
std::vector<std::string> log;

// Records every pointer event that reaches its object.
class Probe : public Behaviour,
              public IPointerEnterHandler,
              public IPointerExitHandler,
              public IPointerDownHandler,
              public IPointerUpHandler,
              public IPointerClickHandler,
              public IBeginDragHandler,
              public IDragHandler,
              public IEndDragHandler,
              public IScrollHandler {
public:
    // Puts the object's name first, which lets one list tell apart probes sitting on different
    // objects.
    void Note(const std::string& what) { log.push_back(Name() + " " + what); }
    void OnPointerEnter(const PointerEventData&) override { Note("enter"); }
    void OnPointerExit(const PointerEventData&) override { Note("exit"); }
    void OnPointerDown(const PointerEventData&) override { Note("down"); }
    void OnPointerUp(const PointerEventData&) override { Note("up"); }
    void OnPointerClick(const PointerEventData&) override { Note("click"); }
    void OnBeginDrag(const PointerEventData&) override { Note("begin"); }
    // Only the horizontal part is noted, cut to a whole number: a purely vertical drag is recorded
    // as "drag 0".
    void OnDrag(const PointerEventData& e) override { Note("drag " + std::to_string(int(e.Delta.x))); }
    void OnEndDrag(const PointerEventData&) override { Note("end"); }
    void OnScroll(const PointerEventData& e) override { Note("scroll " + std::to_string(int(e.ScrollDelta.y))); }
};

class EventSystemTest : public TestSupport::UITest {
protected:
    void SetUp() override { log.clear(); }

    // A nested element is centred on its parent.
    static void Centre(RectTransform* rect, Vector2 centre, Vector2 size, SceneObject* parent) {
        // With a parent the centre argument is not used: the element gets its size and a zero
        // offset from its anchors. Without one, the centre is a point on the screen.
        if (parent) {
            rect->SetSizeDelta(size);
            rect->SetAnchoredPosition(Vector2::Zero());
        } else {
            Place(rect, centre, size);
        }
    }
    Button* MakeButton(const std::string& name, Vector2 centre, SceneObject* parent = nullptr) {
        auto* button = UI::CreateButton(name, parent ? parent : Root());
        Centre(button->GetComponent<RectTransform>(), centre, {100.f, 40.f}, parent);
        // The name is captured by copy because the listener runs long after this function's
        // parameter is gone.
        button->OnClick.AddListener([name] { log.push_back(name + " clicked"); });
        return button;
    }
    // The panel gets an Image, which makes it something a raycast can hit, but no handlers. A test
    // that needs events from it adds a Probe.
    Image* MakePanel(const std::string& name, Vector2 centre, Vector2 size, SceneObject* parent = nullptr) {
        auto* rect = UI::CreateUIObject(name, parent ? parent : Root());
        Centre(rect, centre, size, parent);
        return rect->GetSceneObject()->AddComponent<Image>();
    }
};

TEST_F(EventSystemTest, AButtonClicksWhenThePointerGoesDownAndUpOverIt) {
    MakeButton("A", {200.f, 200.f});
    // The button spans 150 to 250 across and 180 to 220 up, so this point is off its centre but
    // still inside.
    Click({210.f, 190.f});
    EXPECT_EQ(log, std::vector<std::string>{"A clicked"});

    log.clear();
    // Down on it and up elsewhere, or down elsewhere and up on it, is no click.
    events->PointerDown(0, {200.f, 200.f});
    // The press began on the button, but the release lands on empty space, so the click is
    // dropped.
    events->PointerUp(0, {600.f, 600.f});
    events->PointerDown(0, {600.f, 600.f});
    events->PointerUp(0, {200.f, 200.f});
    EXPECT_TRUE(log.empty());
}

TEST_F(EventSystemTest, AClickThatSwitchesTheEventSystemOffEndsThere) {
    // Runs the same steps for two pointer ids, so that switching off inside a click is checked for
    // both.
    for (int pointer : {0, 3}) {
        log.clear();
        auto* button = MakeButton("Off", {200.f, 200.f});
        // This listener is added after the one that writes to the log, so "Off clicked" is noted
        // first. The event system is then disabled while it is still in the middle of handling the
        // release.
        button->OnClick.AddListener([this] { events->SetEnabled(false); });
        Click({200.f, 200.f}, pointer);
        EXPECT_EQ(log, std::vector<std::string>{"Off clicked"}) << pointer;
        // Once switched off, the system must not go on to record the pointer as being over the
        // button.
        EXPECT_FALSE(events->IsPointerOverObject(pointer));
        // The next pass needs a working event system again, and the old button must be gone
        // because a new one is made at the same spot.
        events->SetEnabled(true);
        Object::Destroy(button->GetSceneObject());
        Step();
    }
}

TEST_F(EventSystemTest, EventsGoUpTheHierarchyToTheFirstHandlerInOrder) {
    // Three nested squares share one centre, with probes on the outer two. The innermost takes the
    // hit, so events have to climb from it to find a handler.
    auto* outer = MakePanel("Outer", {300.f, 300.f}, {200.f, 200.f});
    auto* handler = MakePanel("Handler", {300.f, 300.f}, {100.f, 100.f}, outer->GetSceneObject());
    handler->GetSceneObject()->AddComponent<Probe>();
    outer->GetSceneObject()->AddComponent<Probe>();
    // The label is the hit; it has no handlers of its own.
    MakePanel("Label", {300.f, 300.f}, {50.f, 50.f}, handler->GetSceneObject());

    events->PointerMove(0, {300.f, 300.f});
    events->PointerDown(0, {300.f, 300.f});
    // A drag starts only after the pointer has moved far enough from where it was pressed, so
    // these 5 units add nothing to the log.
    events->PointerMove(0, {305.f, 300.f});  // under the drag threshold
    // This move passes the threshold and yields both "begin" and "drag". The delta is counted from
    // the previous move, not from the press: 320 - 305 = 15. The next move gives 322 - 320 = 2.
    events->PointerMove(0, {320.f, 300.f});
    events->PointerMove(0, {322.f, 300.f});
    // The release is still over the same handler, so a click is sent although a drag took place.
    // The order is up, click, end.
    events->PointerUp(0, {322.f, 300.f});
    events->Scroll({300.f, 300.f}, {0.f, -3.f});
    // Leaves all three squares, so exits are sent from the inner object outwards. Lifting pointer
    // 0 did not cause them: they come after the scroll.
    events->PointerMove(0, {1000.f, 600.f});
    // Down, drag, click and scroll stop at the first object that handles them, so Outer gets none
    // of these. Enter and exit go to each probe on the way up.
    const std::vector<std::string> expected{
        "Handler enter", "Outer enter",  // every object the pointer entered
        "Handler down",  "Handler begin", "Handler drag 15", "Handler drag 2", "Handler up",
        "Handler click", "Handler end",   "Handler scroll -3", "Handler exit", "Outer exit"};
    EXPECT_EQ(log, expected);
}

TEST_F(EventSystemTest, APanelOnTopTakesTheHitUnlessItsGroupLetsHitsThrough) {
    auto* button = MakeButton("A", {400.f, 400.f});
    // Made after the button under the same root, so it is drawn over it and takes the hit. It has
    // no click handler, yet the click does not fall through to the button behind.
    auto* panel = MakePanel("Panel", {400.f, 400.f}, {300.f, 300.f});
    Click({400.f, 400.f});
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(EventSystem::Raycast({400.f, 400.f}), panel->GetSceneObject());

    auto* group = panel->GetSceneObject()->AddComponent<CanvasGroup>();
    // The panel is still there and still covers the button, but raycasts now pass through it.
    group->SetBlocksRaycasts(false);
    Click({400.f, 400.f});
    EXPECT_EQ(log, std::vector<std::string>{"A clicked"});

    // A group that is not interactable still lets the hit reach the button, which stays still.
    log.clear();
    // This group sits on the button itself. It switches off the reaction and not the hit, so the
    // raycast below still returns the button while the log stays empty.
    auto* buttonGroup = button->GetSceneObject()->AddComponent<CanvasGroup>();
    buttonGroup->SetInteractable(false);
    Click({400.f, 400.f});
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(EventSystem::Raycast({400.f, 400.f}), button->GetSceneObject());
}

TEST_F(EventSystemTest, HigherSortingOrderCanvasesAreOnTop) {
    auto* overlay = UI::CreateCanvas("Overlay");
    // The panel is centred on the overlay canvas and covers the point where the button is placed.
    auto* panel = MakePanel("Panel", {}, {1280.f, 720.f}, overlay->GetSceneObject());
    MakeButton("A", {400.f, 400.f});
    // The button is made later than the panel, but it lies on the other canvas. Which canvas is on
    // top is settled before the order of objects within one.
    EXPECT_EQ(EventSystem::Raycast({400.f, 400.f}), panel->GetSceneObject());

    // Raising the order of the button's canvas puts it above the overlay, though the overlay was
    // created later.
    canvas->SetSortingOrder(1);
    Click({400.f, 400.f});
    EXPECT_EQ(log, std::vector<std::string>{"A clicked"});
}

TEST_F(EventSystemTest, HitsNeedAnActiveEnabledTargetWithAnAreaOnTheScreen) {
    // The target spans 80 to 120 both ways. The left edge belongs to it and the right edge does
    // not, so two elements side by side never both claim a shared edge.
    auto* image = MakePanel("Target", {100.f, 100.f}, {40.f, 40.f});
    auto* object = image->GetSceneObject();
    struct Case {
        const char* name;
        Vector2 at;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        // Each one gets the image and spoils one condition for a hit.
        void (*change)(Image*);
        bool hit;
    };
    const Case cases[] = {
        {"inside", {100.f, 100.f}, [](Image*) {}, true},
        {"left edge counts", {80.f, 100.f}, [](Image*) {}, true},
        {"right edge does not", {120.f, 100.f}, [](Image*) {}, false},
        {"off the screen", {-5.f, 100.f}, [](Image*) {}, false},
        {"beyond the screen's top", {100.f, 720.f}, [](Image*) {}, false},
        {"not a number", {NAN, 100.f}, [](Image*) {}, false},
        {"not a raycast target", {100.f, 100.f}, [](Image* i) { i->SetRaycastTarget(false); }, false},
        {"disabled", {100.f, 100.f}, [](Image* i) { i->SetEnabled(false); }, false},
        {"inactive", {100.f, 100.f}, [](Image* i) { i->GetSceneObject()->SetActive(false); }, false},
        {"zero width", {100.f, 100.f}, [](Image* i) { i->GetRectTransform()->SetSizeDelta({0.f, 40.f}); }, false},
        {"negative height", {100.f, 100.f}, [](Image* i) { i->GetRectTransform()->SetSizeDelta({40.f, -40.f}); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one image and their changes stay on it, so everything a case may have
        // altered is put back first. Without this, "disabled" would also make the later cases
        // miss.
        image->SetRaycastTarget(true);
        image->SetEnabled(true);
        object->SetActive(true);
        image->GetRectTransform()->SetSizeDelta({40.f, 40.f});
        c.change(image);
        // Compares with the target itself, so hitting some other object would count as a miss
        // here.
        EXPECT_EQ(EventSystem::Raycast(c.at) == object, c.hit);
    }
}

TEST_F(EventSystemTest, TwoTouchesAtOnceEachPressAndClickTheirOwnButton) {
    MakeButton("A", {200.f, 200.f});
    MakeButton("B", {600.f, 200.f});
    // Both presses are held at the same time. Each pointer id keeps its own pressed object, so the
    // second press must not replace the first.
    events->PointerDown(1, {200.f, 200.f});
    events->PointerDown(2, {600.f, 200.f});
    EXPECT_TRUE(events->IsPointerOverObject(1));
    // Lifted in the opposite order to the presses, which is why B comes first in the log.
    events->PointerUp(2, {600.f, 200.f});
    events->PointerUp(1, {200.f, 200.f});
    EXPECT_EQ(log, (std::vector<std::string>{"B clicked", "A clicked"}));
    // A lifted finger is forgotten; a finger that never went down does nothing.
    EXPECT_FALSE(events->IsPointerOverObject(1));
    events->PointerMove(3, {200.f, 200.f});
    events->PointerUp(3, {200.f, 200.f});
    // Pointer 3 is released over A without having been pressed, so the log keeps just the two
    // earlier clicks.
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(EventSystemTest, ADisabledEventSystemStopsAllInput) {
    auto* button = MakeButton("A", {200.f, 200.f});
    EXPECT_EQ(EventSystem::Current(), events);
    events->PointerMove(0, {200.f, 200.f});
    events->PointerDown(0, {200.f, 200.f});
    EXPECT_EQ(button->CurrentSelectionState(), Selectable::SelectionState::Pressed);

    // Switching off mid-press lets the button go without a click.
    events->SetEnabled(false);
    EXPECT_EQ(EventSystem::Current(), nullptr);
    // The state is Selected and not Normal because the press had already made the button the
    // selected object, and switching off ends the press without clearing that selection.
    EXPECT_EQ(button->CurrentSelectionState(), Selectable::SelectionState::Selected);
    // The release of the press that was cut short arrives while the system is off and must not
    // finish it as a click.
    events->PointerUp(0, {200.f, 200.f});
    Click({200.f, 200.f});
    events->Scroll({200.f, 200.f}, {0.f, 1.f});
    EXPECT_TRUE(log.empty());

    events->SetEnabled(true);
    Click({200.f, 200.f});
    // A single entry shows that nothing sent while the system was off was kept and played back
    // later.
    EXPECT_EQ(log, std::vector<std::string>{"A clicked"});
}

TEST_F(EventSystemTest, TheLastEnabledSystemIsTheCurrentOne) {
    // A newly created system becomes the current one although the first is still enabled.
    // Disabling it hands the role back.
    auto* second = UI::CreateEventSystem("Second");
    EXPECT_EQ(EventSystem::Current(), second);
    second->SetEnabled(false);
    EXPECT_EQ(EventSystem::Current(), events);
    events->SetEnabled(false);
    EXPECT_EQ(EventSystem::Current(), nullptr);
}

TEST_F(EventSystemTest, ADragTakenByAParentEndsTheButtonsPressWithoutAClick) {
    auto* list = MakePanel("List", {300.f, 300.f}, {300.f, 300.f});
    list->GetSceneObject()->AddComponent<Probe>();
    // The button handles presses but not drags, so the press stays with it while the drag climbs
    // to the list. That is why "List down" is not in the log.
    MakeButton("A", {300.f, 300.f}, list->GetSceneObject());
    events->PointerDown(1, {300.f, 300.f});
    // Moves 40 units straight up, enough to start a drag and to leave the button, which ends at
    // 320. The horizontal delta is zero, hence "List drag 0".
    events->PointerMove(1, {300.f, 340.f});
    // Released over the button again, where a press would normally turn into a click. The drag has
    // already taken the press away, so none is sent. Lifting pointer 1 also makes it leave the
    // list, which gives "List exit".
    events->PointerUp(1, {300.f, 300.f});
    EXPECT_EQ(log, (std::vector<std::string>{"List enter", "List begin", "List drag 0", "List end", "List exit"}));
}

TEST_F(EventSystemTest, PressingSelectsAndPressingNothingDeselects) {
    auto* a = MakeButton("A", {200.f, 200.f});
    auto* b = MakeButton("B", {600.f, 200.f});
    Click({200.f, 200.f});
    EXPECT_EQ(events->CurrentSelectedObject(), a->GetSceneObject());
    Click({600.f, 200.f});
    EXPECT_EQ(events->CurrentSelectedObject(), b->GetSceneObject());
    // The pointer is now over B and the selection has moved there, so nothing keeps A highlighted.
    EXPECT_EQ(a->CurrentSelectionState(), Selectable::SelectionState::Normal);
    // Nothing lies at this point. A press on empty space clears the selection instead of leaving
    // the last one in place.
    Click({1000.f, 600.f});
    EXPECT_EQ(events->CurrentSelectedObject(), nullptr);
    EXPECT_EQ(b->CurrentSelectionState(), Selectable::SelectionState::Normal);
}

} // namespace
