#include "content/Scenes/AdsObjects.h"
#include "NorvixGames/FlexAnimation/Animations/PanelGroup_FadeAnimation.h"
#include "NorvixGames/FlexAnimation/Animations/SceneObject_SetActiveAnimation.h"
#include "NorvixGames/FlexAnimation/FlexAnimator.h"
#include "NorvixGames/VixGUI/LoadingScreen.h"
#include "NorvixGames/VixGUI/Localization/LocaleSelectButton.h"
#include "NorvixGames/VixGUI/Localization/LocalizationCanvasCloseButton.h"
#include "NorvixGames/VixGUI/Localization/LocalizationMenuScreen.h"
#include "NorvixGames/Utilities/ComponentExtensions.h"
#include "NorvixGames/VixGUI/ViewportManager.h"
#include "content/UI/UITheme.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/localization/LocalizeStringEvent.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"

namespace Content {

namespace {

using NorvixGames::FlexAnimation::AnimationTimeScale;
using NorvixGames::FlexAnimation::FlexAnimator;
using NorvixGames::FlexAnimation::PanelGroup_FadeAnimation;
using NorvixGames::FlexAnimation::SceneObject_SetActiveAnimation;

constexpr float FadeDuration = 0.25f;

Engine::RectTransform* Stretched(const std::string& name, Engine::SceneObject* parent) {
    auto* rect = Engine::UI::CreateUIObject(name, parent);
    rect->SetAnchorMin({0.f, 0.f});
    rect->SetAnchorMax({1.f, 1.f});
    rect->SetSizeDelta({0.f, 0.f});
    return rect;
}

// A text filling its parent; with a table entry it follows the selected language.
Engine::Text* MakeLabel(Engine::SceneObject* parent, const std::string& text, int fontSize,
                        const std::string& entry = {}) {
    auto* label = Stretched("Label", parent)->GetSceneObject()->AddComponent<Engine::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetAlignment(Engine::TextAnchor::MiddleCenter);
    label->SetColor(UITheme::Current().palette.text);
    label->SetRaycastTarget(false);
    if (!entry.empty())
        NorvixGames::Utilities::ComponentExtensions::GetOrAddLocalizedTextEvent(label)->StringReference().SetReference(
            "UI", entry);
    return label;
}

// A rounded, sliced button face in the theme's normal tint.
Engine::Image* MakeButtonFace(Engine::RectTransform* rect) {
    auto* image = rect->GetSceneObject()->AddComponent<Engine::Image>();
    image->SetSprite(UITheme::RoundedSprite());
    image->SetImageKind(Engine::Image::Kind::Sliced);
    image->SetColor(UITheme::Current().button.normal);
    return image;
}

FlexAnimator* MakeAnimator(const std::string& name, Engine::SceneObject* parent) {
    auto* animator = Engine::SceneObject::Create(name, parent)->AddComponent<FlexAnimator>();
    animator->SetTimeScale(AnimationTimeScale::unscaledDeltaTime);
    return animator;
}

// A screen's show switches its content on and fades it in; its hide fades it out and switches it
// off. The screen object itself stays active so its animators keep running.
template <class TScreen>
TScreen* MakeScreen(const std::string& name, Engine::SceneObject*& content) {
    auto* object = Engine::UI::CreateCanvas(name)->GetSceneObject();
    auto* screen = object->AddComponent<TScreen>();

    content = Stretched("Content", object)->GetSceneObject();
    auto* group = content->AddComponent<Engine::CanvasGroup>();
    group->SetAlpha(0.f);
    // Hidden until first shown, as after a hide: an invisible screen must not take the pointer.
    content->SetActive(false);

    screen->show = MakeAnimator("Show", object);
    auto* on = screen->show->Animations().template Add<SceneObject_SetActiveAnimation>();
    on->sceneObject = content;
    on->setActive = true;
    auto* fadeIn = screen->show->Animations().template Add<PanelGroup_FadeAnimation>();
    fadeIn->panelGroup = group;
    fadeIn->alpha = 1.f;
    fadeIn->SetDuration(FadeDuration);

    screen->hide = MakeAnimator("Hide", object);
    auto* fadeOut = screen->hide->Animations().template Add<PanelGroup_FadeAnimation>();
    fadeOut->panelGroup = group;
    fadeOut->alpha = 0.f;
    fadeOut->SetDuration(FadeDuration);
    auto* off = screen->hide->Animations().template Add<SceneObject_SetActiveAnimation>();
    off->sceneObject = content;
    off->setActive = false;
    off->SetDelay(FadeDuration);

    screen->isShowing = false;
    return screen;
}

void BuildLoadingScreen() {
    Engine::SceneObject* content = nullptr;
    auto* screen = MakeScreen<NorvixGames::VixGUI::LoadingScreen>("LoadingScreen", content);
    const UITheme& theme = UITheme::Current();
    auto* background = Stretched("Background", content)->GetSceneObject()->AddComponent<Engine::Image>();
    background->SetSprite(UITheme::BackgroundSprite());
    auto* spinner = Engine::UI::CreateUIObject("Spinner", content);
    spinner->SetSizeDelta({96.f, 96.f});
    // Three quarters of a disc, so its turning shows.
    auto* disc = spinner->GetSceneObject()->AddComponent<Engine::Image>();
    disc->SetSprite(UITheme::CircleSprite());
    disc->SetColor(theme.palette.accent);
    disc->SetImageKind(Engine::Image::Kind::Filled);
    disc->SetFillAmount(0.75f);
    screen->progressElement = spinner;
    auto* caption = Engine::UI::CreateUIObject("Caption", content);
    caption->SetSizeDelta({600.f, 60.f});
    caption->SetAnchoredPosition({0.f, -96.f});
    MakeLabel(caption->GetSceneObject(), "Loading…", theme.fontSizes.body, "Loading");
}

// One button per shipped language and a close button.
void BuildLocalizationMenuScreen() {
    Engine::SceneObject* content = nullptr;
    MakeScreen<NorvixGames::VixGUI::LocalizationMenuScreen>("LocalizationMenuScreen", content);
    const UITheme& theme = UITheme::Current();
    Stretched("Background", content)->GetSceneObject()->AddComponent<Engine::Image>()->SetColor(theme.palette.overlay);
    auto* title = Engine::UI::CreateUIObject("Title", content);
    title->SetSizeDelta({theme.spacing.buttonWidth * 2.f, theme.spacing.rowHeight});
    title->SetAnchoredPosition({0.f, 200.f});
    MakeLabel(title->GetSceneObject(), "Language", theme.fontSizes.title, "Language");
    float y = 120.f;
    for (const char* code : {"en", "de", "tr"}) {
        auto* row = Engine::UI::CreateUIObject(std::string("Language ") + code, content);
        row->SetSizeDelta({theme.spacing.buttonWidth, theme.spacing.rowHeight});
        row->SetAnchoredPosition({0.f, y});
        y -= theme.spacing.rowHeight + theme.spacing.gap;
        MakeButtonFace(row);
        const auto* locale = Engine::LocalizationSettings::Instance().GetLocale(Engine::LocaleIdentifier{code});
        MakeLabel(row->GetSceneObject(), locale ? locale->LocaleName : code, theme.fontSizes.button);
        row->GetSceneObject()->AddComponent<NorvixGames::VixGUI::LocaleSelectButton>()->locale =
            Engine::LocaleIdentifier{code};
    }
    auto* close = Engine::UI::CreateUIObject("Close", content);
    close->SetSizeDelta({theme.spacing.rowHeight, theme.spacing.rowHeight});
    close->SetAnchoredPosition({0.f, y - 40.f});
    MakeButtonFace(close);
    MakeLabel(close->GetSceneObject(), "\u2715", theme.fontSizes.button);
    close->GetSceneObject()->AddComponent<NorvixGames::VixGUI::LocalizationCanvasCloseButton>();
}

} // namespace

// Every screen of the interface; loaded once before the first scene and kept for the whole run.
static const bool registered = [] {
    Engine::SceneRegistry::Register(NorvixGames::VixGUI::ViewportManager::UI_SCENE_NAME, -1, [] {
        BuildLoadingScreen();
        BuildLocalizationMenuScreen();
        BuildGlobalAdManagers();
        Engine::UI::CreateEventSystem();
    });
    return true;
}();

} // namespace Content
