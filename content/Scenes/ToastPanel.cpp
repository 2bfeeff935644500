#include "NorvixGames/VixGUI/Toast/ToastMessagePanel.h"
#include "NorvixGames/VixGUI/Toast/ToastMessageView.h"
#include "content/Scenes/GameScreens.h"
#include "content/UI/ScreenKit.h"
#include "content/UI/UITheme.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UI.h"

namespace Content {

// Short messages to the player (a purchase that could not be saved) near the bottom of the screen,
// above every screen and dialog. They take no pointer: what lies under them stays usable.
void BuildToastPanel() {
    using Kit = ScreenKit;
    const UITheme& theme = UITheme::Current();
    auto* canvas = Engine::UI::CreateCanvas("Toasts");
    canvas->SetSortingOrder(ToastSortingOrder);
    auto* root = canvas->GetSceneObject();
    root->SetActive(false);
    const Engine::Vector2 size{Kit::RowWidth(), theme.spacing.rowHeight * 1.5f};
    // Up to three messages stack upwards from the bottom edge, each the size of its template.
    auto* content = Kit::Pinned("Messages", root, {0.5f, 0.f}, {0.f, theme.spacing.gap}, {size.x, size.y * 3.f});
    auto* layout = content->GetSceneObject()->AddComponent<Engine::VerticalLayoutGroup>();
    layout->SetChildAlignment(Engine::TextAnchor::LowerCenter);
    layout->SetSpacing(theme.spacing.gap);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandHeight(false);

    auto* message = Kit::Box("Message", root, size);
    Kit::Face(message)->SetRaycastTarget(false);
    auto* text = Kit::Stretched("Text", message->GetSceneObject())->GetSceneObject()->AddComponent<Engine::RichText>();
    text->SetFontSize(static_cast<float>(theme.fontSizes.body));
    text->SetAlignment(Engine::TextAnchor::MiddleCenter);
    text->SetColor(theme.palette.text);
    text->SetRaycastTarget(false);
    auto* view = message->GetSceneObject()->AddComponent<NorvixGames::VixGUI::ToastMessageView>();
    view->messageText = text;

    auto* panel = root->AddComponent<NorvixGames::VixGUI::ToastMessagePanel>();
    panel->messageContent = layout;
    panel->messageTemplate = view;
    root->SetActive(true);
}

} // namespace Content
