/*
 * Adds content hooks and input blocking to the show and hide of an element. LoadScreen and
 * UnloadScreen hang the virtual hooks on the animators' notices, start the animation, then refresh
 * the canvas. The back action unloads an overlay itself and leaves other screens to
 * ViewportManager.
 */
#include "NorvixGames/VixGUI/UIScreen.h"

#include "NorvixGames/VixGUI/ViewportManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace NorvixGames::VixGUI {

void UIScreen::LoadScreen() {
    // Re-registered on every call, so the hook stands on the notice exactly once.
    auto notice = OnShowStart();
    notice.RemoveListener(loadToken);
    // Added before ShowElement, since the start notice comes with the play and a later listener
    // would miss it.
    loadToken = notice.AddListener([self = Engine::Ref<UIScreen>(this)] {
        if (self) self->OnScreenLoad();
    });
    ShowElement();
    UpdateCover();
}

void UIScreen::UnloadScreen() {
    auto notice = OnHideComplete();
    notice.RemoveListener(unloadToken);
    unloadToken = notice.AddListener([self = Engine::Ref<UIScreen>(this)] {
        if (self) self->OnScreenUnload();
    });
    HideElement();
    // IsShowing is already false once the hide has started, so input below is freed before the
    // animation ends.
    UpdateCover();
}

void UIScreen::OnCreated() {
    // The base calls ShowElement directly, not LoadScreen, so this first show registers no
    // OnScreenLoad hook.
    UIElementBase::OnCreated();
    UpdateCover();
}

void UIScreen::UpdateCover() {
    if (auto* c = GetCanvas()) c->SetBlocksInputBelow(coversBelow && IsShowing());
}

bool UIScreen::IsLoadedAsOverlay() const {
    if (!IsShowing()) return false;
    const auto& current = ViewportManager::CurrentViewport();
    return !current || !current->Contains(this);
}

void UIScreen::SetSortingOrder(int order) {
    if (auto* c = GetCanvas())
        c->SetSortingOrder(order);
    else
        Engine::Log::Error("Screen '" + Name() + "' has no canvas; it cannot take a sorting order.");
}

Engine::Canvas* UIScreen::GetCanvas() {
    if (!canvas) canvas = GetComponent<Engine::Canvas>();
    return canvas.Get();
}

void UIScreen::BackPreviousScreen() {
    if (!IsShowing()) return;
    if (IsLoadedAsOverlay())
        UnloadScreen();
    else
        ViewportManager::LoadPreviousViewport();
}

} // namespace NorvixGames::VixGUI
