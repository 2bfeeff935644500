#include <gtest/gtest.h>

#include "TestSupport/CaseName.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/TouchInput.h"

namespace {

using TestSupport::PrintTo;

using namespace Engine;
using Phase = InputScriptPlayer::PointerPhase;

const std::vector<std::string_view> Actions = {"Jump", "Horizontal"};

InputScript ParseOk(std::string_view text) {
    std::string error;
    auto script = InputScript::Parse(text, Actions, error);
    EXPECT_TRUE(script) << error;
    return script ? *script : InputScript{};
}

struct BadLine {
    const char* name;
    const char* text;
    const char* error;
};

class InputScriptBadLineTest : public ::testing::TestWithParam<BadLine> {};

TEST_P(InputScriptBadLineTest, IsRefusedWithItsLineNumberAndReason) {
    std::string error;
    EXPECT_FALSE(InputScript::Parse(GetParam().text, Actions, error));
    EXPECT_EQ(error.rfind(GetParam().error, 0), 0u) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, InputScriptBadLineTest,
    ::testing::Values(
        BadLine{"UnknownVerb", "# start\nat 1 jump Jump", "line 2: unknown verb 'jump' (known: press, release"},
        BadLine{"UnknownActionListsKnownOnes", "at 1 press Fly", "line 1: unknown action 'Fly' (known: Jump, Horizontal)"},
        BadLine{"FrameOutOfOrder", "at 5 press Jump\n\nat 4 release Jump", "line 3: frame 4 comes before frame 5"},
        BadLine{"MissingAt", "press Jump", "line 1: expected 'at FRAME VERB"},
        BadLine{"BadFrame", "at -3 quit", "line 1: bad frame number '-3'"},
        BadLine{"WrongArgumentCount", "at 1 click 10", "line 1: expected 'click X Y'"},
        BadLine{"BadAxisValue", "at 1 axis Horizontal left", "line 1: bad axis value 'left'"},
        BadLine{"UnknownKey", "at 1 key Hyper", "line 1: unknown key 'Hyper'"},
        BadLine{"NegativeDragTime", "at 1 drag 0 0 1 1 -1", "line 1: negative drag time"},
        BadLine{"FractionalPriority", "at 1 camera Rig 2.5", "line 1: bad priority '2.5'"},
        BadLine{"ScrollWithoutNotches", "at 1 scroll 10 20", "line 1: expected 'scroll X Y NOTCHES'"},
        BadLine{"StatusWithAnArgument", "at 1 status now", "line 1: expected 'status'"}),
    TestSupport::CaseName());

TEST(InputScriptTest, CommentsAndBlankLinesAreSkippedAndEqualFramesKeepTheirOrder) {
    auto script = ParseOk("# a run\n\nat 2 press Jump   # hop\nat 2 axis Horizontal -0.5\nat 9 quit\n");
    ASSERT_EQ(script.Commands().size(), 3u);
    EXPECT_EQ(script.Commands()[0].line, 3);
    EXPECT_EQ(script.Commands()[1].verb, InputScript::Verb::Axis);
    EXPECT_FLOAT_EQ(script.Commands()[1].values[0], -0.5f);
    EXPECT_EQ(script.Commands()[2].frame, 9u);
}

class InputScriptPlayerTest : public TestSupport::RuntimeTest {
protected:
    struct PointerCall {
        Phase phase;
        Vector2 at;
        uint64_t frame;
    };

    // Plays `text` for `frames` frames, stepping the runtime after each update.
    void Play(std::string_view text, uint64_t frames, const std::function<void(uint64_t)>& each = {}) {
        InputScriptPlayer player(ParseOk(text), 10.f,
                                 {[&](Phase phase, int, Vector2 at) { pointer.push_back({phase, at, frame}); },
                                  [&](const std::string& file) { captures.push_back(file); }, [&] { quit = true; },
                                  [&](KeyCode key) { keys.push_back(key); },
                                  [&](const std::string& object, int priority) {
                                      cameras.push_back(object + "=" + std::to_string(priority));
                                  },
                                  [&](Vector2 at, float notches) { scrolls.push_back({at, notches}); },
                                  [&] { statuses.push_back(frame); }});
        for (frame = 0; frame < frames; ++frame) {
            player.Update(frame);
            Step();
            if (each) each(frame);
        }
        finished = player.Finished();
    }

    std::vector<PointerCall> pointer;
    std::vector<std::string> captures;
    std::vector<KeyCode> keys;
    std::vector<std::string> cameras;
    std::vector<std::pair<Vector2, float>> scrolls;
    std::vector<uint64_t> statuses;
    bool quit = false, finished = false;
    uint64_t frame = 0;
};

TEST_F(InputScriptPlayerTest, ButtonsAxesAndKeysReachTheInputLayersOnTheirFrames) {
    std::vector<bool> jump, space;
    std::vector<float> axis;
    Play("at 1 press Jump\nat 2 axis Horizontal 0.25\nat 3 release Jump\nat 4 key Space", 6, [&](uint64_t) {
        jump.push_back(TouchInput::GetButton("Jump"));
        axis.push_back(TouchInput::GetAxis("Horizontal"));
        space.push_back(Input::GetKey(KeyCode::Space));
    });
    EXPECT_EQ(jump, (std::vector<bool>{false, true, true, false, false, false}));
    EXPECT_EQ(axis, (std::vector<float>{0.f, 0.f, 0.25f, 0.25f, 0.25f, 0.25f}));
    // A key tap holds for exactly one frame.
    EXPECT_EQ(space, (std::vector<bool>{false, false, false, false, true, false}));
    EXPECT_TRUE(finished);
}

TEST_F(InputScriptPlayerTest, ADragMovesThePointerOverItsTimeThenLifts) {
    Play("at 1 drag 0 0 100 50 0.4", 8);
    ASSERT_EQ(pointer.size(), 5u); // down, three moves, up after 0.4 s at 10 frames a second
    EXPECT_EQ(pointer.front().phase, Phase::Down);
    EXPECT_EQ(pointer.front().frame, 1u);
    EXPECT_FLOAT_EQ(pointer[2].at.x, 50.f);
    EXPECT_EQ(pointer.back().phase, Phase::Up);
    EXPECT_EQ(pointer.back().frame, 5u);
    EXPECT_FLOAT_EQ(pointer.back().at.y, 50.f);
}

TEST_F(InputScriptPlayerTest, ClickKeyCameraCaptureScrollStatusAndQuitGoToTheirSinks) {
    Play("at 0 click 640 360\nat 1 capture shot.png\nat 1 key Backspace\nat 1 camera IsometricRig -3\n"
         "at 1 scroll 300 200 -2\nat 2 status\nat 2 quit",
         3);
    ASSERT_EQ(scrolls.size(), 1u);
    EXPECT_FLOAT_EQ(scrolls[0].first.x, 300.f);
    EXPECT_FLOAT_EQ(scrolls[0].first.y, 200.f);
    EXPECT_FLOAT_EQ(scrolls[0].second, -2.f);
    EXPECT_EQ(statuses, std::vector<uint64_t>{2u});
    EXPECT_EQ(cameras, std::vector<std::string>{"IsometricRig=-3"});
    EXPECT_EQ(keys, std::vector<KeyCode>{KeyCode::Backspace});
    ASSERT_EQ(pointer.size(), 2u);
    EXPECT_EQ(pointer[0].phase, Phase::Down);
    EXPECT_EQ(pointer[1].phase, Phase::Up);
    EXPECT_EQ(captures, std::vector<std::string>{"shot.png"});
    EXPECT_TRUE(quit);
}

} // namespace
