/*
 * Feeds the current translation to OnUpdateString while the component is enabled. Enabling
 * subscribes to locale and string changes and refreshes once; disabling removes both
 * subscriptions.
 */
#include "engine/localization/LocalizeStringEvent.h"

#include "engine/core/Runtime.h"
#include "engine/localization/LocalizationSettings.h"

namespace Engine {

void LocalizeStringEvent::SetStringReference(const LocalizedString& value) {
    // Assignment keeps this string's own listeners.
    stringReference = value;
    StringChanged();
}

void LocalizeStringEvent::RefreshString() { OnUpdateString.Invoke(stringReference.GetLocalizedString()); }

void LocalizeStringEvent::StringChanged() {
    // A change made while disabled is only stored; the refresh in OnEnable delivers it later.
    if (IsActiveAndEnabled()) RefreshString();
}

void LocalizeStringEvent::OnEnable() {
    LocalizationSettings::Instance().SelectedLocaleChanged.Add(this, &LocalizeStringEvent::LocaleChanged);
    stringReference.ValueChanged.Add(this, &LocalizeStringEvent::StringChanged);
    RefreshString();
}

void LocalizeStringEvent::OnDisable() {
    stringReference.ValueChanged.Remove(this, &LocalizeStringEvent::StringChanged);
    // The service may already be absent here, and then there is no subscription to remove.
    if (auto* settings = Runtime::Current().FindService<LocalizationSettings>())
        settings->SelectedLocaleChanged.Remove(this, &LocalizeStringEvent::LocaleChanged);
}

} // namespace Engine
