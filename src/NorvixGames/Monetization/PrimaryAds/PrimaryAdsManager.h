#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "NorvixGames/Patterns/PersistentSingletonComponent.h"
#include "engine/core/Event.h"

namespace NorvixGames::Monetization::PrimaryAds {

// Starts the working ads backend: updates the player's consent and initializes the ads SDK once
// consent allows ads. Lives from the first scene that holds it to the quit.
class PrimaryAdsManager : public Patterns::PersistentSingletonComponent<PrimaryAdsManager> {
public:
    static constexpr int ExecutionOrder = -1;

    // Hashed identifiers of test devices, to which the consent SDK applies the consent area.
    std::vector<std::string> testDeviceIds;

    static bool IsInitialized();
    // Consent obtained or not required. An undetermined status does not allow ads.
    static bool CanRequestAds();
    static bool IsGdprRequired();
    static void InitializeAds();
    static void ShowPrivacyOptionsForm();
    // Raised after each completed consent update and each dismissed consent or privacy form.
    static Engine::Event<>& OnConsentUpdated();

    // Logs that the operation cannot run and gives false while the SDK is not initialized.
    static bool CheckInitialized(std::string_view kind, std::string_view action, const Engine::Object* context);

    void Start() override;
};

} // namespace NorvixGames::Monetization::PrimaryAds
