/*
 * Offers photo-mode input in two forms: events for buttons, which listeners subscribe to, and
 * plain fields for axes, which readers poll. Update fills both from the action table, so an
 * action's name must match the entry known to the input layer.
 */
#pragma once
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"

namespace NorvixGames::PhotoMode {

using PhotoModeButtonEvent = Engine::NoticeList<>;
using PhotoModeAxisEvent = Engine::NoticeList<Engine::Vector2>;
using PhotoModeIntEvent = Engine::NoticeList<int>;

// Reads the photo-mode actions of the touch-input layer each frame and turns presses into events
// and axes into values. The actions are the game's input table entries, by value and name.
class PhotoModeInputs : public Engine::Behaviour {
public:
    // The name is a view that owns no text; the string literals below live as long as the program,
    // so it stays valid.
    struct Action {
        int value;
        std::string_view name;
    };
    static constexpr Action SubmitAction{31, "PhotoModeSubmit"};
    static constexpr Action NavigationHorizontalAction{26, "DroneMoveHorizontal"};
    static constexpr Action NavigationVerticalAction{27, "DroneMoveVertical"};
    static constexpr Action LookHorizontalAction{29, "DroneLookHorizontal"};
    static constexpr Action LookVerticalAction{30, "DroneLookVertical"};
    static constexpr Action PauseAction{32, "PhotoModePause"};
    static constexpr Action ResetAction{33, "PhotoModeReset"};
    static constexpr Action ToggleInterfaceAction{34, "PhotoModeToggleUI"};
    static constexpr Action ToggleGridAction{35, "PhotoModeToggleGrid"};
    static constexpr Action SwapStickerAction{36, "PhotoModeSwapSticker"};
    static constexpr Action DeleteStickerAction{37, "PhotoModeDeleteSticker"};
    static constexpr Action FlipStickerAction{38, "PhotoModeFlipSticker"};
    static constexpr Action Modifier1Action{39, "PhotoModeModifier1"};
    static constexpr Action Modifier2Action{40, "PhotoModeModifier2"};

    // Raised from Update on the frame its button goes down, not while it is held. PhotoModePauser
    // listens to PauseEvent when its activation flag is set.
    PhotoModeButtonEvent SubmitEvent;
    PhotoModeButtonEvent PauseEvent;
    PhotoModeButtonEvent ResetEvent;
    PhotoModeButtonEvent ToggleInterfaceEvent;
    PhotoModeButtonEvent ToggleGridEvent;
    PhotoModeButtonEvent SwapStickerEvent;
    PhotoModeButtonEvent DeleteStickerEvent;
    PhotoModeButtonEvent FlipStickerEvent;

    // Horizontal input is in x and vertical in y. Overwritten by every Update, so a value written
    // from outside lasts only until then.
    Engine::Vector2 moveAxis;
    Engine::Vector2 lookAxis;
    float modifier1_value = 0.f;
    // The crane.
    float modifier2_value = 0.f;

    void Update() override;
};

} // namespace NorvixGames::PhotoMode
