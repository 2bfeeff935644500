/*
 * Decides once, in Awake, whether the consent button is hidden or bound to the dialog.
 */
#include "NorvixGames/Monetization/GDPRConsentFormButton.h"
#include "engine/core/SceneObject.h"

#include "NorvixGames/Monetization/MonetizationUtility.h"
#include "NorvixGames/Monetization/PrivacyManager.h"
#include "engine/ui/Button.h"

namespace NorvixGames::Monetization {

void GDPRConsentFormButton::Awake() {
    // The privacy manager must exist by now, or the button stays hidden.
    if (!PrivacyManager::IsGDPRRequired() || !PrivacyManager::Instance()) {
        if (buttonWrapper) buttonWrapper->SetActive(false);
        return;
    }
    if (auto* button = GetComponent<Engine::Button>())
        button->OnClick.AddListener([] {
            // Looked up again at the click, since the manager may be gone by then.
            if (auto* manager = PrivacyManager::Instance()) manager->ShowGDPRConsentForm();
            else MonetizationUtility::LogWarning("No privacy manager is running; the consent dialog cannot open.");
        });
}

} // namespace NorvixGames::Monetization
