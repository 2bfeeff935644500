/*
 * Lets two sliders set the hour and minute of the game clock. Loading the screen copies the clock
 * into the sliders and pauses the game; unloading it lets the game continue. After that, a change
 * of either slider writes both values to the clock through UpdateTime.
 */
#include "Project/Scripts/UI/Screens/UIWeatherMenuScreen.h"

#include "NorvixGames/Monetization/GlobalInterstitialAdManager.h"
#include "Project/Scripts/Managers/DayManager.h"
#include "Project/Scripts/Managers/GameManager.h"
#include "Project/Scripts/UI/Screens/ScreenNavigation.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace Project {

using Managers::DayManager;

namespace {
// Gives null both for a slider that is not set and for one without a main slider, so callers need
// a single check.
Engine::Slider* Main(const Engine::Ref<Engine::ControlsSlider>& slider) {
    return slider ? slider->MainSlider() : nullptr;
}
} // namespace

void UIWeatherMenuScreen::Start() {
    for (auto* slider : {hourSlider.Get(), minuteSlider.Get()})
        if (slider) slider->OnValueChanged.AddListener(this, &UIWeatherMenuScreen::SliderChanged);
    if (backButton) backButton->OnClick.AddListener(this, &UIWeatherMenuScreen::BackPreviousScreen);
}

void UIWeatherMenuScreen::Update() {
    if (IsLoaded() && ScreenNavigation::BackKeyDown()) BackPreviousScreen();
}

void UIWeatherMenuScreen::OnScreenLoad() {
    UIScreen::OnScreenLoad();
    if (auto* day = DayManager::Instance()) {
        // Read once, so both sliders show the same moment, whatever setting the first one sets
        // off.
        const Engine::DateTime now = day->Now();
        if (auto* hour = Main(hourSlider)) hour->SetValue(static_cast<float>(now.Hour()));
        if (auto* minute = Main(minuteSlider)) minute->SetValue(static_cast<float>(now.Minute()));
    }
    GameManager::PauseGame();
    NorvixGames::Monetization::GlobalInterstitialAdManager::Show();
}

void UIWeatherMenuScreen::OnScreenUnload() {
    UIScreen::OnScreenUnload();
    GameManager::ContinueGame();
}

// The slider's own value is not used: both sliders are read again.
void UIWeatherMenuScreen::SliderChanged(float) { UpdateTime(); }

void UIWeatherMenuScreen::UpdateTime() {
    auto* day = DayManager::Instance();
    auto *hour = Main(hourSlider), *minute = Main(minuteSlider);
    // The hour and minute are only set together: if either slider is missing, moving the other
    // changes nothing.
    if (!day || !hour || !minute) return;
    // The casts drop the fraction, so 13.9 and 45.2 set 13:45.
    day->SetTime(static_cast<int>(hour->Value()), static_cast<int>(minute->Value()));
}

} // namespace Project
