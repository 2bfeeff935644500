#include "Project/Scripts/UI/Screens/UICarRepairingScreen.h"

#include "NorvixGames/Monetization/GlobalInterstitialAdManager.h"
#include "engine/core/Time.h"

namespace Project {

namespace {
// Far below the limit, so one show goes back once.
constexpr float Done = -999999.f;
} // namespace

// The timer starts with the show, not with the object's enabling: a show that interrupts the
// hide leaves the object enabled, and would otherwise never go back.
void UICarRepairingScreen::OnScreenLoad() {
    UIScreen::OnScreenLoad();
    time = 0.f;
    NorvixGames::Monetization::GlobalInterstitialAdManager::Show();
}

void UICarRepairingScreen::Update() {
    if (!IsLoaded()) return;
    time += Engine::Time::UnscaledDeltaTime();
    if (time > ShowSeconds) {
        BackPreviousScreen();
        time = Done;
    }
}

} // namespace Project
