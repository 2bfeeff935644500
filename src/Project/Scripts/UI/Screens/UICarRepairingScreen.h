#pragma once
#include "NorvixGames/VixGUI/UIScreen.h"

namespace Project {

// The splash shown while the player vehicle is repaired: it goes back by itself after a little
// more than two seconds of real time, once per show.
class UICarRepairingScreen : public NorvixGames::VixGUI::UIScreen {
public:
    static constexpr float ShowSeconds = 2.f;

    // Real seconds since the last show started.
    float time = 0.f;

    void Update() override;

protected:
    void OnScreenLoad() override;
};

} // namespace Project
