#include <gtest/gtest.h>

#include "TestSupport/RuntimeTest.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputBindings.h"
#include "engine/input/KeyNames.h"
#include "engine/input/TouchInput.h"

namespace {

using namespace Engine;

const std::vector<std::string_view> Actions = {"Jump", "Horizontal", "LookHorizontal"};

TEST(KeyNamesTest, EveryKeyReadsBackFromItsName) {
    for (size_t i = 1; i < KeyCodeCount; ++i) {
        auto key = static_cast<KeyCode>(i);
        EXPECT_EQ(KeyNames::Parse(KeyNames::Name(key)), key) << KeyNames::Name(key);
    }
    EXPECT_FALSE(KeyNames::Parse("escape"));
}

class InputBindingsTest : public TestSupport::RuntimeTest {};

TEST_F(InputBindingsTest, KeyEntriesBecomeTheEngineBindingsThatTheTouchLayerReads) {
    InputBindings table;
    ASSERT_TRUE(table.Read(R"({"keys": {"Jump": ["Space"], "Horizontal": ["A/D", "LeftArrow/RightArrow"]}})", Actions));
    table.Apply();
    Input::SetKey(KeyCode::LeftArrow, true);
    Input::SetKey(KeyCode::Space, true);
    Step();
    EXPECT_FLOAT_EQ(TouchInput::GetAxisRaw("Horizontal"), -1.f);
    EXPECT_TRUE(TouchInput::GetButton("Jump"));
    EXPECT_EQ(table.KeysOf("Horizontal"), (std::vector<std::string>{"A/D", "LeftArrow/RightArrow"}));
}

TEST_F(InputBindingsTest, EachUnknownNameIsOneErrorAndOnlyItsEntryIsSkipped) {
    Log::Capture log;
    InputBindings table;
    ASSERT_TRUE(table.Read(R"({
        "keys": {"Jump": ["Space", "Hyper"], "Fly": ["F"], "Horizontal": ["A/Nope"]},
        "pad": {"Jump": ["A", "Z"], "Horizontal": ["-LeftX", "-A"]},
        "mouse": {"X": "LookHorizontal", "Y": "Stare", "W": "Jump"}})",
                           Actions));
    EXPECT_EQ(log.Count(LogLevel::Error), 7u);
    EXPECT_TRUE(log.Contains("unknown action 'Fly' in \"keys\" (known: Jump, Horizontal, LookHorizontal)"));
    EXPECT_TRUE(log.Contains("unknown key 'Hyper' for 'Jump'"));
    EXPECT_EQ(table.KeysOf("Jump"), std::vector<std::string>{"Space"});
    EXPECT_TRUE(table.KeysOf("Horizontal").empty());
    ASSERT_EQ(table.pad.size(), 2u);
    EXPECT_EQ(table.pad[0].control, "LeftX");
    EXPECT_TRUE(table.pad[0].inverted);
    EXPECT_EQ(table.mouseX, "LookHorizontal");
    EXPECT_TRUE(table.mouseY.empty());
}

TEST_F(InputBindingsTest, ATableThatDoesNotParseLeavesTheOldOneWithOneError) {
    InputBindings table;
    ASSERT_TRUE(table.Read(R"({"keys": {"Jump": ["Space"]}})", Actions));
    for (const char* bad : {"{\"keys\": ", "[1, 2]"}) {
        Log::Capture log;
        EXPECT_FALSE(table.Read(bad, Actions));
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
        EXPECT_EQ(table.KeysOf("Jump"), std::vector<std::string>{"Space"});
    }
}

} // namespace
