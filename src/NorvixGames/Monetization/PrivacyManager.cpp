/*
 * Runs the first scene's consent steps as a chain, each dialog's callback starting the next step,
 * so nothing here blocks while a dialog is open. Answers are read from ConsentDialogService; the
 * only state kept here is the scene loader, which must be set before the chain reaches
 * LoadNextScene.
 */
#include "NorvixGames/Monetization/PrivacyManager.h"

#include "engine/core/SceneManager.h"
#include "engine/services/ConsentDialogService.h"

namespace NorvixGames::Monetization {

namespace {
// The function-local static is built on first use, so a loader can be set even during static
// initialization.
std::function<void()>& NextSceneLoader() {
    static std::function<void()> loader;
    return loader;
}

constexpr const char* AdsTitle = "Ads Personalization";
constexpr const char* AdsDescription =
    "When enabled, you'll see ads that are more relevant to you. Otherwise, you will still receive ads, but they "
    "will no longer be tailored toward you.";
} // namespace

bool PrivacyManager::IsGDPRRequired() { return Engine::ConsentDialogService::Get().AreRulesApplicable(); }

bool PrivacyManager::IsGDPRConsent() {
    auto& dialogs = Engine::ConsentDialogService::Get();
    // Where the rules apply, any stored state other than Yes counts as no consent, so the form
    // returns on the next start.
    return !dialogs.AreRulesApplicable() ||
           dialogs.GetConsentState(ADS_PERSONALIZATION_CONSENT) == Engine::ConsentState::Yes;
}

void PrivacyManager::SetNextSceneLoader(std::function<void()> loader) { NextSceneLoader() = std::move(loader); }

void PrivacyManager::LoadNextScene() {
    if (auto& loader = NextSceneLoader()) loader();
    else Engine::SceneManager::LoadScene(1);
}

void PrivacyManager::Start() {
    if (!IsActiveInstance()) return;
    auto& dialogs = Engine::ConsentDialogService::Get();
    if (dialogs.IsTermsOfServiceAccepted()) {
        ShowConsentOrContinue();
        return;
    }
    // The callback may outlive this component; the handle then tests false and the chain stops.
    Engine::Ref<PrivacyManager> self(this);
    dialogs.Show(Engine::ConsentDialog::TermsOfService(termsOfService, privacyPolicy), [self] {
        if (self) self->ShowConsentOrContinue();
    });
}

void PrivacyManager::ShowConsentOrContinue() {
    if (!IsGDPRConsent()) ShowGDPRConsentForm();
    else LoadNextScene();
}

void PrivacyManager::ShowGDPRConsentForm() {
    auto dialog = Engine::ConsentDialog::Sectioned();
    dialog.AddSection({ADS_PERSONALIZATION_CONSENT, AdsTitle, AdsDescription, true, true});
    for (auto& link : partnerPrivacyPolicies) dialog.AddPrivacyPolicy(link);
    dialog.AddPrivacyPolicy(privacyPolicy);
    // Captures nothing, since LoadNextScene is static and needs no living instance.
    Engine::ConsentDialogService::Get().Show(dialog, [] { LoadNextScene(); });
}

} // namespace NorvixGames::Monetization
