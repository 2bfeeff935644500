/*
 * Clicks a button inside a small tree of UI objects and checks what lets the click through. The
 * button's own flags, its parents' active state and the CanvasGroups above it are combined, and
 * Click returns false without raising OnClick if one of them forbids it. A second fixture checks
 * how opacity and raycast blocking pass from group to group.
 */
#include <gtest/gtest.h>

#include "TestSupport/RuntimeTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UI.h"

using namespace Engine;

namespace {

// A button two levels under a panel: canvas > panel > row > button.
class ButtonTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        auto* canvas = UI::CreateCanvas("Canvas");
        panel = UI::CreateUIObject("Panel", canvas->GetSceneObject())->GetSceneObject();
        row = UI::CreateUIObject("Row", panel)->GetSceneObject();
        button = UI::CreateUIObject("Button", row)->GetSceneObject()->AddComponent<Button>();
        button->OnClick.AddListener([this] { ++clicks; });
    }

public:
    // Public because the case table's lambdas reach these through a plain ButtonTest reference,
    // which protected access from a test's derived class would not allow.
    SceneObject* panel = nullptr;
    SceneObject* row = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(ButtonTest, AClickRaisesTheNotice) {
    EXPECT_TRUE(button->Click());
    EXPECT_TRUE(button->Click());
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, ClicksAreBlockedUnlessActiveEnabledAndInteractable) {
    struct Case {
        const char* name;
        // Plain function pointers are enough, as the lambdas capture nothing and get the fixture
        // as an argument.
        void (*block)(ButtonTest&);
        void (*unblock)(ButtonTest&);
    };
    const Case cases[] = {
        {"not interactable", [](ButtonTest& t) { t.button->SetInteractable(false); },
         [](ButtonTest& t) { t.button->SetInteractable(true); }},
        {"disabled", [](ButtonTest& t) { t.button->SetEnabled(false); },
         [](ButtonTest& t) { t.button->SetEnabled(true); }},
        {"parent inactive", [](ButtonTest& t) { t.row->SetActive(false); }, [](ButtonTest& t) { t.row->SetActive(true); }},
        {"group above not interactable",
         [](ButtonTest& t) { t.panel->AddComponent<CanvasGroup>()->SetInteractable(false); },
         [](ButtonTest& t) { t.panel->GetComponent<CanvasGroup>()->SetInteractable(true); }},
    };
    // A row must undo its own block, since the next one works on the same button. The last row's
    // unblock finds the group that its block added to the panel.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clicks = 0;
        c.block(*this);
        EXPECT_FALSE(button->Click());
        EXPECT_EQ(clicks, 0);
        // The second click proves that the block was the cause, and the count of 1 that the
        // refused click was not stored up.
        c.unblock(*this);
        EXPECT_TRUE(button->Click());
        EXPECT_EQ(clicks, 1);
    }
}

TEST_F(ButtonTest, GroupsCountUpToOneThatIgnoresItsParents) {
    auto* outer = panel->AddComponent<CanvasGroup>();
    outer->SetInteractable(false);
    auto* inner = row->AddComponent<CanvasGroup>();
    EXPECT_FALSE(button->IsInteractable());

    // The search for groups goes upwards and ends at inner, so outer's refusal no longer reaches
    // the button.
    inner->SetIgnoreParentGroups(true);
    EXPECT_TRUE(button->IsInteractable());
    inner->SetInteractable(false);
    EXPECT_FALSE(button->Click());

    // A disabled group has no say.
    inner->SetEnabled(false);
    // With inner disabled its ignore flag is void too, so outer counts again. Once outer is
    // disabled as well the click passes, although both are still set to not interactable.
    EXPECT_FALSE(button->IsInteractable());
    outer->SetEnabled(false);
    EXPECT_TRUE(button->Click());
}

class CanvasGroupTest : public TestSupport::RuntimeTest {};

TEST_F(CanvasGroupTest, AlphaIsClampedAndMultipliesDownTheTree) {
    auto* parent = UI::CreateUIObject("Parent")->GetSceneObject();
    auto* child = UI::CreateUIObject("Child", parent)->GetSceneObject();
    auto* outer = parent->AddComponent<CanvasGroup>();
    auto* inner = child->AddComponent<CanvasGroup>();

    // Values are held to 0..1: 1.5 is stored as 1, and -1 below as 0.
    outer->SetAlpha(1.5f);
    EXPECT_EQ(outer->Alpha(), 1.f);
    outer->SetAlpha(0.5f);
    inner->SetAlpha(-1.f);
    EXPECT_EQ(inner->Alpha(), 0.f);
    inner->SetAlpha(0.5f);
    // Both groups count, 0.5 * 0.5 = 0.25. Ignoring the parents leaves the child's own 0.5.
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(child), 0.25f);
    inner->SetIgnoreParentGroups(true);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(child), 0.5f);

    // Blocking is looked up from the object towards the root, so a setting on the child leaves its
    // parent alone.
    inner->SetBlocksRaycasts(false);
    EXPECT_FALSE(CanvasGroup::AllowsRaycasts(child));
    EXPECT_TRUE(CanvasGroup::AllowsRaycasts(parent));
}

} // namespace
