#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "NorvixGames/DebugPro/DebugLogger.h"
#include "engine/core/Log.h"

using namespace NorvixGames::DebugPro;
using Engine::Color;
using Engine::LogLevel;

namespace {

TEST(DebugLoggerTest, PiecesAreWrappedInExactRichTextTags) {
    const Color red(1.f, 0.f, 0.25f, 0.2f);
    struct Case {
        const char* name;
        std::function<void(DebugLogger&)> build;
        std::string expected;
    };
    const Case cases[] = {
        {"plain", [](DebugLogger& l) { l.Append("go"); }, "go"},
        {"normal style", [](DebugLogger& l) { l.Append("go", DebugTextStyle::Normal); }, "go"},
        {"bold", [](DebugLogger& l) { l.Append("go", DebugTextStyle::Bold); }, "<b>go</b>"},
        {"italic", [](DebugLogger& l) { l.Append("go", DebugTextStyle::Italic); }, "<i>go</i>"},
        {"bold italic", [](DebugLogger& l) { l.Append("go", DebugTextStyle::BoldItalic); }, "<b><i>go</i></b>"},
        {"unknown style", [](DebugLogger& l) { l.Append("go", static_cast<DebugTextStyle>(9)); }, "go"},
        {"colour rounds and drops alpha", [&](DebugLogger& l) { l.Append("go", red); }, "<color=#FF0040>go</color>"},
        {"channels clamp", [](DebugLogger& l) { l.Append("go", Color(2.f, -1.f, 0.5f)); },
         "<color=#FF0080>go</color>"},
        {"style inside colour", [&](DebugLogger& l) { l.Append("go", red, DebugTextStyle::BoldItalic); },
         "<color=#FF0040><b><i>go</i></b></color>"},
        {"lines", [&](DebugLogger& l) {
             l.AppendLine("a").AppendLine("b", DebugTextStyle::Bold);
             l.AppendLine("c", red).AppendLine("d", red, DebugTextStyle::Italic);
         },
         "a\n<b>b</b>\n<color=#FF0040>c</color>\n<color=#FF0040><i>d</i></color>\n"},
    };
    for (const Case& c : cases) {
        DebugLogger logger;
        Engine::Log::Capture capture;
        c.build(logger);
        logger.Print();
        ASSERT_EQ(capture.Entries().size(), 1u) << c.name;
        EXPECT_EQ(capture.Entries()[0].Message, c.expected) << c.name;
        EXPECT_EQ(capture.Entries()[0].Level, LogLevel::Info) << c.name;
    }
}

TEST(DebugLoggerTest, APrintWritesTheWholeBufferAtItsLevelThenEmptiesIt) {
    struct Case {
        const char* name;
        std::function<void(DebugLogger&)> print;
        LogLevel level;
    };
    const Case cases[] = {
        {"info", [](DebugLogger& l) { l.Print(); }, LogLevel::Info},
        {"warning", [](DebugLogger& l) { l.PrintWarning(); }, LogLevel::Warning},
        {"error", [](DebugLogger& l) { l.PrintError(); }, LogLevel::Error},
        {"info with context", [](DebugLogger& l) { l.Print(nullptr); }, LogLevel::Info},
        {"warning with context", [](DebugLogger& l) { l.PrintWarning(nullptr); }, LogLevel::Warning},
        {"error with context", [](DebugLogger& l) { l.PrintError(nullptr); }, LogLevel::Error},
    };
    for (const Case& c : cases) {
        DebugLogger logger;
        Engine::Log::Capture capture;
        c.print(logger);
        EXPECT_TRUE(capture.Entries().empty()) << c.name << ": an empty buffer prints nothing";

        logger.Append("one ").Append("two", DebugTextStyle::Bold);
        c.print(logger);
        c.print(logger);
        ASSERT_EQ(capture.Entries().size(), 1u) << c.name << ": a print right after a print writes nothing";
        EXPECT_EQ(capture.Entries()[0].Message, "one <b>two</b>") << c.name;
        EXPECT_EQ(capture.Entries()[0].Level, c.level) << c.name;
    }
}

} // namespace
