#pragma once
#include "Project/Scripts/Utils/Constants.h"

namespace Engine {
class LocalizedString;
class Sprite;
} // namespace Engine

namespace Project {

class IInteractor;

// One thing the player can do with an interactable, triggered by one input action.
class IInteractionCommand {
public:
    virtual ~IInteractionCommand() = default;

    // Title shown to the player; may follow the target's state.
    virtual const Engine::LocalizedString& CommandName() const = 0;
    virtual const Engine::LocalizedString& CommandHelpString() const = 0;
    virtual Constants::Input CommandInputName() const = 0;
    virtual Engine::Sprite* CommandInputIcon() const = 0;
    // Whether the command's input is active this frame.
    virtual bool GetInputValue() = 0;
    virtual bool CanExecute(IInteractor* interactor) = 0;
    virtual void Execute(IInteractor* interactor) = 0;
};

} // namespace Project
