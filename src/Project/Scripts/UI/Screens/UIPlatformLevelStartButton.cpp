/*
 * Shows one level's number and lock look, and starts the level on a click. Both levels are kept as
 * engine object handles and cast back to IGameLevel on each use. Initialize stores them and then
 * draws through UpdateUI, which OnEnable runs again whenever the button is enabled.
 */
#include "Project/Scripts/UI/Screens/UIPlatformLevelStartButton.h"

#include <string>

#include "Project/Scripts/PlatformGame/IGameLevelScreens.h"
#include "engine/ui/Button.h"

namespace Project {

namespace {
// Gives null for an empty handle and for an object that is no IGameLevel.
IGameLevel* AsLevel(const Engine::Ref<Engine::Object>& object) { return dynamic_cast<IGameLevel*>(object.Get()); }
Engine::Object* AsObject(IGameLevel* level) { return dynamic_cast<Engine::Object*>(level); }
} // namespace

IGameLevel* UIPlatformLevelStartButton::PreviousLevel() const { return AsLevel(previousLevel); }
IGameLevel* UIPlatformLevelStartButton::GetLevel() const { return AsLevel(level); }

void UIPlatformLevelStartButton::Awake() {
    if (auto* button = GetSceneObject()->GetComponent<Engine::Button>())
        button->OnClick.AddListener(this, &UIPlatformLevelStartButton::StartLevel);
}

void UIPlatformLevelStartButton::OnEnable() { UpdateUI(); }

void UIPlatformLevelStartButton::Initialize(IGameLevel* previous, IGameLevel* started) {
    previousLevel = AsObject(previous);
    level = AsObject(started);
    UpdateUI();
}

void UIPlatformLevelStartButton::UpdateUI() {
    auto* started = GetLevel();
    // OnEnable can come before Initialize, when there is no level to draw yet.
    if (!started) return;
    auto* previous = PreviousLevel();
    // No previous level means unlocked, so the first level looks open, while the second looks
    // locked until the first reports completed.
    const bool unlocked = !previous || previous->IsCompleted();
    if (activeState) activeState->SetActive(unlocked);
    if (inactiveState) inactiveState->SetActive(!(activeState && activeState->ActiveSelf()));
    const std::string number = std::to_string(started->Level());
    for (auto& text : levelTexts)
        if (text) text->SetText(number);
}

// The lock is only a look: a locked level starts too.
void UIPlatformLevelStartButton::StartLevel() {
    auto* manager = IGameLevelScreens::Current();
    if (manager && GetLevel()) manager->StartLevel(GetLevel());
}

} // namespace Project
