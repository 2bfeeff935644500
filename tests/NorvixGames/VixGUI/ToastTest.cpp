/*
 * Tests how toast messages find a panel, how long they stay and what happens when there is no
 * panel. Each panel is built from code with a layout for the messages and a template view, and
 * ToastManager is then called without naming a panel. The tests read the result from the children
 * of the content object.
 */
#include <gtest/gtest.h>

#include <limits>

#include "NorvixGames/VixGUI/Toast/ToastManager.h"
#include "NorvixGames/VixGUI/Toast/ToastMessagePanel.h"
#include "NorvixGames/VixGUI/Toast/ToastMessageView.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/core/Log.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UI.h"

using namespace Engine;
using namespace NorvixGames::VixGUI;

namespace {

class ToastTest : public TestSupport::RuntimeTest {
protected:
    struct Panel {
        ToastMessagePanel* panel;
        SceneObject* content;
    };

    Panel MakePanel(const std::string& name) {
        auto* root = Make(name);
        // The panel is wired while inactive, so it becomes enabled only with its content and
        // template set. The template lies beside "Content", not in it, so the child count covers
        // shown messages only.
        root->SetActive(false);
        auto* content = Make("Content", root);
        auto* layout = content->AddComponent<VerticalLayoutGroup>();
        auto* view = Make("Template", root);
        auto* text = view->AddComponent<RichText>();
        auto* toast = view->AddComponent<ToastMessageView>();
        toast->messageText = text;
        auto* panel = root->AddComponent<ToastMessagePanel>();
        panel->messageContent = layout;
        panel->messageTemplate = toast;
        root->SetActive(true);
        return {panel, content};
    }

    // Needs at least one child, so callers assert the count first.
    static std::string FirstText(SceneObject* content) {
        return content->GetTransform()->GetChild(0)->GetComponent<RichText>()->GetText();
    }
};

TEST_F(ToastTest, MessagesGoToTheNewestEnabledPanelAndBackToTheOlderOne) {
    Panel first = MakePanel("First");
    Panel second = MakePanel("Second");
    ToastManager::ShowMessage("to second", 2.f);
    ASSERT_EQ(second.content->GetTransform()->ChildCount(), 1u);
    EXPECT_EQ(FirstText(second.content), "to second");
    EXPECT_TRUE(second.content->GetTransform()->GetChild(0)->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(first.content->GetTransform()->ChildCount(), 0u);

    // Only the component is disabled and its object stays active, which must be enough to pass
    // messages on to the older panel.
    second.panel->SetEnabled(false);
    ToastManager::ShowMessage("to first", 2.f);
    ASSERT_EQ(first.content->GetTransform()->ChildCount(), 1u);
    EXPECT_EQ(FirstText(first.content), "to first");
}

TEST_F(ToastTest, AToastEndsAfterItsDurationAndBadDurationsShowNothing) {
    Panel panel = MakePanel("Panel");
    ToastManager::ShowMessage("short", 1.f);
    // NaN makes every ordered comparison false, so a plain test for <= 0 would let it through, and
    // infinity is positive but would never run out. Both need their own check.
    for (float bad : {0.f, -1.f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()})
        ToastManager::ShowMessage("bad", bad);
    EXPECT_EQ(panel.content->GetTransform()->ChildCount(), 1u);
    // The toast lasts one second, and these frames have to cover it.
    Frames(70);
    EXPECT_EQ(panel.content->GetTransform()->ChildCount(), 0u);
}

TEST_F(ToastTest, WithoutAPanelTheMessageIsReportedAsAnError) {
    // Capturing starts before the call. The message text is appended to the report, so the lost
    // toast can be identified in the log.
    Log::Capture log;
    ToastManager::ShowMessage("hello", 1.f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Toast message not showing because any toast panel not found:hello"));
}

} // namespace
