/*
 * Answers consent dialogs without a screen: Show settles the choices during the call, and a posted
 * task then stores them and runs the caller's callback. The queries read the preferences each
 * time, so they see a dialog's answers only after that task has run. Steered answers live in
 * memory apart from the stored ones.
 */
#include "engine/services/ConsentDialogService.h"

#include <nlohmann/json.hpp>

#include "engine/core/PlayerPrefs.h"
#include "engine/core/Runtime.h"

namespace Engine {

namespace {
constexpr const char* TermsKey = "ConsentDialog.TermsAccepted";
// Every section's answer in one record, so that a reset forgets them all.
constexpr const char* SectionsKey = "ConsentDialog.Sections";

// Text that does not parse, or is not an object, counts as no answers; the false argument makes
// the parser return a discarded value rather than throw.
nlohmann::json StoredSections() {
    auto stored = nlohmann::json::parse(PlayerPrefs::GetString(SectionsKey, "{}"), nullptr, false);
    return stored.is_object() ? stored : nlohmann::json::object();
}
} // namespace

ConsentDialogService& ConsentDialogService::Get() { return Runtime::Current().GetService<ConsentDialogService>(); }

bool ConsentDialogService::IsTermsOfServiceAccepted() const { return PlayerPrefs::GetInt(TermsKey, 0) == 1; }

ConsentState ConsentDialogService::GetConsentState(const std::string& sectionIdentifier) const {
    auto sections = StoredSections();
    auto it = sections.find(sectionIdentifier);
    // An entry of another type is treated like a missing one, since get<bool> would throw on it.
    if (it == sections.end() || !it->is_boolean()) return ConsentState::Unknown;
    return it->get<bool>() ? ConsentState::Yes : ConsentState::No;
}

void ConsentDialogService::SetSectionAnswer(const std::string& sectionIdentifier, bool consents) {
    answers[sectionIdentifier] = consents;
}

void ConsentDialogService::Apply(const ConsentDialogSettings& settings) {
    inRulesArea = settings.InRulesArea;
    // Adds refusals only; answers set earlier for other sections stay.
    for (auto& section : settings.DeclinedSections) answers[section] = false;
}

void ConsentDialogService::Reset() {
    PlayerPrefs::DeleteKey(TermsKey);
    PlayerPrefs::DeleteKey(SectionsKey);
}

void ConsentDialogService::Show(const ConsentDialog& dialog, std::function<void()> onClose) {
    shown.push_back(dialog);
    // Raised before the answers are read, so a listener running inside this call can still steer
    // this dialog.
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
        if (!choices.empty()) {
            // Read again here and merged, so sections answered in other dialogs survive: a stored
            // "a" stays when only "b" is answered.
            auto sections = StoredSections();
            for (auto& [identifier, consents] : choices) sections[identifier] = consents;
            PlayerPrefs::SetString(SectionsKey, sections.dump());
        }
        if (onClose) onClose();
    });
}

} // namespace Engine
