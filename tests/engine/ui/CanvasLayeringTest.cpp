/*
 * Checks that canvases are hit in the order they are drawn, and that a canvas which blocks input
 * below it silences the game while its own controls still answer. Buttons made by the fixture
 * append their names to one shared click log, and the tests compare that log with the canvas draw
 * order and with raycasts. Canvases are built first and then stepped, so that layout and blocking
 * are in effect before the pointer or keys are used. A second fixture adds a blocking menu and
 * drives it by direct moves or by named actions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TestSupport/UITest.h"
#include "engine/input/Input.h"
#include "engine/input/TouchInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasDrawer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"

namespace {

using namespace Engine;

// Canvases of every band over the fixture's canvas, each with buttons that log their clicks.
class CanvasLayeringTest : public TestSupport::UITest {
protected:
    // With the default order of 0, two canvases of the same band tie, and something other than the
    // sorting order has to decide which is on top.
    Canvas* NewCanvas(const std::string& name, CanvasBand band, int order = 0) {
        auto* made = UI::CreateCanvas(name);
        made->SetBand(band);
        made->SetSortingOrder(order);
        return made;
    }
    Button* MakeButton(const std::string& name, SceneObject* parent, Vector2 centre, Vector2 size = {100.f, 40.f}) {
        auto* button = UI::CreateButton(name, parent);
        Place(button->GetComponent<RectTransform>(), centre, size);
        // The name is captured by value because the parameter is gone when a click arrives. The
        // log is reached through the fixture, so clicks of buttons on different canvases end up in
        // one sequence.
        button->OnClick.AddListener([this, name] { clicks.push_back(name); });
        return button;
    }
    // A plain image with no click listener. It can still be hit by a raycast, so it swallows a
    // click without leaving anything in the log.
    Image* MakePanel(const std::string& name, SceneObject* parent, Vector2 centre, Vector2 size) {
        auto* rect = UI::CreateUIObject(name, parent);
        Place(rect, centre, size);
        return rect->GetSceneObject()->AddComponent<Image>();
    }
    // A greater index means drawn later, and so on top. A canvas that is not in the list gets the
    // list's size, which is greater than any real index.
    static int DrawIndex(Canvas* c) {
        auto order = CanvasDrawer::DrawOrder();
        return static_cast<int>(std::find(order.begin(), order.end(), c) - order.begin());
    }
    std::vector<std::string> clicks;
};

TEST_F(CanvasLayeringTest, AHigherBandDrawsAndTakesHitsAboveALowerOneWhateverTheSortingOrder) {
    struct Case {
        CanvasBand lower, upper;
    };
    // Neighbouring bands are enough: if each one beats the band before it, the order of the four
    // follows.
    const Case cases[] = {{CanvasBand::Hud, CanvasBand::Screen},
                          {CanvasBand::Screen, CanvasBand::Dialog},
                          {CanvasBand::Dialog, CanvasBand::Loading}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.lower));
        // The sorting orders run against the bands, 50 below and -50 above, so sorting by order
        // alone would put the wrong canvas on top.
        auto* below = NewCanvas("Below", c.lower, 50);
        auto* above = NewCanvas("Above", c.upper, -50);
        MakeButton("below", below->GetSceneObject(), {300.f, 300.f});
        // At 200 by 200 the panel covers the whole 100 by 40 button on the same centre. The log
        // must stay empty in every round, since it is not cleared between them.
        auto* cover = MakePanel("Cover", above->GetSceneObject(), {300.f, 300.f}, {200.f, 200.f});
        Step();
        EXPECT_LT(DrawIndex(below), DrawIndex(above));
        EXPECT_EQ(EventSystem::Raycast({300.f, 300.f}), cover->GetSceneObject());
        Click({300.f, 300.f});
        EXPECT_TRUE(clicks.empty());
        // Both canvases go before the next pair is made, otherwise a leftover from a higher band
        // could cover the next case.
        Object::Destroy(below->GetSceneObject());
        Object::Destroy(above->GetSceneObject());
        Step();
    }
}

// Band and sorting order are equal here, so the canvas made later is on top. What matters is that
// drawing and hit testing break the tie the same way.
TEST_F(CanvasLayeringTest, CanvasesOfOneOrderAreHitInTheOrderTheyAreDrawn) {
    auto* first = NewCanvas("First", CanvasBand::Hud);
    auto* second = NewCanvas("Second", CanvasBand::Hud);
    MakeButton("first", first->GetSceneObject(), {300.f, 300.f});
    MakeButton("second", second->GetSceneObject(), {300.f, 300.f});
    Step();
    ASSERT_LT(DrawIndex(first), DrawIndex(second));
    Click({300.f, 300.f});
    EXPECT_EQ(clicks, std::vector<std::string>{"second"});

    // Enabled again later, the first one now draws on top, and takes the click.
    first->SetEnabled(false);
    // Switching a canvas off and on moves it behind its equals in the draw list, so the tie now
    // goes the other way.
    first->SetEnabled(true);
    Step();
    EXPECT_GT(DrawIndex(first), DrawIndex(second));
    Click({300.f, 300.f});
    EXPECT_EQ(clicks, (std::vector<std::string>{"second", "first"}));
}

TEST_F(CanvasLayeringTest, ARowScrolledOutOfAMaskedViewportTakesNoClick) {
    // A list whose second row lies below the viewport, over a button of the screen behind.
    MakeButton("behind", Root(), {300.f, 200.f}, {200.f, 40.f});
    // The list has to lie above the fixture's canvas. Otherwise the button behind would win at
    // (300, 200) whether or not the mask worked.
    auto* list = NewCanvas("List", CanvasBand::Screen, 1);
    // The viewport covers x 200 to 400 and y 250 to 350. The second row, centred at y 200, spans
    // 180 to 220 and is wholly outside it.
    auto* viewport = MakePanel("Viewport", list->GetSceneObject(), {300.f, 300.f}, {200.f, 100.f});
    // Without its own image as a target, a hit inside the viewport can come only from a row.
    viewport->SetRaycastTarget(false);
    viewport->GetSceneObject()->AddComponent<RectMask>();
    // Placed from the viewport's centre: the first row on it, the second 100 px lower.
    const Vector2 centre{Screen::Width() * 0.5f, Screen::Height() * 0.5f};
    auto* shown = MakeButton("shown", viewport->GetSceneObject(), centre, {200.f, 40.f});
    MakeButton("hidden", viewport->GetSceneObject(), centre - Vector2(0.f, 100.f), {200.f, 40.f});
    Step();
    ASSERT_EQ(EventSystem::Raycast({300.f, 300.f}), shown->GetSceneObject());

    // The clipped row is the topmost control at this point, so the click reaches the button behind
    // only if the mask limits hits as well as drawing.
    Click({300.f, 200.f});
    Click({300.f, 300.f});
    EXPECT_EQ(clicks, (std::vector<std::string>{"behind", "shown"}));

    // This is the counterpart of the check above: it proves that the row really was at this point
    // and that the mask alone kept the click away.
    viewport->GetSceneObject()->GetComponent<RectMask>()->SetEnabled(false);
    Click({300.f, 200.f});
    EXPECT_EQ(clicks.back(), "hidden") << "without the mask the row is there";
}

TEST_F(CanvasLayeringTest, ACanvasThatBlocksInputBelowStopsClicksWhereItDrawsNothing) {
    auto* hud = NewCanvas("Hud", CanvasBand::Hud);
    MakeButton("hud", hud->GetSceneObject(), {300.f, 300.f});
    auto* menu = NewCanvas("Menu", CanvasBand::Screen);
    MakeButton("menu", menu->GetSceneObject(), {800.f, 300.f});
    menu->SetBlocksInputBelow(true);
    Step();
    // The menu has nothing at this point, yet the HUD button under it must stay silent. The second
    // click shows that the blocking canvas still serves its own controls.
    Click({300.f, 300.f});
    Click({800.f, 300.f});
    EXPECT_EQ(clicks, std::vector<std::string>{"menu"});

    menu->SetBlocksInputBelow(false);
    Click({300.f, 300.f});
    EXPECT_EQ(clicks.back(), "hud") << "the HUD takes the pointer again once the menu is gone";
}

TEST_F(CanvasLayeringTest, UnderACoveringCanvasTheGamesActionsReadIdleForTheRestOfTheFrameAndTheMenusDoNot) {
    // S is the negative key and W the positive one, so W held down reads as 1 when nothing blocks.
    Input::BindAxis("Vertical", KeyCode::S, KeyCode::W);
    Input::BindButton("Jump", KeyCode::Space);
    Input::BindButton(events->Navigation().up, KeyCode::UpArrow);
    // The keys are down before the menu exists and are never released, so the zeros below come
    // from the covering canvas and not from missing input.
    for (KeyCode key : {KeyCode::W, KeyCode::Space, KeyCode::UpArrow}) Input::SetKey(key, true);
    auto* menu = NewCanvas("Menu", CanvasBand::Screen);
    menu->SetBlocksInputBelow(true);
    Step();
    EXPECT_EQ(TouchInput::GetAxisRaw("Vertical"), 0.f);
    EXPECT_EQ(TouchInput::GetAxis("Vertical"), 0.f);
    EXPECT_FALSE(TouchInput::GetButton("Jump"));
    EXPECT_FALSE(TouchInput::GetKey(KeyCode::Space));
    // Navigation actions are exempt from the blocking. If they were silenced too, a menu could not
    // be worked by keys while it covers the game.
    EXPECT_TRUE(TouchInput::GetButton(events->Navigation().up)) << "menus read their own actions";
    EXPECT_TRUE(Input::GetKey(KeyCode::Space)) << "the engine's own keyboard is not the game's";

    // The press that closes a menu in this frame must not reach the game in it too.
    menu->SetBlocksInputBelow(false);
    // Blocking holds for the frame in which it was seen. Lifting it takes effect at the next step,
    // so the same held key reads 0 here and 1 after it.
    EXPECT_EQ(TouchInput::GetAxisRaw("Vertical"), 0.f);
    Step();
    EXPECT_EQ(TouchInput::GetAxisRaw("Vertical"), 1.f);
    EXPECT_TRUE(TouchInput::GetButton("Jump"));
}

// A menu of two rows of two buttons on a covering canvas, a slider under them, and a HUD button
// under the menu that keys must never reach.
class MenuNavigationTest : public CanvasLayeringTest {
protected:
    // The menu is a grid with y growing upwards: a and b at y 500, c and d at y 400, the slider
    // centred between the columns at y 300. The HUD button at (100, 600) lies up and to the left
    // of a, where a careless search for a neighbour would find it.
    void SetUp() override {
        MakeButton("hud", Root(), {100.f, 600.f});
        menu = NewCanvas("Menu", CanvasBand::Screen);
        menu->SetBlocksInputBelow(true);
        auto* m = menu->GetSceneObject();
        a = MakeButton("a", m, {500.f, 500.f});
        b = MakeButton("b", m, {700.f, 500.f});
        c = MakeButton("c", m, {500.f, 400.f});
        d = MakeButton("d", m, {700.f, 400.f});
        slider = UI::CreateSlider("Slider", m);
        Place(slider->GetComponent<RectTransform>(), {600.f, 300.f}, {300.f, 20.f});
        Step();
    }
    SceneObject* Selected() const { return events->CurrentSelectedObject(); }
    // The action is down for one frame and up for the next, so two taps in a row count as two
    // presses and not as one held press.
    void Tap(const std::string& action) {
        TouchInput::PressButton(action);
        Step();
        TouchInput::ReleaseButton(action);
        Step();
    }

    Canvas* menu = nullptr;
    Button *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr;
    Slider* slider = nullptr;
};

TEST_F(MenuNavigationTest, TheFirstMoveSelectsTheMenusFirstControlAndEachNextOneTheNearestInItsDirection) {
    // With nothing selected, the direction is not used to travel: a move to the right selects a
    // and not its neighbour b.
    events->Move(MoveDirection::Right);
    EXPECT_EQ(Selected(), a->GetSceneObject());
    EXPECT_EQ(a->CurrentSelectionState(), Selectable::SelectionState::Selected) << "drawn as selected";
    // Each move starts from where the one before ended: b, d, c, then back to a. The last two go
    // up and left from the corner, where the menu has no control, so the selection must stay and
    // must not jump to the HUD button.
    const std::pair<MoveDirection, Button*> walk[] = {
        {MoveDirection::Right, b}, {MoveDirection::Down, d}, {MoveDirection::Left, c},
        {MoveDirection::Up, a},    {MoveDirection::Up, a},   {MoveDirection::Left, a}};
    for (auto [direction, expected] : walk) {
        events->Move(direction);
        EXPECT_EQ(Selected(), expected->GetSceneObject()) << static_cast<int>(direction);
    }
    events->Submit();
    EXPECT_EQ(clicks, std::vector<std::string>{"a"});
}

TEST_F(MenuNavigationTest, TheActionsMoveTheSelectionSubmitClicksAndAHeldMoveRepeats) {
    // The first tap only makes the selection, on a. The second one moves it down to c.
    Tap(events->Navigation().down);
    Tap(events->Navigation().down);
    EXPECT_EQ(Selected(), c->GetSceneObject());
    Tap(events->Navigation().submit);
    EXPECT_EQ(clicks, std::vector<std::string>{"c"});

    // A stick held up moves at once, then again after the repeat delay.
    Tap(events->Navigation().down);
    ASSERT_EQ(Selected(), slider->GetSceneObject());
    // The axis is held, not tapped. The first step moves from the slider to c, though d is just as
    // far from the slider's centre: 100 px up and 100 px to the side.
    TouchInput::SetAxis(events->Navigation().vertical, 1.f);
    Step();
    EXPECT_EQ(Selected(), c->GetSceneObject());
    // The extra 0.05 seconds carry the run past the delay, so the repeat has fired. Further
    // repeats would change nothing, as there is no control above a.
    runtime->RunFor(events->repeatDelay + 0.05f);
    EXPECT_EQ(Selected(), a->GetSceneObject());
    TouchInput::SetAxis(events->Navigation().vertical, 0.f);
}

TEST_F(MenuNavigationTest, LeftAndRightStepASelectedSliderAndUpLeavesIt) {
    slider->Select();
    // From its starting value of 0, one press moves the slider by 0.1. The selection stays on the
    // slider, because left and right are spent on its value.
    events->Move(MoveDirection::Right);
    EXPECT_FLOAT_EQ(slider->Value(), 0.1f);
    slider->SetMinValue(0.f);
    slider->SetMaxValue(10.f);
    slider->SetWholeNumbers(true);
    slider->SetValue(5.f);
    // With whole numbers on a range of 0 to 10, one press moves by 1, here from 5 to 4.
    events->Move(MoveDirection::Left);
    EXPECT_FLOAT_EQ(slider->Value(), 4.f);
    events->Move(MoveDirection::Up);
    EXPECT_EQ(Selected(), c->GetSceneObject()) << "the nearest control above the slider's centre";
}

TEST_F(MenuNavigationTest, ARowReachedByTheKeysInAScrolledListComesIntoViewAndTakesTheClick) {
    // Five rows of 50 px in a masked viewport 100 px tall, left of the menu's buttons.
    auto* viewport = MakePanel("Viewport", menu->GetSceneObject(), {200.f, 450.f}, {200.f, 100.f});
    viewport->GetSceneObject()->AddComponent<RectMask>();
    auto* content = UI::CreateUIObject("Content", viewport->GetSceneObject());
    content->SetSizeDelta({200.f, 250.f});
    // With the pivot at the top edge and an offset of 50 px, the content's top meets the
    // viewport's top at y 500, so the list starts unscrolled.
    content->SetPivot({0.5f, 1.f});
    content->SetAnchoredPosition({0.f, 50.f});
    std::vector<Button*> rows;
    for (int i = 0; i < 5; ++i) {
        auto* row = UI::CreateButton("row" + std::to_string(i), content->GetSceneObject());
        auto* rect = row->GetComponent<RectTransform>();
        rect->SetSizeDelta({200.f, 50.f});
        // Offsets run from 100 down to -100 about the content's centre. On screen the rows are
        // centred at y 475, 425, 375, 325 and 275, and the viewport shows y 400 to 500, which is
        // the first two.
        rect->SetAnchoredPosition({0.f, 100.f - 50.f * i});
        const std::string name = "row" + std::to_string(i);
        row->OnClick.AddListener([this, name] { clicks.push_back(name); });
        rows.push_back(row);
    }
    auto* scroll = viewport->GetSceneObject()->AddComponent<ScrollRect>();
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    Step();
    ASSERT_NE(EventSystem::Raycast({200.f, 375.f}), rows[3]->GetSceneObject()) << "the fourth row starts out of view";

    rows[0]->Select();
    // Moving on from the second row needs rows to be selectable while the mask still hides them,
    // although a pointer could not hit them there.
    for (int i = 0; i < 4; ++i) events->Move(MoveDirection::Down);
    ASSERT_EQ(Selected(), rows[4]->GetSceneObject());
    // This is the lower of the two visible places. Scrolled to its end, the content has moved up
    // by 250 - 100 = 150 px, which takes the last row from y 275 to 425. No step is run first, so
    // the scrolling has to happen within the moves.
    const Vector2 at = {200.f, 425.f};
    EXPECT_EQ(EventSystem::Raycast(at), rows[4]->GetSceneObject()) << "scrolled to the list's end";
    Click(at);
    EXPECT_EQ(clicks, std::vector<std::string>{"row4"});
}

TEST_F(MenuNavigationTest, KeysReachNoControlWithoutAMenuOverTheGame) {
    // The buttons stay enabled and visible. Only the blocking is lifted, and with it goes the
    // keys' right to select or submit.
    menu->SetBlocksInputBelow(false);
    Step();
    events->Move(MoveDirection::Down);
    events->Submit();
    EXPECT_EQ(Selected(), nullptr);
    EXPECT_TRUE(clicks.empty());

    // A control selected by a click is not clicked by the submit key of a HUD either.
    Click({500.f, 500.f});
    // The click has already logged a once. A second entry would mean that a key meant for the game
    // also pressed a control.
    events->Submit();
    EXPECT_EQ(clicks, std::vector<std::string>{"a"});
}

} // namespace
