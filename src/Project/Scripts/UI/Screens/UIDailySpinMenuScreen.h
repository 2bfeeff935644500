#pragma once
#include "NorvixGames/VixGUI/UIScreen.h"
#include "engine/ui/Button.h"

namespace Project {

// The fortune wheel; each wheel item's reward notice is bound to GiveCredit with its amount.
class UIDailySpinMenuScreen : public NorvixGames::VixGUI::UIScreen {
public:
    Engine::Ref<Engine::Button> backButton;

    // Adds the credit, saved at once, then asks for a store review.
    void GiveCredit(int amount);

    void Start() override;
};

} // namespace Project
