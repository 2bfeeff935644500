#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/RuntimeService.h"
#include "engine/services/ConsentDialog.h"

namespace Engine {

// The simulated consent-dialog package: the terms and consent dialogs a player answers, the
// answers kept in the player preferences of the data directory, and whether the data-protection
// rules apply to the player. A shown dialog closes with the player's answers in a later frame,
// through Runtime::Post. Tests set the area and the answers.
class ConsentDialogService : public RuntimeService {
public:
    static ConsentDialogService& Get();

    bool IsTermsOfServiceAccepted() const;
    bool AreRulesApplicable() const { return inRulesArea; }
    ConsentState GetConsentState(const std::string& sectionIdentifier) const;

    // Records the dialog and closes it with the player's answers; `onClose` runs after they are stored.
    void Show(const ConsentDialog& dialog, std::function<void()> onClose);

    // Raised as a dialog opens.
    Event<const ConsentDialog&>& OnDialogShown() { return dialogShown; }
    const std::vector<ConsentDialog>& ShownDialogs() const { return shown; }

    // ---- test and front-end controls ----
    void SetInRulesArea(bool value) { inRulesArea = value; }
    // The player's toggle for a section in the next dialogs; unset sections keep their initial value.
    void SetSectionAnswer(const std::string& sectionIdentifier, bool consents);
    void Apply(const ConsentDialogSettings& settings);
    // Forgets every stored answer, as a fresh install would.
    void Reset();

private:
    bool inRulesArea = false;
    std::map<std::string, bool> answers;
    std::vector<ConsentDialog> shown;
    Event<const ConsentDialog&> dialogShown;
};

} // namespace Engine
