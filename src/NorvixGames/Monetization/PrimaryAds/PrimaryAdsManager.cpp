/*
 * Carries the player's consent through to the start of the ads SDK. Start requests a consent
 * update, and a consent form follows only when the updated status still does not allow ads. Each
 * step raises the consent event before ads may start, so listeners see the new status first. The
 * shared initialized flag turns true only in the SDK's completion callback, and until then
 * CheckInitialized turns callers away.
 */
#include "NorvixGames/Monetization/PrimaryAds/PrimaryAdsManager.h"

#include <optional>

#include "NorvixGames/Monetization/MonetizationUtility.h"
#include "NorvixGames/Monetization/PrimaryAds/PrimaryInterstitialAdManager.h"
#include "NorvixGames/Monetization/PrimaryAds/PrimaryRewardedAdManager.h"
#include "engine/core/Runtime.h"
#include "engine/services/AdsService.h"
#include "engine/services/ConsentService.h"

namespace NorvixGames::Monetization::PrimaryAds {

namespace {
// Kept outside the component because static methods and SDK callbacks use it without an instance
// at hand.
struct State {
    bool isInitialized = false;
    Engine::Event<> consentUpdated;
};

State& Shared() {
    static State state;
    // The static initializer registers the hook once, on first use. At shutdown a default State
    // replaces the old one, so the next run starts uninitialized.
    static const bool hooked = (Engine::Runtime::AddShutdownHook([] { state = {}; }), true);
    (void)hooked;
    return state;
}

// After a consent step: an error ends the flow, else ads start once consent allows them.
void AfterConsentStep(const std::optional<Engine::FormError>& error, std::string_view step) {
    if (error) {
        MonetizationUtility::LogError(std::string(step) + " failed: " + error->Message);
        return;
    }
    if (PrimaryAdsManager::CanRequestAds()) PrimaryAdsManager::InitializeAds();
}
} // namespace

bool PrimaryAdsManager::IsInitialized() { return Shared().isInitialized; }

bool PrimaryAdsManager::CanRequestAds() {
    auto status = Engine::ConsentService::Get().GetConsentStatus();
    return status == Engine::ConsentStatus::Obtained || status == Engine::ConsentStatus::NotRequired;
}

// Asks whether privacy options must be offered, which is a separate question from whether ads may
// be requested.
bool PrimaryAdsManager::IsGdprRequired() {
    return Engine::ConsentService::Get().GetPrivacyOptionsRequirementStatus() ==
           Engine::PrivacyOptionsRequirementStatus::Required;
}

Engine::Event<>& PrimaryAdsManager::OnConsentUpdated() { return Shared().consentUpdated; }

void PrimaryAdsManager::InitializeAds() {
    if (Shared().isInitialized) return;
    // Nothing is queued here: without consent the call ends, and a later consent step has to call
    // again.
    if (!CanRequestAds()) {
        MonetizationUtility::LogWarning("Ads SDK is not initialized: consent does not allow ads.");
        return;
    }
    MonetizationUtility::Log("Initializing the ads SDK.");
    Engine::AdsService::Get().Initialize([] {
        // The flag is set before the pending loads: full-screen units made from now on load at
        // creation, and LoadPending covers those made earlier. Banners are left out because they
        // load on their first Show or LoadAd.
        Shared().isInitialized = true;
        MonetizationUtility::Log("Ads SDK is initialized.");
        PrimaryInterstitialAdManager::LoadPending();
        PrimaryRewardedAdManager::LoadPending();
    });
}

void PrimaryAdsManager::ShowPrivacyOptionsForm() {
    Engine::ConsentService::Get().ShowPrivacyOptionsForm([](std::optional<Engine::FormError> error) {
        if (!error) MonetizationUtility::Log("Privacy options form dismissed.");
        // Raised on an error too, so that listeners re-read the status whatever the outcome.
        OnConsentUpdated().Raise();
        AfterConsentStep(error, "Privacy options form");
    });
}

bool PrimaryAdsManager::CheckInitialized(std::string_view kind, std::string_view action, const Engine::Object* context) {
    if (IsInitialized()) return true;
    MonetizationUtility::Log(std::string(kind) + " ad cannot " + std::string(action) +
                                 " because the ads SDK is not initialized.",
                             context);
    return false;
}

void PrimaryAdsManager::Start() {
    // A duplicate instance must not reset the shared flag or run the consent flow a second time.
    if (!IsActiveInstance()) return;
    Shared().isInitialized = false;
    auto& ads = Engine::AdsService::Get();
    // Ad callbacks change the live objects' plain flags without a lock, so they have to arrive on
    // the main thread.
    ads.SetRaiseAdEventsOnMainThread(true);
    ads.SetIOSAppPauseOnBackground(true);

    Engine::ConsentRequestParameters request;
    request.TagForUnderAgeOfConsent = false;
    request.DebugSettings.Geography = Engine::DebugGeography::EEA;
    request.DebugSettings.TestDeviceHashedIds = testDeviceIds;

    // Consent stored by an earlier run may already allow ads.
    if (CanRequestAds()) InitializeAds();

    Engine::ConsentService::Get().Update(request, [](std::optional<Engine::FormError> error) {
        if (!error) MonetizationUtility::Log("Consent information updated.");
        OnConsentUpdated().Raise();
        // Two outcomes need no form: an error, which AfterConsentStep only logs, and a status of
        // Obtained or NotRequired, which starts the ads. Any other status goes on to the form.
        if (error || CanRequestAds()) {
            AfterConsentStep(error, "Consent information update");
            return;
        }
        Engine::ConsentService::Get().LoadAndShowConsentFormIfRequired([](std::optional<Engine::FormError> formError) {
            if (!formError) MonetizationUtility::Log("Consent form dismissed.");
            OnConsentUpdated().Raise();
            AfterConsentStep(formError, "Consent form");
        });
    });
}

} // namespace NorvixGames::Monetization::PrimaryAds
