/*
 * Registers the interface scene and builds its screens when that scene is loaded. The registered
 * function calls one builder per screen or group of screens and adds the event system last. The
 * loading screen, language menu and toasts are made here, while the other builders come from
 * elsewhere. Builders share no objects with each other, only the current UITheme and the ScreenKit
 * helpers.
 */
#include "NorvixGames/VixGUI/LoadingScreen.h"
#include "NorvixGames/VixGUI/Localization/LocaleSelectButton.h"
#include "NorvixGames/VixGUI/Localization/LocalizationCanvasCloseButton.h"
#include "NorvixGames/VixGUI/Localization/LocalizationMenuScreen.h"
#include "NorvixGames/VixGUI/Toast/ToastMessagePanel.h"
#include "NorvixGames/VixGUI/Toast/ToastMessageView.h"
#include "NorvixGames/VixGUI/ViewportManager.h"
#include "Project/Scripts/UI/Hud/UINotEnoughMoneyMessage.h"
#include "content/Scenes/AdsObjects.h"
#include "content/Scenes/GameScreens.h"
#include "content/UI/ScreenKit.h"
#include "content/UI/UITheme.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"

namespace Content {

namespace {

void BuildLoadingScreen() {
    Engine::SceneObject* content = nullptr;
    auto* screen = ScreenKit::MakeScreen<NorvixGames::VixGUI::LoadingScreen>("LoadingScreen", content);
    screen->GetCanvas()->SetBand(Engine::CanvasBand::Loading);
    const UITheme& theme = UITheme::Current();
    ScreenKit::Backdrop(content, true);
    auto* spinner = ScreenKit::Box("Spinner", content, {96.f, 96.f});
    // Three quarters of a disc, so its turning shows.
    auto* disc = spinner->GetSceneObject()->AddComponent<Engine::Image>();
    disc->SetSprite(UITheme::CircleSprite());
    disc->SetColor(theme.palette.accent);
    disc->SetImageKind(Engine::Image::Kind::Filled);
    disc->SetFillAmount(0.75f);
    // The screen gets the spinner's box to turn. The caption is a child of the content and not of
    // the spinner, so it stays upright.
    screen->progressElement = spinner;
    auto* caption = ScreenKit::Box("Caption", content, {600.f, 60.f});
    // The spinner reaches 48 below its centre; the caption, 60 high and centred 96 lower, starts
    // at 66, which leaves 18 between them.
    caption->SetAnchoredPosition({0.f, -96.f});
    ScreenKit::Label(caption->GetSceneObject(), "Loading…", theme.fontSizes.body, "Loading");
}

// One button per shipped language and a close button.
void BuildLocalizationMenuScreen() {
    Engine::SceneObject* content = nullptr;
    ScreenKit::MakeScreen<NorvixGames::VixGUI::LocalizationMenuScreen>("LocalizationMenuScreen", content)
        ->GetCanvas()
        ->SetBand(Engine::CanvasBand::Dialog);
    const UITheme& theme = UITheme::Current();
    ScreenKit::Backdrop(content, false);
    std::vector<Engine::RectTransform*> rows{ScreenKit::Title(content, "Language", "Language")};
    // The list is fixed here and not read from the localization settings, so a further language
    // needs its code added to get a button.
    for (const char* code : {"en", "de", "tr"}) {
        // The lookup can give null; the button is then still made, with the bare code such as "de"
        // as its caption.
        const auto* locale = Engine::LocalizationSettings::Instance().GetLocale(Engine::LocaleIdentifier{code});
        auto* button = ScreenKit::Button(content, std::string("Language ") + code, locale ? locale->LocaleName : code, {});
        button->GetSceneObject()->AddComponent<NorvixGames::VixGUI::LocaleSelectButton>()->locale =
            Engine::LocaleIdentifier{code};
        rows.push_back(ScreenKit::RectOf(button));
    }
    auto* close = ScreenKit::Button(content, "Close", "\u2715", {}, {theme.spacing.rowHeight, theme.spacing.rowHeight});
    close->GetSceneObject()->AddComponent<NorvixGames::VixGUI::LocalizationCanvasCloseButton>();
    rows.push_back(ScreenKit::RectOf(close));
    ScreenKit::StackDown(rows, 232.f);
}

// Short messages over every screen, above the middle, clear of the balances; they take no pointer, so nothing under them
// stops working while one shows.
void BuildToasts() {
    using namespace NorvixGames::VixGUI;
    const UITheme& theme = UITheme::Current();
    auto* canvas = ScreenKit::ScaleWithScreen(Engine::UI::CreateCanvas("Toasts"));
    canvas->SetBand(Engine::CanvasBand::Dialog);
    // Orders this canvas among those of the Dialog band, which the language menu uses too; the
    // band alone would not put toasts on top.
    canvas->SetSortingOrder(100);
    auto* object = canvas->GetSceneObject();
    // Kept inactive until the end, so that the panel and view do not start before their text,
    // content and template fields are set.
    object->SetActive(false);
    // Hangs from the top centre. Toasts are 52 high with 8 between them, so three need 172 of the
    // 200 units and a fourth would need 232.
    auto* area = ScreenKit::Pinned("Messages", object, {0.5f, 1.f}, {0.f, -224.f}, {640.f, 200.f});
    auto* layout = area->GetSceneObject()->AddComponent<Engine::VerticalLayoutGroup>();
    layout->SetSpacing(8.f);
    layout->SetChildAlignment(Engine::TextAnchor::UpperCenter);
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    auto* toast = ScreenKit::Box("Toast", area->GetSceneObject(), {600.f, 52.f});
    auto* face = ScreenKit::Face(toast);
    face->SetColor(theme.palette.overlay);
    // Face and text each have to ignore the pointer, as either one alone would still catch it.
    face->SetRaycastTarget(false);
    auto* text = ScreenKit::Stretched("Text", toast->GetSceneObject())->GetSceneObject()->AddComponent<Engine::RichText>();
    text->SetFontSize(static_cast<float>(theme.fontSizes.body));
    text->SetAlignment(Engine::TextAnchor::MiddleCenter);
    text->SetColor(theme.palette.accent);
    text->SetRaycastTarget(false);
    auto* view = toast->GetSceneObject()->AddComponent<ToastMessageView>();
    view->messageText = text;
    auto* panel = object->AddComponent<ToastMessagePanel>();
    panel->messageContent = layout;
    panel->messageTemplate = view;
    object->AddComponent<Project::UINotEnoughMoneyMessage>();
    object->SetActive(true);
}

} // namespace

// Every screen of the interface; loaded once before the first scene and kept for the whole run.
static const bool registered = [] {
    // Runs during static initialisation and only hands over the inner function; the screens are
    // built later, on loading the scene, when the theme and localization are asked for.
    Engine::SceneRegistry::Register(NorvixGames::VixGUI::ViewportManager::UI_SCENE_NAME, -1, [] {
        BuildLoadingScreen();
        BuildLocalizationMenuScreen();
        BuildMenuScreens();
        BuildSettingsScreen();
        BuildPauseScreens();
        BuildPlayScreen();
        BuildLevelScreens();
        BuildReviewDialog();
        BuildGarageScreens();
        BuildGlobalAdManagers();
        BuildToasts();
        BuildAdsStandIn();
        Engine::UI::CreateEventSystem();
    });
    return true;
}();

} // namespace Content
