/*
 * Copies each listed link to its button at start; entries without a button are skipped.
 */
#include "NorvixGames/VixGUI/SocialMedia/SocialMediaMenu.h"

#include "NorvixGames/VixGUI/SocialMedia/SocialMediaButton.h"

namespace NorvixGames::VixGUI {

void SocialMediaMenu::Start() {
    for (auto& entry : socialMediaList)
        if (entry.button) entry.button->SetLink(entry.link);
}

} // namespace NorvixGames::VixGUI
