#pragma once

namespace NorvixGames::Patterns {

// An action that can be undone.
class ICommand {
public:
    virtual ~ICommand() = default;
    virtual void Execute() = 0;
    virtual void Undo() = 0;
};

} // namespace NorvixGames::Patterns
