/*
 * Assembles a dialog screen from ScreenKit parts: a backdrop and a panel go under the screen's
 * content object, and the panel holds a question box and a row of two buttons. What the buttons do
 * comes from the components added to them, not from handlers set here. Stacking comes last because
 * it needs both rows.
 */
#include "NorvixGames/ReviewSystem/ReviewManager.h"
#include "content/Scenes/GameScreens.h"
#include "content/UI/ScreenKit.h"
#include "content/UI/UITheme.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace Content {

// The in-game review dialog: a question and the rate-now and later buttons.
void BuildReviewDialog() {
    using Kit = ScreenKit;
    using namespace NorvixGames::ReviewSystem;
    // MakeScreen fills this in, so nothing can be parented to it earlier.
    Engine::SceneObject* content = nullptr;
    Kit::MakeScreen<ReviewDialog>("ReviewDialog", content)->GetCanvas()->SetBand(Engine::CanvasBand::Dialog);
    Kit::Backdrop(content, false);
    const UITheme& theme = UITheme::Current();
    auto* panel = Kit::Panel("Panel", content, {Kit::RowWidth() + theme.spacing.padding * 2.f, 0.f});
    auto* question = Kit::Box("Question", panel->GetSceneObject(), {Kit::RowWidth(), theme.spacing.rowHeight * 1.5f});
    Kit::Label(question->GetSceneObject(), "Enjoying the game? Rate it in the store.", theme.fontSizes.body,
               "ReviewQuestion");
    auto* buttons = Kit::Box("Buttons", panel->GetSceneObject(), {Kit::RowWidth(), theme.spacing.rowHeight});
    // Two halves and one gap fill the row. With a row of 600 and a gap of 20, each button is 290
    // wide and the offsets below are -155 and 155: the centres lie 310 apart, which leaves 20
    // between the buttons.
    const float half = (Kit::RowWidth() - theme.spacing.gap) * 0.5f;
    auto* later = Kit::Button(buttons->GetSceneObject(), "Later", "Later", "ReviewLater", {half, theme.spacing.rowHeight});
    auto* now = Kit::Button(buttons->GetSceneObject(), "Now", "Rate now", "ReviewNow", {half, theme.spacing.rowHeight});
    later->GetSceneObject()->AddComponent<ReviewLaterButton>();
    now->GetSceneObject()->AddComponent<ReviewNowButton>();
    Kit::RectOf(later)->SetAnchoredPosition({-(half + theme.spacing.gap) * 0.5f, 0.f});
    Kit::RectOf(now)->SetAnchoredPosition({(half + theme.spacing.gap) * 0.5f, 0.f});
    Kit::StackInPanel(panel, {question, buttons});
}

} // namespace Content
