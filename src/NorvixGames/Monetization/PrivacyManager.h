#pragma once
#include <functional>
#include <string>
#include <vector>

#include "NorvixGames/Patterns/PersistentSingletonComponent.h"

namespace NorvixGames::Monetization {

// The first scene's consent step: the terms of service until accepted, then the ads
// personalisation consent where the data-protection rules apply and it was not given, then build
// scene 1. Kept across loads so the settings button can reopen the consent dialog.
class PrivacyManager : public Patterns::PersistentSingletonComponent<PrivacyManager> {
public:
    static constexpr const char* ADS_PERSONALIZATION_CONSENT = "Ads";

    std::string termsOfService;
    std::string privacyPolicy;
    std::vector<std::string> partnerPrivacyPolicies;

    static bool IsGDPRRequired();
    // True outside the rules' reach or with the stored consent "yes".
    static bool IsGDPRConsent();

    // Shows the consent dialog; its closing loads build scene 1, whatever the answer.
    void ShowGDPRConsentForm();
    static void LoadNextScene();
    // How the game goes on to build scene 1; unset, the scene is loaded directly.
    static void SetNextSceneLoader(std::function<void()> loader);

    void Start() override;

private:
    void ShowConsentOrContinue();
};

} // namespace NorvixGames::Monetization
