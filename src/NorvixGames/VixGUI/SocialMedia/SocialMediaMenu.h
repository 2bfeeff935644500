#pragma once
#include <string>
#include <vector>

#include "NorvixGames/VixGUI/UIScreen.h"

namespace NorvixGames::VixGUI {

class SocialMediaButton;

// A screen of social-media links; gives each button its page on the first frame.
class SocialMediaMenu : public UIScreen {
public:
    struct SocialMedia {
        std::string link;
        Engine::Ref<SocialMediaButton> button;
    };
    std::vector<SocialMedia> socialMediaList;

    void Start() override;
};

} // namespace NorvixGames::VixGUI
