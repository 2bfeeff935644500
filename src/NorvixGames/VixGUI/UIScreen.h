#pragma once
#include "NorvixGames/VixGUI/UIElementBase.h"
#include "engine/ui/Canvas.h"

namespace NorvixGames::VixGUI {

// Base of every screen and dialog: an element on its own canvas that the viewport manager shows
// and hides. A screen never shows or hides itself directly; it opens others through the manager.
class UIScreen : public UIElementBase {
public:
    // Scene data: while the screen is shown, what lies below it takes no pointer, key or
    // controller input. Off for a screen drawn over the running game (the play screen).
    bool coversBelow = true;

    // Starts the show; OnScreenLoad runs now, when the show animation starts.
    void LoadScreen();
    // Starts the hide; OnScreenUnload runs when the hide animation finishes, and not at all when a
    // new show stops the hide first.
    void UnloadScreen();
    bool IsLoaded() const { return IsShowing(); }
    // Shown, but not one of the screens of the current viewport (with none, every shown screen).
    bool IsLoadedAsOverlay() const;

    // Higher draws on top. A screen without a canvas logs an error.
    void SetSortingOrder(int order);
    // The canvas on the screen's object, looked up at first use.
    Engine::Canvas* GetCanvas();

    // Back action: an overlay hides itself, otherwise the previous viewport is loaded.
    void BackPreviousScreen();

protected:
    void OnCreated() override;
    // Refresh the content when the screen starts to appear.
    virtual void OnScreenLoad() {}
    // Let go of the content once the screen has disappeared.
    virtual void OnScreenUnload() {}

private:
    // The canvas blocks input below exactly while a covering screen is shown.
    void UpdateCover();

    Engine::Ref<Engine::Canvas> canvas;
    AnimatorNotice::Token loadToken = 0;
    AnimatorNotice::Token unloadToken = 0;
};

} // namespace NorvixGames::VixGUI
