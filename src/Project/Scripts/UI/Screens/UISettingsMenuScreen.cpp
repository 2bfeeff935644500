/*
 * Takes one configured panel out of the settings tabs when the screen starts, and leaves the
 * screen through either the back button or the back key. The index comes from scene data, so it is
 * checked against the panel list before use.
 */
#include "Project/Scripts/UI/Screens/UISettingsMenuScreen.h"

#include <string>

#include "Project/Scripts/UI/Screens/ScreenNavigation.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace Project {

void UISettingsMenuScreen::Start() {
    auto* panels = panelManager.Get();
    if (panels && controlsMenuIndex >= 0 && controlsMenuIndex < static_cast<int>(panels->Panels().size())) {
        // The entry is fetched and hidden before RemoveItem, because afterwards this index no
        // longer names it.
        const auto item = panels->Panels()[static_cast<size_t>(controlsMenuIndex)];
        if (item.panel) item.panel->SetActive(false);
        if (item.tabButton) item.tabButton->GetSceneObject()->SetActive(false);
        panels->RemoveItem(controlsMenuIndex);
    } else {
        Engine::Log::Error("'" + Name() + "': controls menu index " + std::to_string(controlsMenuIndex) +
                           " names no settings panel.");
    }
    if (backButton) backButton->OnClick.AddListener(this, &UISettingsMenuScreen::BackPreviousScreen);
}

void UISettingsMenuScreen::Update() {
    if (IsLoaded() && ScreenNavigation::BackKeyDown()) BackPreviousScreen();
}

} // namespace Project
