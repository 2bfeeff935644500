/*
 * Builds two pieces of the privacy interface: an object that carries the legal links, and a
 * settings button inside a wrapper. Both builders switch an object off, add its component, fill
 * the component's fields and switch the object on again, so the component wakes with its data in
 * place. Neither builder calls the other.
 */
#include "content/Scenes/PrivacyObjects.h"

#include "NorvixGames/Monetization/GDPRConsentFormButton.h"
#include "NorvixGames/Monetization/PrivacyManager.h"
#include "NorvixGames/Utilities/ComponentExtensions.h"
#include "engine/localization/LocalizeStringEvent.h"
#include "content/UI/UITheme.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"

namespace Content {

using NorvixGames::Monetization::GDPRConsentFormButton;
using NorvixGames::Monetization::PrivacyManager;

void BuildPrivacyManager() {
    auto* object = Engine::SceneObject::Create("PrivacyManager");
    // An active object would wake the manager inside AddComponent, before the link fields below
    // are filled.
    object->SetActive(false);
    auto* manager = object->AddComponent<PrivacyManager>();
    manager->termsOfService = "https://norvixgames.com/terms-of-service";
    manager->privacyPolicy = "https://norvixgames.com/privacy-policy";
    manager->partnerPrivacyPolicies = {"https://norvixgames.com/privacy-policy/ad-partners"};
    object->SetActive(true);
}

Engine::Button* BuildGDPRConsentFormButton(Engine::SceneObject* parent) {
    const auto& theme = UITheme::Current();
    auto* wrapper = Engine::UI::CreateUIObject("GDPRConsentFormButtonWrapper", parent);
    wrapper->SetSizeDelta({360.f, theme.spacing.rowHeight});
    auto* button = Engine::UI::CreateButton("GDPRConsentFormButton", wrapper->GetSceneObject());
    auto* object = button->GetSceneObject();
    // Same size as the wrapper, so the button covers it exactly; change the two together.
    object->GetComponent<Engine::RectTransform>()->SetSizeDelta({360.f, theme.spacing.rowHeight});
    if (auto* face = object->GetComponent<Engine::Image>()) {
        face->SetSprite(UITheme::RoundedSprite());
        face->SetImageKind(Engine::Image::Kind::Sliced);
        face->SetColor(theme.button.normal);
    }
    auto* label = Engine::UI::CreateUIObject("Label", object);
    // Anchors on opposite corners with a zero size delta stretch the label over the whole button,
    // whatever its size.
    label->SetAnchorMin({0.f, 0.f});
    label->SetAnchorMax({1.f, 1.f});
    label->SetSizeDelta({0.f, 0.f});
    auto* text = label->GetSceneObject()->AddComponent<Engine::Text>();
    text->SetText("Privacy Settings");
    NorvixGames::Utilities::ComponentExtensions::GetOrAddLocalizedTextEvent(text)->StringReference().SetReference(
        "UI", "PrivacySettings");
    text->SetFontSize(theme.fontSizes.body);
    text->SetAlignment(Engine::TextAnchor::MiddleCenter);

    // Its scene data is set before it wakes.
    object->SetActive(false);
    // The wrapper is the parent of this object, so switching the wrapper off takes the button with
    // it.
    object->AddComponent<GDPRConsentFormButton>()->buttonWrapper = wrapper->GetSceneObject();
    object->SetActive(true);
    // The inner button is returned, so a caller that wants to place the whole row has to go
    // through its parent.
    return button;
}

} // namespace Content
