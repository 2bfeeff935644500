/*
 * Loads the control bindings and checks them against the built-in table, the README's Controls
 * section and a player's own Bindings.json in the data directory. Each test calls LoadBindings
 * afresh, so a player's file has to be on disk before that call. Where errors matter, a log
 * capture is opened before the load and its contents judged after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "TestSupport/RuntimeTest.h"
#include "content/Input/InputActions.h"
#include "engine/core/Log.h"

namespace {

class ControlsTableTest : public TestSupport::RuntimeTest {};

TEST_F(ControlsTableTest, TheBuiltInTableReadsWithoutErrors) {
    Engine::Log::Capture log;
    auto bindings = Content::InputActions::LoadBindings();
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
    EXPECT_FALSE(bindings.KeysOf("VehicleGetOn").empty());
    EXPECT_FALSE(bindings.pad.empty());
    EXPECT_EQ(bindings.mouseX, "LookHorizontal");
}

TEST_F(ControlsTableTest, TheReadmeListsEveryBoundKeyAsTheTableHasIt) {
    auto bindings = Content::InputActions::LoadBindings();
    std::string expected;
    for (auto action : Content::InputActions::Names()) {
        auto keys = bindings.KeysOf(action);
        if (keys.empty()) continue;
        // Sorted keys make the cell independent of binding order, so the README has to list them
        // sorted too: W and A give "| `A`, `W` | " and then the action's name.
        std::sort(keys.begin(), keys.end());
        std::string cell;
        for (auto& key : keys) cell += (cell.empty() ? "`" : ", `") + key + "`";
        expected += "| " + cell + " | " + std::string(action) + " |\n";
    }
    std::ifstream readme(Content::InputActions::BindingsFile().parent_path().parent_path().parent_path() / "README.md");
    ASSERT_TRUE(readme);
    std::string line, actual;
    bool inControls = false;
    while (std::getline(readme, line)) {
        // Each second-level heading sets the flag anew, so the next one after Controls ends the
        // section. Requiring a backquote in the first cell leaves out the table's header and
        // separator rows. Row order counts as well and has to follow Names().
        if (line.rfind("## ", 0) == 0) inControls = line == "## Controls";
        else if (inControls && line.rfind("| `", 0) == 0) actual += line + "\n";
    }
    EXPECT_EQ(actual, expected);
}

TEST_F(ControlsTableTest, APlayersTableThatDoesNotParseLeavesTheBuiltInOne) {
    std::filesystem::create_directories(dataDir.DataPath());
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // LoadBindings reads it.
    std::ofstream(dataDir.DataPath() / "Bindings.json") << "{ not json";
    Engine::Log::Capture log;
    auto bindings = Content::InputActions::LoadBindings();
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
    EXPECT_EQ(bindings.KeysOf("Jump"), std::vector<std::string>{"Space"});
}

TEST_F(ControlsTableTest, APlayersTableThatBindsNoActionIsReportedAndTheBuiltInOneUsed) {
    std::filesystem::create_directories(dataDir.DataPath());
    // An empty object, an unknown action and empty sections all parse, yet none binds a known
    // action, so each takes the fallback by content and not by syntax.
    for (const char* table : {"{}", R"({"keys":{"NoSuchAction":["Space"]}})", R"({"keys":{},"pad":{}})"}) {
        std::ofstream(dataDir.DataPath() / "Bindings.json", std::ios::trunc) << table;
        Engine::Log::Capture log;
        auto bindings = Content::InputActions::LoadBindings();
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "binds none of the game's actions")) << table;
        EXPECT_EQ(bindings.KeysOf("Jump"), std::vector<std::string>{"Space"}) << table;
    }

    // One known action is enough for the table to be accepted, and its J replaces Space instead of
    // joining it.
    std::ofstream(dataDir.DataPath() / "Bindings.json", std::ios::trunc) << R"({"keys":{"Jump":["J"]}})";
    Engine::Log::Capture log;
    EXPECT_EQ(Content::InputActions::LoadBindings().KeysOf("Jump"), std::vector<std::string>{"J"});
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

} // namespace
