#pragma once
#include <memory>
#include <vector>

#include "NorvixGames/VixGUI/IsNotOverlayScreenException.h"
#include "NorvixGames/VixGUI/ScreenType.h"
#include "NorvixGames/VixGUI/UIScreen.h"
#include "NorvixGames/VixGUI/UIScreenNotFoundException.h"
#include "NorvixGames/VixGUI/Viewport.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace NorvixGames::VixGUI {

// The registry of every screen, the current viewport and its 20-entry back history. The screens
// come from the scene "UIScene", loaded once before the first scene and kept under the persistent
// root "User Interface".
class ViewportManager {
public:
    static constexpr const char* UI_SCENE_NAME = "UIScene";
    static constexpr int HistoryCapacity = 20;

    // Every registered screen, in hierarchy order.
    static const std::vector<Engine::Ref<UIScreen>>& AllScreens();
    static const std::shared_ptr<Viewport>& CurrentViewport();
    static bool IsInitialized();
    // Raised at the end of every viewport change.
    static Engine::Event<>& OnViewportChanged();

    // Hides the old viewport's screens, pushes it on the history when asked, makes `viewport`
    // current (null for none) and shows its screens in list order.
    static void ChangeViewport(std::shared_ptr<Viewport> viewport, bool recordHistory);
    // The newest history entry, not recorded; with an empty history no viewport is left current.
    static void LoadPreviousViewport();
    static void ClearViewport();

    // The first registered screen that is the class (or derives from it); UIScreenNotFoundException
    // when there is none.
    static UIScreen* GetScreen(const ScreenType& type);
    template <class T>
    static T* GetScreen() { return dynamic_cast<T*>(GetScreen(ScreenType::Of<T>())); }
    template <class T>
    static bool HasScreen() {
        try {
            return GetScreen<T>() != nullptr;
        } catch (const UIScreenNotFoundException&) {
            return false;
        }
    }
    template <class T>
    static bool IsScreenLoaded() { return GetScreen<T>()->IsLoaded(); }
    template <class T>
    static bool TryGetLoadedScreen(T*& screen) {
        screen = GetScreen<T>();
        return screen->IsLoaded();
    }

    // Shows a screen on its own above the current viewport; the viewport and history stay as
    // they are.
    template <class T>
    static void LoadOverlayScreen(int sortingOrder) {
        T* screen = GetScreen<T>();
        screen->SetSortingOrder(sortingOrder);
        screen->LoadScreen();
    }
    // Hides a shown overlay; a screen of the current viewport raises IsNotOverlayScreenException.
    template <class T>
    static void UnloadOverlayScreen() {
        T* screen = nullptr;
        if (!TryGetLoadedScreen<T>(screen)) return;
        UnloadOverlay(screen);
    }

    // Waits for the animations of the viewport current at its first step; none ends it at once.
    static Engine::Routine WaitViewportAnimationsComplete();

    // Start-up hook, before the first scene: resets the registry and loads "UIScene" additively.
    static void InitializeOnLoad();

private:
    static void UnloadOverlay(UIScreen* screen);
};

} // namespace NorvixGames::VixGUI
