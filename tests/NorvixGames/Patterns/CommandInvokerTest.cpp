/*
 * Checks the undo and redo history behind the static command invoker. Commands write "do" and
 * "undo" lines to a shared log, so the order of the entries shows which command each call picked.
 * The history lasts as long as the runtime, so the fixture's runtime also separates one test from
 * the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "NorvixGames/Patterns/CommandInvoker.h"
#include "TestSupport/RuntimeTest.h"

using namespace NorvixGames::Patterns;

namespace {

struct AppendCommand : ICommand {
    AppendCommand(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
    void Execute() override { log.push_back("do " + name); }
    void Undo() override { log.push_back("undo " + name); }
    // Held by reference, so the vector must outlive every Execute and Undo call made on the
    // command.
    std::vector<std::string>& log;
    std::string name;
};

class CommandInvokerTest : public TestSupport::RuntimeTest {
protected:
    std::vector<std::string> log;
    std::shared_ptr<ICommand> Command(const std::string& name) { return std::make_shared<AppendCommand>(log, name); }
};

TEST_F(CommandInvokerTest, UndoAndRedoWalkTheHistoryInStackOrder) {
    CommandInvoker::ExecuteCommand(Command("a"));
    CommandInvoker::ExecuteCommand(Command("b"));
    CommandInvoker::UndoCommand();
    CommandInvoker::UndoCommand();
    EXPECT_FALSE(CommandInvoker::CanUndo());
    // Redo starts with the command undone last, which is `a`; `b` stays waiting, so both
    // directions are available.
    CommandInvoker::RedoCommand();
    EXPECT_TRUE(CommandInvoker::CanUndo());
    EXPECT_TRUE(CommandInvoker::CanRedo());

    EXPECT_EQ(log, (std::vector<std::string>{"do a", "do b", "undo b", "undo a", "do a"}));
}

TEST_F(CommandInvokerTest, EmptyStacksDoNothing) {
    CommandInvoker::UndoCommand();
    CommandInvoker::RedoCommand();
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(CommandInvoker::CanUndo());
    EXPECT_FALSE(CommandInvoker::CanRedo());
}

TEST_F(CommandInvokerTest, ExecutingAfterUndoDiscardsRedoHistory) {
    CommandInvoker::ExecuteCommand(Command("a"));
    CommandInvoker::UndoCommand();
    ASSERT_TRUE(CommandInvoker::CanRedo());
    CommandInvoker::ExecuteCommand(Command("b"));
    EXPECT_FALSE(CommandInvoker::CanRedo());
    // With the redo history discarded this call does nothing, and "do b" remains the last entry.
    CommandInvoker::RedoCommand();
    EXPECT_EQ(log.back(), "do b");
}

TEST_F(CommandInvokerTest, HistoryEndsWithTheRuntime) {
    CommandInvoker::ExecuteCommand(Command("a"));
    CommandInvoker::ExecuteCommand(Command("b"));
    // Leaves `a` to undo and `b` to redo, so both stacks hold something when the runtime ends.
    CommandInvoker::UndoCommand();
    // The old runtime is destroyed before the new one is built; a plain assignment would construct
    // the new one while the old still existed.
    runtime.reset();
    runtime = std::make_unique<Engine::Runtime>();
    EXPECT_FALSE(CommandInvoker::CanUndo());
    EXPECT_FALSE(CommandInvoker::CanRedo());
}

} // namespace
