#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace NorvixGames::VixGUI {

// Opens a social-media page; a return to the game 2 s or more after the tap counts as a visit.
class SocialMediaButton : public Engine::Behaviour {
public:
    std::string link;
    Engine::NoticeList<> onReward;

    void SetLink(std::string value) { link = std::move(value); }
    bool Redirected() const { return redirected; }

    void Awake() override;
    void OnApplicationFocus(bool hasFocus) override;

    void OnClicked();

private:
    bool redirected = false;
    // Real time since start-up: a changed device clock can not fake a long visit.
    float redirectTime = 0.f;
};

} // namespace NorvixGames::VixGUI
