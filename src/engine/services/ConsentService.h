#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/RuntimeService.h"

namespace Engine {

enum class ConsentStatus { Unknown, Required, NotRequired, Obtained };
enum class PrivacyOptionsRequirementStatus { Unknown, Required, NotRequired };
enum class DebugGeography { Disabled, EEA, NotEEA };

struct ConsentDebugSettings {
    DebugGeography Geography = DebugGeography::Disabled;
    // Hashed identifiers of the devices the debug geography applies to.
    std::vector<std::string> TestDeviceHashedIds;
};

struct ConsentRequestParameters {
    bool TagForUnderAgeOfConsent = false;
    ConsentDebugSettings DebugSettings;
};

struct FormError {
    int ErrorCode = 0;
    std::string Message;
};

using ConsentCallback = std::function<void(std::optional<FormError>)>;

// The simulated consent SDK: the player's consent for ads, stored across runs in the player
// preferences like a device SDK stores it. Whether consent is needed depends on the device's
// geography (inside or outside the consent area), which a request's debug settings override
// for listed test devices. Completions arrive through Runtime::Post, never inside the call.
// Tests steer the geography, the player's answers and failures.
class ConsentService : public RuntimeService {
public:
    static ConsentService& Get();

    void Update(const ConsentRequestParameters& parameters, ConsentCallback onComplete);
    // Shows the consent form when consent is required and not obtained; otherwise completes at once.
    void LoadAndShowConsentFormIfRequired(ConsentCallback onDismissed);
    void ShowPrivacyOptionsForm(ConsentCallback onDismissed);

    // The stored status until an update completes, then the updated one.
    ConsentStatus GetConsentStatus() const;
    PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus() const { return privacyOptions; }
    const ConsentRequestParameters& LastRequest() const { return lastRequest; }
    // Forgets the stored answer, as a fresh install would.
    void Reset();

    // ---- test controls ----
    void SetDeviceInConsentArea(bool value) { inConsentArea = value; }
    void SetDeviceHashedId(std::string value) { deviceId = std::move(value); }
    const std::string& DeviceHashedId() const { return deviceId; }
    // What the player does with the next forms: consent, or dismiss without consenting.
    void SetFormAnswer(bool consents) { formConsents = consents; }
    void FailNextUpdate(std::string message = "Consent information could not be updated.");
    void FailNextForm(std::string message = "The consent form could not be shown.");

    int UpdateCount() const { return updates; }
    int FormsShown() const { return formsShown; }
    int PrivacyFormsShown() const { return privacyFormsShown; }

private:
    bool AppliesToDevice(const ConsentRequestParameters& parameters) const;
    void Store(ConsentStatus status);
    std::optional<FormError> TakeFormFailure();

    bool updated = false;
    bool consentRequired = false;
    PrivacyOptionsRequirementStatus privacyOptions = PrivacyOptionsRequirementStatus::Unknown;
    ConsentRequestParameters lastRequest;

    bool inConsentArea = false;
    std::string deviceId = "simulated-device";
    bool formConsents = true;
    std::optional<std::string> nextUpdateFailure, nextFormFailure;
    int updates = 0, formsShown = 0, privacyFormsShown = 0;
};

} // namespace Engine
