/*
 * Caches the main camera on creation and projects the destination to the screen every frame, so
 * the marker follows a moving target or camera.
 */
#include "NorvixGames/VixGUI/Controls/TapTutorialScreen.h"

namespace NorvixGames::VixGUI {

void TapTutorialScreen::OnCreated() {
    mainCamera = Engine::Camera::Main();
    UIScreen::OnCreated();
}

void TapTutorialScreen::SetText(const std::optional<Engine::LocalizedString>& text) {
    if (text && localizeText) localizeText->SetStringReference(*text);
    if (textBox) textBox->SetActive(text.has_value());
}

void TapTutorialScreen::Update() {
    // The marker stays where it was while any of these is missing.
    if (!tapTutorial || !tapDestination || !mainCamera) return;
    tapTutorial->SetPosition(mainCamera->WorldToScreenPoint(tapDestination->Position()));
}

} // namespace NorvixGames::VixGUI
