/*
 * Offers the 24 full hours in a switch and sets the game clock to the chosen one. The constructor
 * builds the list, Start hands it to the switch and connects the buttons, and ApplyChange asks for
 * an ad whose reward callback runs UpdateTime. The hour is read only at that point, so the choice
 * current when the reward arrives is the one applied.
 */
#include "Project/Scripts/UI/Hud/UITimeChangeBox.h"

#include <cstdio>

#include "NorvixGames/Monetization/GlobalRewardedAdManager.h"
#include "NorvixGames/VixGUI/MultiSwitch/TextMultiSwitch.h"
#include "Project/Scripts/Managers/DayManager.h"
#include "engine/core/SceneObject.h"

namespace Project {

using Managers::DayManager;

// Filled in hour order, so the position in the list equals the hour; UpdateTime relies on the
// switch holding the same list.
UITimeChangeBox::UITimeChangeBox() {
    for (int hour = 0; hour < 24; ++hour) {
        char text[8];
        std::snprintf(text, sizeof text, "%02d:00", hour);
        hours.emplace_back(text);
    }
}

void UITimeChangeBox::Start() {
    if (changeButton) changeButton->GetSceneObject()->SetActive(true);
    if (closeButton) closeButton->OnClick.AddListener(this, &UITimeChangeBox::CloseBox);
    if (changeButton) changeButton->OnClick.AddListener(this, &UITimeChangeBox::ApplyChange);
    if (timeSwitch) timeSwitch->Initialize(hours, std::string("12:00"));
}

// Without a game clock the box has nothing to set.
void UITimeChangeBox::OnEnable() {
    if (!DayManager::Instance()) GetSceneObject()->SetActive(false);
}

void UITimeChangeBox::ApplyChange() {
    // The callback may run much later, so it holds a reference it can test instead of a bare
    // pointer to the box.
    Engine::Ref<UITimeChangeBox> self(this);
    // Owned by the box, so a show still waiting for its ad lapses once the box has closed.
    NorvixGames::Monetization::GlobalRewardedAdManager::Show(
        NorvixGames::Monetization::RewardCallback(this, [self](const std::string&, double) {
            if (self) self->UpdateTime();
        }));
}

void UITimeChangeBox::UpdateTime() {
    auto* day = DayManager::Instance();
    if (!day || !timeSwitch) return;
    const int index = timeSwitch->CurrentItem();
    // Guards the element access below against a switch position outside the list.
    if (index < 0 || index >= static_cast<int>(hours.size())) return;
    const std::string& text = hours[index];
    // The part before the colon is parsed as decimal, so 08:00 gives 8 despite its leading zero;
    // minutes are set to 0.
    day->SetTime(std::stoi(text.substr(0, text.find(':'))), 0);
}

void UITimeChangeBox::CloseBox() { GetSceneObject()->SetActive(false); }

} // namespace Project
