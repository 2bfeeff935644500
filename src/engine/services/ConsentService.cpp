/*
 * Keeps the consent status in the player preferences and combines it with what the last successful
 * update learned about the area. Update and the two form calls fix their outcome and take any
 * scripted failure during the call; a posted task then changes the status and runs the callback. A
 * form required by the area therefore shows only after an update's task has run, or when an
 * earlier run stored Required.
 */
#include "engine/services/ConsentService.h"

#include <algorithm>
#include <utility>

#include "engine/core/PlayerPrefs.h"
#include "engine/core/Runtime.h"

namespace Engine {

namespace {
constexpr const char* StatusKey = "ConsentStatus";

ConsentStatus StoredStatus() {
    int value = PlayerPrefs::GetInt(StatusKey, static_cast<int>(ConsentStatus::Unknown));
    // A saved number outside the enum, such as -1 or 4, reads as Unknown. The numbers follow the
    // enumerators' order, so reordering them would change what saved values mean.
    if (value < 0 || value > static_cast<int>(ConsentStatus::Obtained)) return ConsentStatus::Unknown;
    return static_cast<ConsentStatus>(value);
}
} // namespace

ConsentService& ConsentService::Get() { return Runtime::Current().GetService<ConsentService>(); }

ConsentStatus ConsentService::GetConsentStatus() const {
    ConsentStatus stored = StoredStatus();
    if (!updated) return stored;
    // Once an update has succeeded, the area decides and the saved value matters only if it is
    // Obtained.
    if (!consentRequired) return ConsentStatus::NotRequired;
    return stored == ConsentStatus::Obtained ? ConsentStatus::Obtained : ConsentStatus::Required;
}

void ConsentService::Reset() {
    PlayerPrefs::DeleteKey(StatusKey);
    updated = false;
    consentRequired = false;
    privacyOptions = PrivacyOptionsRequirementStatus::Unknown;
}

void ConsentService::FailNextUpdate(std::string message) { nextUpdateFailure = std::move(message); }
void ConsentService::FailNextForm(std::string message) { nextFormFailure = std::move(message); }

bool ConsentService::AppliesToDevice(const ConsentRequestParameters& parameters) const {
    auto& debug = parameters.DebugSettings;
    auto& ids = debug.TestDeviceHashedIds;
    // The debug geography counts only for a listed device; with Disabled, or an unlisted device,
    // the simulated area decides.
    bool testDevice = std::find(ids.begin(), ids.end(), deviceId) != ids.end();
    if (testDevice && debug.Geography == DebugGeography::EEA) return true;
    if (testDevice && debug.Geography == DebugGeography::NotEEA) return false;
    return inConsentArea;
}

void ConsentService::Store(ConsentStatus status) {
    PlayerPrefs::SetInt(StatusKey, static_cast<int>(status));
}

std::optional<FormError> ConsentService::TakeFormFailure() {
    // The exchange clears the message as it reads it, so one scripted failure hits one form.
    if (auto message = std::exchange(nextFormFailure, std::nullopt)) return FormError{2, *message};
    return std::nullopt;
}

void ConsentService::Update(const ConsentRequestParameters& parameters, ConsentCallback onComplete) {
    ++updates;
    lastRequest = parameters;
    std::optional<FormError> failure;
    if (auto message = std::exchange(nextUpdateFailure, std::nullopt)) failure = FormError{1, *message};
    bool applies = AppliesToDevice(parameters);
    Runtime::Current().Post([this, failure, applies, onComplete = std::move(onComplete)] {
        // A failed update leaves the results of an earlier one in force.
        if (!failure) {
            updated = true;
            consentRequired = applies;
            privacyOptions =
                applies ? PrivacyOptionsRequirementStatus::Required : PrivacyOptionsRequirementStatus::NotRequired;
            // Where consent applies, an Obtained answer is kept, so repeated updates do not ask
            // the player again.
            if (!applies) Store(ConsentStatus::NotRequired);
            else if (StoredStatus() != ConsentStatus::Obtained) Store(ConsentStatus::Required);
        }
        if (onComplete) onComplete(failure);
    });
}

void ConsentService::LoadAndShowConsentFormIfRequired(ConsentCallback onDismissed) {
    bool show = GetConsentStatus() == ConsentStatus::Required;
    // A scripted failure is used up only if a form is due; otherwise it waits for the next form.
    auto failure = show ? TakeFormFailure() : std::nullopt;
    if (show && !failure) ++formsShown;
    bool consents = formConsents;
    Runtime::Current().Post([this, show, failure, consents, onDismissed = std::move(onDismissed)] {
        // Dismissing without consent stores nothing, so the status stays Required and the next
        // call shows the form again.
        if (show && !failure && consents) Store(ConsentStatus::Obtained);
        if (onDismissed) onDismissed(failure);
    });
}

void ConsentService::ShowPrivacyOptionsForm(ConsentCallback onDismissed) {
    std::optional<FormError> failure;
    if (privacyOptions != PrivacyOptionsRequirementStatus::Required)
        failure = FormError{3, "Privacy options are not required."};
    else
        failure = TakeFormFailure();
    if (!failure) ++privacyFormsShown;
    bool consents = formConsents;
    Runtime::Current().Post([this, failure, consents, onDismissed = std::move(onDismissed)] {
        // Unlike the first form, a refusal here is written, which withdraws consent given before.
        if (!failure) Store(consents ? ConsentStatus::Obtained : ConsentStatus::Required);
        if (onDismissed) onDismissed(failure);
    });
}

} // namespace Engine
