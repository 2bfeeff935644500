#pragma once
#include "NorvixGames/VixGUI/UIScreen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Project {

// The fortune wheel; each wheel item's reward notice is bound to GiveCredit with its amount.
class UIDailySpinMenuScreen : public NorvixGames::VixGUI::UIScreen {
public:
    Engine::Ref<Engine::Button> backButton;
    // Says what the last spin paid; empty until a spin of this visit ends.
    Engine::Ref<Engine::Text> resultText;

    // Adds the credit, saved at once, then asks for a store review.
    void GiveCredit(int amount);

    void Start() override;
    void OnScreenLoad() override;
};

} // namespace Project
