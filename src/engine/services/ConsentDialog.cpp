/*
 * Builds a dialog description by value: a factory fixes the kind, then the Add calls append in
 * order and return the same dialog so that they chain.
 */
#include "engine/services/ConsentDialog.h"

namespace Engine {

ConsentDialog ConsentDialog::TermsOfService(std::string termsLink, std::string privacyPolicyLink) {
    ConsentDialog dialog;
    dialog.kind = ConsentDialogKind::TermsOfService;
    dialog.termsLink = std::move(termsLink);
    dialog.privacyPolicies.push_back(std::move(privacyPolicyLink));
    return dialog;
}

// The kind's default initializer already makes this dialog Sectioned.
ConsentDialog ConsentDialog::Sectioned() { return ConsentDialog{}; }

ConsentDialog& ConsentDialog::AddSection(ConsentDialogSection section) {
    sections.push_back(std::move(section));
    return *this;
}

ConsentDialog& ConsentDialog::AddPrivacyPolicy(std::string link) {
    privacyPolicies.push_back(std::move(link));
    return *this;
}

} // namespace Engine
