/*
 * Checks which state a button shows as the pointer, the selection and its interactable flags
 * change, and how the tint of that state reaches the image. The tint is multiplied with the
 * image's own colour, so the fixture gives the image unequal red and green to tell a product from
 * a plain overwrite. The set-up switches fading off so that colours can be read straight after an
 * event; the fade test switches it on again and steps time.
 */
#include "engine/ui/Selectable.h"

#include <gtest/gtest.h>

#include "TestSupport/UITest.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace {

using namespace Engine;
using State = Selectable::SelectionState;

class SelectableTest : public TestSupport::UITest {
protected:
    void SetUp() override {
        button = UI::CreateButton("Button", Root());
        Place(button->GetComponent<RectTransform>(), At, {100.f, 40.f});
        image = button->GetComponent<Image>();
        image->SetColor({0.5f, 1.f, 1.f, 1.f});
        auto colors = button->Colors();
        colors.FadeDuration = 0.f;
        button->SetColors(colors);
    }

public:
    static constexpr Vector2 At{300.f, 300.f};
    static constexpr Vector2 Away{900.f, 600.f};
    // Public because the step table's lambdas reach it through a SelectableTest reference, and a
    // derived test class may not touch a protected member that way.
    Button* button = nullptr;
    Image* image = nullptr;
};

TEST_F(SelectableTest, PointerAndSelectionPickTheStateAndItsTint) {
    struct Step {
        const char* name;
        void (*act)(SelectableTest&);
        State state;
        float red; // the image's red: 0.5 times the state's tint
    };
    // The steps run in order on one button and build on each other: the press also selects it,
    // which is why it reads Selected once the pointer leaves. The tints follow from the reds: 0.48
    // / 0.5 = 0.96 and 0.39 / 0.5 = 0.78.
    const Step steps[] = {
        {"at rest", [](SelectableTest&) {}, State::Normal, 0.5f},
        {"hovered", [](SelectableTest& t) { t.events->PointerMove(0, At); }, State::Highlighted, 0.48f},
        {"pressed", [](SelectableTest& t) { t.events->PointerDown(0, At); }, State::Pressed, 0.39f},
        {"held but moved off", [](SelectableTest& t) { t.events->PointerMove(0, Away); }, State::Selected, 0.48f},
        {"released elsewhere", [](SelectableTest& t) { t.events->PointerUp(0, Away); }, State::Selected, 0.48f},
        {"deselected", [](SelectableTest& t) { t.events->SetSelectedObject(nullptr); }, State::Normal, 0.5f},
        {"not interactable", [](SelectableTest& t) { t.button->SetInteractable(false); }, State::Disabled, 0.39f},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        s.act(*this);
        EXPECT_EQ(button->CurrentSelectionState(), s.state);
        EXPECT_NEAR(image->GetColor().r, s.red, 1e-6f);
        EXPECT_NEAR(image->GetColor().g, 2.f * s.red, 1e-6f);
    }
    // The disabled tint also halves the alpha: 1 times 0.5.
    EXPECT_FLOAT_EQ(image->GetColor().a, 0.5f);
}

TEST_F(SelectableTest, AColourSetFromOutsideBecomesTheNewBase) {
    events->PointerMove(0, At);
    // Set while the highlight tint is on, yet taken as the untinted colour: leaving shows it
    // unchanged, and hovering again gives 1 * 0.96.
    image->SetColor({1.f, 0.f, 0.f, 1.f});
    events->PointerMove(0, Away);
    EXPECT_EQ(image->GetColor(), Color(1.f, 0.f, 0.f, 1.f));
    events->PointerMove(0, At);
    EXPECT_NEAR(image->GetColor().r, 0.96f, 1e-6f);
}

TEST_F(SelectableTest, TheTintFadesOnUnscaledTimeAndGroupsAreFollowed) {
    auto colors = button->Colors();
    colors.FadeDuration = 0.1f;
    button->SetColors(colors);
    events->PointerDown(0, At);
    EXPECT_FLOAT_EQ(image->GetColor().r, 0.5f);
    Step(0.05f);
    EXPECT_GT(image->GetColor().r, 0.39f);
    EXPECT_LT(image->GetColor().r, 0.5f);
    // Another 0.2 s, well past the end of the 0.1 s fade.
    Frames(4, 0.05f);
    EXPECT_NEAR(image->GetColor().r, 0.39f, 1e-6f);

    events->PointerUp(0, At);
    // The button's own flag is left alone; the group on its ancestor is enough to disable it.
    Root()->AddComponent<CanvasGroup>()->SetInteractable(false);
    Frames(4, 0.05f);
    EXPECT_EQ(button->CurrentSelectionState(), State::Disabled);
    EXPECT_NEAR(image->GetColor().a, 0.5f, 1e-6f);
}

} // namespace
