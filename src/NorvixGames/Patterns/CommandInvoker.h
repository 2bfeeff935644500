#pragma once
#include <memory>
#include <vector>

#include "NorvixGames/Patterns/ICommand.h"

namespace NorvixGames::Patterns {

// Executes commands and keeps them for undo and redo. The history is process-wide and is
// emptied when a runtime ends.
class CommandInvoker {
public:
    static void ExecuteCommand(std::shared_ptr<ICommand> command);
    static bool CanUndo();
    static bool CanRedo();
    static void UndoCommand();
    static void RedoCommand();

private:
    struct Stacks {
        std::vector<std::shared_ptr<ICommand>> undoStack;
        std::vector<std::shared_ptr<ICommand>> redoStack;
    };
    static Stacks& State();
};

} // namespace NorvixGames::Patterns
