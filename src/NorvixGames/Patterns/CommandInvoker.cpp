/*
 * Runs commands and moves them between two stacks: undoing takes the newest executed command to
 * the redo stack, and redoing takes it back.
 */
#include "NorvixGames/Patterns/CommandInvoker.h"

#include "engine/core/Runtime.h"

namespace NorvixGames::Patterns {

CommandInvoker::Stacks& CommandInvoker::State() {
    static Stacks stacks;
    // A static initializer runs once, so the hook is registered on first use only.
    static const bool hooked = (Engine::Runtime::AddShutdownHook([] { stacks = {}; }), true);
    (void)hooked;
    return stacks;
}

void CommandInvoker::ExecuteCommand(std::shared_ptr<ICommand> command) {
    // Executed before it is recorded, so a command that throws leaves both stacks unchanged.
    command->Execute();
    auto& state = State();
    state.undoStack.push_back(std::move(command));
    state.redoStack.clear();
}

bool CommandInvoker::CanUndo() { return !State().undoStack.empty(); }

bool CommandInvoker::CanRedo() { return !State().redoStack.empty(); }

void CommandInvoker::UndoCommand() {
    if (!CanUndo()) return;
    auto& state = State();
    auto command = std::move(state.undoStack.back());
    state.undoStack.pop_back();
    // The stacks are updated before Undo runs, and the local pointer keeps the command alive even
    // if Undo changes the history.
    state.redoStack.push_back(command);
    command->Undo();
}

void CommandInvoker::RedoCommand() {
    if (!CanRedo()) return;
    auto& state = State();
    auto command = std::move(state.redoStack.back());
    state.redoStack.pop_back();
    state.undoStack.push_back(command);
    command->Execute();
}

} // namespace NorvixGames::Patterns
