/*
 * Gives tests a command and an interactable whose answers they set themselves, for code that works
 * through Project::Interactable and Project::IInteractionCommand. A test creates FixedCommand
 * objects, puts their addresses into FixedInteractable's list, and can change either between
 * calls, since both are read afresh at each query.
 */
#pragma once
#include <vector>

#include "Project/Scripts/Interaction/IInteractionCommand.h"
#include "Project/Scripts/Interaction/Interactable.h"
#include "engine/localization/LocalizedString.h"

namespace TestSupport {

// An interaction command that does nothing, with a permission its owner sets.
struct FixedCommand : Project::IInteractionCommand {
    explicit FixedCommand(Project::Constants::Input input, bool allow = true) : input(input), allow(allow) {}
    Project::Constants::Input input;
    bool allow;
    Engine::LocalizedString title;
    const Engine::LocalizedString& CommandName() const override { return title; }
    const Engine::LocalizedString& CommandHelpString() const override { return title; }
    Project::Constants::Input CommandInputName() const override { return input; }
    Engine::Sprite* CommandInputIcon() const override { return nullptr; }
    bool GetInputValue() override { return false; }
    bool CanExecute(Project::IInteractor*) override { return allow; }
    void Execute(Project::IInteractor*) override {}
};

// An interactable offering the commands its owner puts in.
struct FixedInteractable : Project::Interactable {
    // Holds plain pointers and deletes nothing, so the commands must outlive their use through
    // this list.
    std::vector<Project::IInteractionCommand*> commands;
    const std::vector<Project::IInteractionCommand*>& Commands() override { return commands; }
};

} // namespace TestSupport
