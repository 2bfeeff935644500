#pragma once
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Json.h"

namespace Engine {

enum class ConsentDialogKind { TermsOfService, Sectioned };
// A section's stored answer; Unknown until the player closed a dialog holding it.
enum class ConsentState { Unknown, Yes, No };

// One consent section of a dialog: the player's toggle for one purpose.
struct ConsentDialogSection {
    std::string Identifier;
    std::string Title;
    std::string Description;
    bool InitialValue = true;
    bool ShowToggle = true;
};

// What one dialog shows: the terms with their privacy link, or sections with policy links.
class ConsentDialog {
public:
    static ConsentDialog TermsOfService(std::string termsLink, std::string privacyPolicyLink);
    static ConsentDialog Sectioned();

    ConsentDialog& AddSection(ConsentDialogSection section);
    ConsentDialog& AddPrivacyPolicy(std::string link);

    ConsentDialogKind Kind() const { return kind; }
    const std::string& TermsLink() const { return termsLink; }
    const std::vector<ConsentDialogSection>& Sections() const { return sections; }
    // In the order they were added; the terms dialog holds its privacy link here.
    const std::vector<std::string>& PrivacyPolicies() const { return privacyPolicies; }

private:
    ConsentDialogKind kind = ConsentDialogKind::Sectioned;
    std::string termsLink;
    std::vector<ConsentDialogSection> sections;
    std::vector<std::string> privacyPolicies;
};

// How the simulated dialogs answer when no test steers them: the player's area and choices
// ("ConsentDialogSettings" in the build's resources).
class ConsentDialogSettings : public Asset {
public:
    bool InRulesArea = false;
    // Sections the player turns off; every other toggle is left as the dialog offers it.
    std::vector<std::string> DeclinedSections;

    ENGINE_FIELDS(InRulesArea, DeclinedSections)
};

} // namespace Engine
