/*
 * Tests consent dialogs that are answered from scripted or initial values instead of by a user.
 * Showing a dialog queues it, a Step closes it and stores the answers, and those answers are read
 * back by section id, even from a new Runtime.
 */
#include <gtest/gtest.h>

#include "TestSupport/RuntimeTest.h"
#include "engine/services/ConsentDialogService.h"

using namespace Engine;

namespace {

class ConsentDialogServiceTest : public TestSupport::RuntimeTest {
protected:
    static ConsentDialogService& Dialogs() { return ConsentDialogService::Get(); }
    // Ads starts switched on and Stats switched off, so a No for Ads has to come from an answer
    // set by the test, while a No for Stats can come from its initial value.
    static ConsentDialog Sections() {
        return ConsentDialog::Sectioned()
            .AddSection({"Ads", "Ads", "", true, true})
            .AddSection({"Stats", "Stats", "", false, true});
    }
};

TEST_F(ConsentDialogServiceTest, ADialogClosesInALaterFrameAndItsAnswersOutliveTheRun) {
    Dialogs().SetSectionAnswer("Ads", false);
    bool closed = false;
    Dialogs().Show(ConsentDialog::TermsOfService("t", "p"), [] {});
    Dialogs().Show(Sections(), [&] { closed = true; });
    EXPECT_FALSE(closed) << "never inside the call";
    EXPECT_FALSE(Dialogs().IsTermsOfServiceAccepted());
    Step();
    EXPECT_TRUE(closed);

    // The old Runtime is destroyed before the new one is built; a plain assignment would construct
    // the second while the first still existed.
    runtime.reset();
    runtime = std::make_unique<Runtime>();
    EXPECT_TRUE(Dialogs().IsTermsOfServiceAccepted());
    EXPECT_EQ(Dialogs().GetConsentState("Ads"), ConsentState::No);
    EXPECT_EQ(Dialogs().GetConsentState("Stats"), ConsentState::No) << "an unanswered toggle keeps its initial value";
    EXPECT_EQ(Dialogs().GetConsentState("Other"), ConsentState::Unknown);
    Dialogs().Reset();
    EXPECT_FALSE(Dialogs().IsTermsOfServiceAccepted());
    EXPECT_EQ(Dialogs().GetConsentState("Ads"), ConsentState::Unknown);
}

TEST_F(ConsentDialogServiceTest, SettingsSetTheAreaAndTheDeclinedSections) {
    ConsentDialogSettings settings;
    settings.InRulesArea = true;
    settings.DeclinedSections = {"Ads"};
    Dialogs().Apply(settings);
    EXPECT_TRUE(Dialogs().AreRulesApplicable());
    int shown = 0;
    // Adds up sections instead of counting calls, so 2 means that one dialog with both sections
    // was shown.
    Dialogs().OnDialogShown().Add([&](const ConsentDialog& dialog) { shown += static_cast<int>(dialog.Sections().size()); });
    Dialogs().Show(Sections(), nullptr);
    Step();
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(Dialogs().GetConsentState("Ads"), ConsentState::No);
}

} // namespace
