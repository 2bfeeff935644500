#include "engine/services/ConsentDialogService.h"

#include "engine/core/PlayerPrefs.h"
#include "engine/core/Runtime.h"

namespace Engine {

namespace {
constexpr const char* TermsKey = "ConsentDialog.TermsAccepted";
const std::string SectionPrefix = "ConsentDialog.Section.";
} // namespace

ConsentDialogService& ConsentDialogService::Get() { return Runtime::Current().GetService<ConsentDialogService>(); }

bool ConsentDialogService::IsTermsOfServiceAccepted() const { return PlayerPrefs::GetInt(TermsKey, 0) == 1; }

ConsentState ConsentDialogService::GetConsentState(const std::string& sectionIdentifier) const {
    switch (PlayerPrefs::GetInt(SectionPrefix + sectionIdentifier, -1)) {
    case 1: return ConsentState::Yes;
    case 0: return ConsentState::No;
    default: return ConsentState::Unknown;
    }
}

void ConsentDialogService::SetSectionAnswer(const std::string& sectionIdentifier, bool consents) {
    answers[sectionIdentifier] = consents;
}

void ConsentDialogService::Apply(const ConsentDialogSettings& settings) {
    inRulesArea = settings.InRulesArea;
    for (auto& section : settings.DeclinedSections) answers[section] = false;
}

void ConsentDialogService::Reset() {
    PlayerPrefs::DeleteKey(TermsKey);
    for (auto& dialog : shown)
        for (auto& section : dialog.Sections()) PlayerPrefs::DeleteKey(SectionPrefix + section.Identifier);
    for (auto& [identifier, _] : answers) PlayerPrefs::DeleteKey(SectionPrefix + identifier);
}

void ConsentDialogService::Show(const ConsentDialog& dialog, std::function<void()> onClose) {
    shown.push_back(dialog);
    dialogShown.Raise(dialog);
    // The answers are taken as the dialog opens: a later change of the test's answers is for later dialogs.
    std::vector<std::pair<std::string, bool>> choices;
    for (auto& section : dialog.Sections()) {
        auto it = answers.find(section.Identifier);
        choices.emplace_back(section.Identifier, it != answers.end() ? it->second : section.InitialValue);
    }
    bool terms = dialog.Kind() == ConsentDialogKind::TermsOfService;
    Runtime::Current().Post([terms, choices = std::move(choices), onClose = std::move(onClose)] {
        // The terms dialog closes only through its accept button.
        if (terms) PlayerPrefs::SetInt(TermsKey, 1);
        for (auto& [identifier, consents] : choices) PlayerPrefs::SetInt(SectionPrefix + identifier, consents ? 1 : 0);
        PlayerPrefs::Save();
        if (onClose) onClose();
    });
}

} // namespace Engine
