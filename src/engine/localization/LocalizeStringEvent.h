#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/localization/Locale.h"
#include "engine/localization/LocalizedString.h"

namespace Engine {

// Binds a text element to a localized string: while enabled it hands the resolved text to its
// update notice on enabling, on every locale change and on every change of the string.
class LocalizeStringEvent : public Behaviour {
public:
    NoticeList<const std::string&> OnUpdateString;

    // Changes made through the reference (variables, table and entry) refresh the text.
    LocalizedString& StringReference() { return stringReference; }
    const LocalizedString& StringReference() const { return stringReference; }
    void SetStringReference(const LocalizedString& value);

    // Resolves the string now and raises the update notice.
    void RefreshString();

    void OnEnable() override;
    void OnDisable() override;

private:
    void LocaleChanged(const Locale&) { RefreshString(); }
    void StringChanged();

    LocalizedString stringReference;
};

} // namespace Engine
