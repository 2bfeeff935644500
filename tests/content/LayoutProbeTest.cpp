/*
 * Checks LayoutProbe against small canvases built by hand. The fixture's helpers put buttons and
 * texts at given centres and sizes, Problems() steps the runtime and returns the probe's findings
 * as plain texts, and the tests compare these with what the geometry calls for. A layout with
 * nothing wrong in sight must give an empty list, a faulty one a line that names the controls by
 * their paths.
 */
#include "LayoutProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestSupport/UITest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ContentTesting {
namespace {

using namespace Engine;

class LayoutProbeTest : public TestSupport::UITest {
protected:
    Button* ButtonAt(const std::string& name, SceneObject* parent, Vector2 centre, Vector2 size) {
        auto* button = UI::CreateButton(name, parent);
        Place(button->GetComponent<RectTransform>(), centre, size);
        return button;
    }
    Text* TextAt(const std::string& name, const std::string& text, Vector2 centre, Vector2 size) {
        auto* label = UI::CreateUIObject(name, Root())->GetSceneObject()->AddComponent<Text>();
        Place(label->GetRectTransform(), centre, size);
        label->SetText(text);
        label->SetFontSize(24);
        return label;
    }
    // The step comes before the probe, so objects made just now have had a frame before they are
    // measured.
    std::vector<std::string> Problems() {
        Step();
        std::vector<std::string> texts;
        for (const auto& p : LayoutProbe().Check()) texts.push_back(p.text);
        return texts;
    }
};

TEST_F(LayoutProbeTest, ControlsApartAndTextsThatFitAreNoProblem) {
    ButtonAt("A", Root(), {200.f, 200.f}, {100.f, 40.f});
    // A spans 180 to 220 in height and B 221 to 261: a gap of one is enough to count as apart.
    ButtonAt("B", Root(), {200.f, 241.f}, {100.f, 40.f});
    TextAt("Label", "Fits", {600.f, 300.f}, {200.f, 40.f});
    EXPECT_TRUE(Problems().empty());
}

TEST_F(LayoutProbeTest, NamesOverlappingControlsACoveredControlACutTextAndAControlOffTheScreen) {
    ButtonAt("A", Root(), {200.f, 200.f}, {100.f, 40.f});
    // A spans x 150 to 250 and B x 200 to 300, so they share a piece 50 wide and 30 high.
    ButtonAt("B", Root(), {250.f, 210.f}, {100.f, 40.f});
    TextAt("Long", "Far too long a caption for this", {600.f, 300.f}, {120.f, 30.f});
    // Half the width is 50, so the button runs from x -40 to 60 and 40 of it is off the screen.
    ButtonAt("Edge", Root(), {10.f, 500.f}, {100.f, 40.f});
    auto* above = UI::CreateCanvas("Above");
    above->SetSortingOrder(1);
    auto* panel = UI::CreateUIObject("Panel", above->GetSceneObject());
    Place(panel, {900.f, 400.f}, {100.f, 100.f});
    // The panel takes no raycasts and must still count as a cover, as it hides the button from the
    // eye.
    panel->GetSceneObject()->AddComponent<Image>()->SetRaycastTarget(false);
    ButtonAt("Under", Root(), {900.f, 400.f}, {60.f, 30.f});

    const auto problems = Problems();
    // Matches only the start of a problem, so details after it may change freely.
    auto has = [&](const std::string& text) {
        for (const auto& p : problems)
            if (p.starts_with(text)) return true;
        return false;
    };
    EXPECT_TRUE(has("'Canvas/A' overlaps 'Canvas/B'")) << testing::PrintToString(problems);
    EXPECT_TRUE(has("control 'Canvas/A' is covered by 'Canvas/B'")) << testing::PrintToString(problems);
    EXPECT_TRUE(has("text \"Far too long a caption for this\" of 'Canvas/Long' is cut by its rectangle"))
        << testing::PrintToString(problems);
    EXPECT_TRUE(has("'Canvas/Edge' reaches past the screen's edge")) << testing::PrintToString(problems);
    EXPECT_TRUE(has("control 'Canvas/Under' is covered by 'Above/Panel'")) << testing::PrintToString(problems);
}

TEST_F(LayoutProbeTest, WhatLiesUnderAScreenFillingBackdropIsOutOfSight) {
    ButtonAt("A", Root(), {200.f, 200.f}, {100.f, 40.f});
    ButtonAt("B", Root(), {250.f, 210.f}, {100.f, 40.f});
    auto* menu = UI::CreateCanvas("Menu");
    menu->SetSortingOrder(1);
    auto* backdrop = UI::CreateUIObject("Backdrop", menu->GetSceneObject());
    // Anchors from 0 to 1 with no size delta stretch the backdrop over its whole parent, at any
    // window size.
    backdrop->SetAnchorMin({0.f, 0.f});
    backdrop->SetAnchorMax({1.f, 1.f});
    backdrop->SetSizeDelta({0.f, 0.f});
    backdrop->SetAnchoredPosition({0.f, 0.f});
    backdrop->GetSceneObject()->AddComponent<Image>()->SetColor({0.f, 0.f, 0.f, 0.8f});
    EXPECT_TRUE(Problems().empty()) << testing::PrintToString(Problems());
}

} // namespace
} // namespace ContentTesting
