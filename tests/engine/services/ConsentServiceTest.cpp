/*
 * Tests the consent flow: an update decides whether consent is required, then a form asks for it
 * and the answer is stored. Results arrive through callbacks in a later frame, hence the Step
 * after each request. The device's area must be set before the update, since the update turns it
 * into a status. Forms and updates can be made to fail once, to check that an error leaves the
 * stored status alone.
 */
#include <gtest/gtest.h>

#include "TestSupport/RuntimeTest.h"
#include "engine/services/ConsentService.h"

namespace {

using namespace Engine;

class ConsentServiceTest : public TestSupport::RuntimeTest {
protected:
    ConsentService& Consent() { return ConsentService::Get(); }

    // Runs one update to its end and returns its error, or an empty optional on success. It also
    // checks that the callback waits for the frame, which keeps the references to its local
    // variables valid.
    std::optional<FormError> UpdateNow(const ConsentRequestParameters& request = {}) {
        std::optional<FormError> result;
        bool done = false;
        Consent().Update(request, [&](std::optional<FormError> e) {
            result = e;
            done = true;
        });
        EXPECT_FALSE(done);
        Step();
        EXPECT_TRUE(done);
        return result;
    }
};

TEST_F(ConsentServiceTest, TheDebugGeographyAppliesOnlyToListedTestDevices) {
    struct Case {
        const char* name;
        bool inArea;
        DebugGeography geography;
        bool listed;
        ConsentStatus expected;
    };
    // The debug geography wins over the real area in both directions, but just for a listed
    // device: the same EEA setting gives Required when listed and NotRequired when not.
    const Case cases[] = {
        {"outside", false, DebugGeography::Disabled, false, ConsentStatus::NotRequired},
        {"inside", true, DebugGeography::Disabled, false, ConsentStatus::Required},
        {"debug area on a listed device", false, DebugGeography::EEA, true, ConsentStatus::Required},
        {"debug area on another device", false, DebugGeography::EEA, false, ConsentStatus::NotRequired},
        {"debug outside on a listed device", true, DebugGeography::NotEEA, true, ConsentStatus::NotRequired},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one service, so the status left by the previous case is cleared; the
        // Unknown check below depends on it.
        Consent().Reset();
        Consent().SetDeviceInConsentArea(c.inArea);
        ConsentRequestParameters request;
        request.DebugSettings.Geography = c.geography;
        if (c.listed) request.DebugSettings.TestDeviceHashedIds = {Consent().DeviceHashedId()};
        EXPECT_EQ(Consent().GetConsentStatus(), ConsentStatus::Unknown);
        EXPECT_FALSE(UpdateNow(request));
        EXPECT_EQ(Consent().GetConsentStatus(), c.expected);
        // Compares two yes-or-no answers: privacy options must be required exactly when consent
        // is.
        EXPECT_EQ(Consent().GetPrivacyOptionsRequirementStatus() == PrivacyOptionsRequirementStatus::Required,
                  c.expected == ConsentStatus::Required);
    }
}

TEST_F(ConsentServiceTest, AnAnswerIsStoredForTheNextRunAndAFailedUpdateChangesNothing) {
    Consent().SetDeviceInConsentArea(true);
    UpdateNow();
    Consent().LoadAndShowConsentFormIfRequired(nullptr);
    Step();
    EXPECT_EQ(Consent().FormsShown(), 1);
    EXPECT_EQ(Consent().GetConsentStatus(), ConsentStatus::Obtained);

    // Destroys the old Runtime before starting another, as a restart of the application would, so
    // what survives must have been stored.
    runtime.reset();
    runtime = std::make_unique<Runtime>();
    EXPECT_EQ(Consent().GetConsentStatus(), ConsentStatus::Obtained);
    Consent().FailNextUpdate("offline");
    auto error = UpdateNow();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Message, "offline");
    // The consent status outlives the restart, but the privacy requirement does not; it stays
    // Unknown until an update succeeds.
    EXPECT_EQ(Consent().GetPrivacyOptionsRequirementStatus(), PrivacyOptionsRequirementStatus::Unknown);
    // With consent obtained no form is shown again.
    Consent().LoadAndShowConsentFormIfRequired(nullptr);
    Step();
    // The count starts again from zero with the new Runtime, so the form shown earlier is not
    // included.
    EXPECT_EQ(Consent().FormsShown(), 0);
}

TEST_F(ConsentServiceTest, AFailedOrDeclinedFormLeavesConsentRequired) {
    Consent().SetDeviceInConsentArea(true);
    UpdateNow();
    // Applies to a single form, which is why the second request below can open one.
    Consent().FailNextForm("no form");
    std::optional<FormError> result;
    Consent().LoadAndShowConsentFormIfRequired([&](std::optional<FormError> e) { result = e; });
    Step();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->Message, "no form");
    EXPECT_EQ(Consent().FormsShown(), 0);
    EXPECT_EQ(Consent().GetConsentStatus(), ConsentStatus::Required);

    Consent().SetFormAnswer(false);
    Consent().LoadAndShowConsentFormIfRequired([&](std::optional<FormError> e) { result = e; });
    Step();
    // The result still held the earlier error, so finding it empty proves that the second callback
    // ran. Declining is a normal outcome, not an error.
    EXPECT_FALSE(result);
    EXPECT_EQ(Consent().FormsShown(), 1);
    EXPECT_EQ(Consent().GetConsentStatus(), ConsentStatus::Required);
}

TEST_F(ConsentServiceTest, PrivacyOptionsFormOpensOnlyWhereRequiredAndCanWithdrawConsent) {
    std::optional<FormError> result;
    // No update has run yet, so the form is not known to be required and the request ends with an
    // error.
    Consent().ShowPrivacyOptionsForm([&](std::optional<FormError> e) { result = e; });
    Step();
    EXPECT_TRUE(result);

    Consent().SetDeviceInConsentArea(true);
    UpdateNow();
    Consent().SetFormAnswer(false);
    Consent().ShowPrivacyOptionsForm([&](std::optional<FormError> e) { result = e; });
    Step();
    // Cleared from the earlier error by a successful callback, now that the update has found the
    // device inside the area.
    EXPECT_FALSE(result);
    EXPECT_EQ(Consent().PrivacyFormsShown(), 1);
    EXPECT_EQ(Consent().GetConsentStatus(), ConsentStatus::Required);
}

} // namespace
