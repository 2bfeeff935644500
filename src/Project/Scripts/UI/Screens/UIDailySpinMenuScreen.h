#pragma once
#include <string>

#include "NorvixGames/VixGUI/UIScreen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Project {

// The fortune wheel; each wheel item's pick is bound to HoldCredit and its reward notice to
// GiveCredit, with its amount.
class UIDailySpinMenuScreen : public NorvixGames::VixGUI::UIScreen {
public:
    Engine::Ref<Engine::Button> backButton;
    // The timed reward that the wheel's spin collects.
    std::string rewardTypeKey;
    // Says what the last spin paid; empty until a spin of this visit ends.
    Engine::Ref<Engine::Text> resultText;

    // Keeps the picked credit for the length of the spin, saved in one step with the spin's
    // collection: a game that ends before the wheel stops is paid at its next start.
    void HoldCredit(int amount);
    // Adds the credit (what was held for it), saved at once, then asks for a store review.
    void GiveCredit(int amount);

    void Start() override;
    void OnScreenLoad() override;
};

} // namespace Project
