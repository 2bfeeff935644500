#include "Project/Scripts/UI/Screens/UIGameLevelStartScreen.h"

#include "NorvixGames/Utilities/UIExtensions.h"
#include "Project/Scripts/PlatformGame/IGameLevelScreens.h"
#include "Project/Scripts/UI/Screens/ScreenNavigation.h"
#include "Project/Scripts/UI/Screens/UIPlatformLevelStartButton.h"

namespace Project {

void UIGameLevelStartScreen::Update() {
    if (IsLoaded() && ScreenNavigation::BackKeyDown()) BackPreviousScreen();
}

void UIGameLevelStartScreen::Initialize(const std::vector<IGameLevel*>&) {
    if (levelStartButton) levelStartButton->GetSceneObject()->SetActive(false);
    for (auto& button : buttons)
        if (button) Engine::Object::Destroy(button->GetSceneObject());
    buttons.clear();

    auto* manager = IGameLevelScreens::Current();
    if (!manager || !levelStartButton) return;
    Engine::Ref<UIPlatformLevelStartButton> current;
    IGameLevel* previous = nullptr;
    bool previousCompleted = false;
    for (auto* level : manager->Levels()) {
        auto* button = Engine::SceneObject::Instantiate(levelStartButton.Get(),
                                                        buttonContent ? buttonContent->GetSceneObject() : nullptr);
        // Shown before it is bound, so that its look is read once.
        button->GetSceneObject()->SetActive(true);
        button->Initialize(previous, level);
        buttons.emplace_back(button);
        // Every IsCompleted reads the level's record from storage.
        const bool completed = level->IsCompleted();
        // The first level never counts: it is where a fresh list stands anyway.
        if (!completed && previous && previousCompleted) current = button;
        previous = level;
        previousCompleted = completed;
    }
    if (current) StartCoroutine(ScrollTo(current));
}

// In the next frame, once this frame's drawing has laid the list out.
Engine::Routine UIGameLevelStartScreen::ScrollTo(Engine::Ref<UIPlatformLevelStartButton> button) {
    co_await Engine::WaitForEndOfFrame{};
    co_await Engine::NextFrame{};
    if (!levelScroll || !button) co_return;
    auto* rect = dynamic_cast<Engine::RectTransform*>(button->GetTransform());
    levelScroll->SetNormalizedPosition(
        NorvixGames::Utilities::UIExtensions::CalculateNormalizedScrollPos(levelScroll.Get(), rect));
}

} // namespace Project
