/*
 * Opens the privacy options form on a click and keeps the button's wrapper in step with whether
 * that form is required.
 */
#include "NorvixGames/Monetization/PrimaryAds/PrimaryGDPRConsentFormButton.h"

#include "NorvixGames/Monetization/PrimaryAds/PrimaryAdsManager.h"
#include "engine/ui/Button.h"

namespace NorvixGames::Monetization::PrimaryAds {

void PrimaryGDPRConsentFormButton::Awake() {
    if (auto* button = GetComponent<Engine::Button>())
        button->OnClick.AddListener([] {
            // Tested again at the click, since the wrapper shows only the state of the last
            // refresh.
            if (PrimaryAdsManager::IsGdprRequired()) PrimaryAdsManager::ShowPrivacyOptionsForm();
        });
    Engine::Ref<PrimaryGDPRConsentFormButton> self(this);
    consentToken = PrimaryAdsManager::OnConsentUpdated().Add([self] {
        if (self) self->Refresh();
    });
}

void PrimaryGDPRConsentFormButton::OnEnable() { Refresh(); }

// The event is shared and outlives this component, so its handler has to be removed here.
void PrimaryGDPRConsentFormButton::OnDestroy() { PrimaryAdsManager::OnConsentUpdated().Remove(consentToken); }

void PrimaryGDPRConsentFormButton::Refresh() {
    if (buttonWrapper) buttonWrapper->SetActive(PrimaryAdsManager::IsGdprRequired());
}

} // namespace NorvixGames::Monetization::PrimaryAds
