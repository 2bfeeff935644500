/*
 * Restores the paid state at start, then waits for the button to report a visit. The first report
 * is recorded, saved, announced and shown, in that order; later ones stop at the flag.
 */
#include "NorvixGames/VixGUI/SocialMedia/SocialMediaBox.h"

#include "NorvixGames/QuickDatabase/QuickDB.h"
#include "NorvixGames/VixGUI/SocialMedia/SocialMediaButton.h"

namespace NorvixGames::VixGUI {

using QuickDatabase::QuickDB;

void SocialMediaBox::Start() {
    // Loading comes before UpdatePanels, so the panels start from the restored state.
    QuickDB::Load(*this);
    if (linkButton) linkButton->onReward.AddListener(this, &SocialMediaBox::OnReward);
    UpdatePanels();
}

void SocialMediaBox::SetLink(std::string link) {
    if (linkButton) linkButton->SetLink(std::move(link));
}

SocialMediaData SocialMediaBox::OnSave() {
    data.IsRewarded = isRewarded;
    return data;
}

void SocialMediaBox::OnLoad(std::optional<SocialMediaData> record) {
    // Without a record the box keeps its unrewarded default.
    if (!record) return;
    data = *record;
    isRewarded = data.IsRewarded;
}

void SocialMediaBox::OnReward() {
    if (isRewarded) return;
    // Set before the listeners run, so a second notice raised from inside one of them can not pay
    // again.
    isRewarded = true;
    QuickDB::Save(*this);
    onReward.Invoke();
    UpdatePanels();
}

void SocialMediaBox::UpdatePanels() {
    if (defaultStatePanel) defaultStatePanel->SetActive(!isRewarded);
    if (rewardedStatePanel) rewardedStatePanel->SetActive(isRewarded);
}

} // namespace NorvixGames::VixGUI
