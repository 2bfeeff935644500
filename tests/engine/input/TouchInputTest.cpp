#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "TestSupport/RuntimeTest.h"
#include "engine/input/Input.h"
#include "engine/input/TouchInput.h"

using namespace Engine;

namespace {

// Records what the button reads in every Update.
class ButtonProbe : public Behaviour {
public:
    std::vector<bool> downs, ups, helds;
    void Update() override {
        downs.push_back(TouchInput::GetButtonDown("Jump"));
        ups.push_back(TouchInput::GetButtonUp("Jump"));
        helds.push_back(TouchInput::GetButton("Jump"));
    }
};

// Presses "Jump" from its own Update in frame `pressFrame`, like an on-screen control.
class PressingControl : public Behaviour {
public:
    int frame = 0, pressFrame = 2, releaseFrame = 4;
    void Update() override {
        ++frame;
        if (frame == pressFrame) TouchInput::PressButton("Jump");
        if (frame == releaseFrame) TouchInput::ReleaseButton("Jump");
    }
};

// Feeds an axis while enabled, as the pedal slider does.
class AxisFeeder : public Behaviour {
public:
    float value = 0.f;
    TouchInput::SourceToken token = 0;
    void OnEnable() override {
        token = TouchInput::RegisterAxisSource("Vertical", [this] { return value; });
    }
    void OnDisable() override { TouchInput::UnregisterAxisSource(token); }
};

class TouchInputTest : public TestSupport::RuntimeTest {};

TEST_F(TouchInputTest, DownAndUpHoldForExactlyTheFrameAfterTheChange) {
    TouchInput::PressButton("Jump");
    EXPECT_FALSE(TouchInput::GetButtonDown("Jump"));
    EXPECT_FALSE(TouchInput::GetButton("Jump"));
    Step();
    EXPECT_TRUE(TouchInput::GetButtonDown("Jump"));
    EXPECT_TRUE(TouchInput::GetButton("Jump"));
    Step();
    EXPECT_FALSE(TouchInput::GetButtonDown("Jump"));
    EXPECT_TRUE(TouchInput::GetButton("Jump"));
    TouchInput::PressButton("Jump"); // already held: no second down
    TouchInput::ReleaseButton("Jump");
    Step();
    EXPECT_TRUE(TouchInput::GetButtonUp("Jump"));
    EXPECT_FALSE(TouchInput::GetButton("Jump"));
    EXPECT_FALSE(TouchInput::GetButtonDown("Jump"));
    Step();
    EXPECT_FALSE(TouchInput::GetButtonUp("Jump"));
}

TEST_F(TouchInputTest, APressMadeInUpdateIsSeenByEveryUpdateOfTheNextFrameOnly) {
    auto* object = Make("Controls");
    object->AddComponent<PressingControl>();
    auto* probe = object->AddComponent<ButtonProbe>();
    Frames(6);
    // Pressed in frame 2 and released in frame 4, whichever component runs first.
    EXPECT_EQ(probe->downs, (std::vector<bool>{false, false, true, false, false, false}));
    EXPECT_EQ(probe->helds, (std::vector<bool>{false, false, true, true, false, false}));
    EXPECT_EQ(probe->ups, (std::vector<bool>{false, false, false, false, true, false}));
}

TEST_F(TouchInputTest, ATapBetweenTwoFramesGivesDownAndUpInTheNextFrame) {
    TouchInput::PressButton("Jump");
    TouchInput::ReleaseButton("Jump");
    Step();
    EXPECT_TRUE(TouchInput::GetButtonDown("Jump"));
    EXPECT_TRUE(TouchInput::GetButtonUp("Jump"));
    EXPECT_FALSE(TouchInput::GetButton("Jump"));
    Step();
    EXPECT_FALSE(TouchInput::GetButtonDown("Jump"));
    EXPECT_FALSE(TouchInput::GetButtonUp("Jump"));
}

TEST_F(TouchInputTest, UnknownNamesReadAsReleasedAndZero) {
    Step();
    EXPECT_FALSE(TouchInput::GetButton("NoSuchButton"));
    EXPECT_FALSE(TouchInput::GetButtonDown("NoSuchButton"));
    EXPECT_FALSE(TouchInput::GetButtonUp("NoSuchButton"));
    EXPECT_EQ(TouchInput::GetAxis("NoSuchAxis"), 0.f);
    EXPECT_FALSE(Input::GetButtonDown("NoSuchButton"));
    EXPECT_EQ(Input::GetAxis("NoSuchAxis"), 0.f);
    runtime.reset();
    EXPECT_FALSE(TouchInput::GetButton("Jump"));
    EXPECT_EQ(TouchInput::GetAxis("Vertical"), 0.f);
    EXPECT_FALSE(TouchInput::GetKey(KeyCode::H));
}

TEST_F(TouchInputTest, ARegisteredAxisSourceCountsWhileItsComponentIsEnabled) {
    auto* feeder = Make("Pedal")->AddComponent<AxisFeeder>();
    feeder->value = 0.75f;
    EXPECT_FLOAT_EQ(TouchInput::GetAxis("Vertical"), 0.75f);
    feeder->value = -0.25f;
    EXPECT_FLOAT_EQ(TouchInput::GetAxisRaw("Vertical"), -0.25f);

    // The strongest input wins over a set value.
    TouchInput::SetAxis("Vertical", 0.5f);
    EXPECT_FLOAT_EQ(TouchInput::GetAxis("Vertical"), 0.5f);
    feeder->value = -0.9f;
    EXPECT_FLOAT_EQ(TouchInput::GetAxis("Vertical"), -0.9f);
    TouchInput::SetAxis("Vertical", 0.f);

    feeder->SetEnabled(false);
    EXPECT_EQ(TouchInput::GetAxis("Vertical"), 0.f);
    feeder->SetEnabled(true);
    EXPECT_FLOAT_EQ(TouchInput::GetAxis("Vertical"), -0.9f);
    Object::DestroyImmediate(feeder->GetSceneObject());
    EXPECT_EQ(TouchInput::GetAxis("Vertical"), 0.f);
}

TEST_F(TouchInputTest, AValueThatIsNotFiniteReadsAsZero) {
    auto* feeder = Make("Pedal")->AddComponent<AxisFeeder>();
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                      -std::numeric_limits<float>::infinity()}) {
        TouchInput::SetAxis("Vertical", bad);
        feeder->value = 0.f;
        EXPECT_EQ(TouchInput::GetAxis("Vertical"), 0.f) << bad;
        feeder->value = -0.5f;
        EXPECT_EQ(TouchInput::GetAxis("Vertical"), -0.5f) << bad;
        TouchInput::SetAxis("Vertical", 0.25f);
        feeder->value = bad;
        EXPECT_EQ(TouchInput::GetAxis("Vertical"), 0.25f) << bad;
    }
}

TEST_F(TouchInputTest, AButtonSourceIsAskedOncePerFrame) {
    bool pressed = false;
    auto token = TouchInput::RegisterButtonSource("Pause", [&] { return pressed; });
    pressed = true;
    Step();
    EXPECT_TRUE(TouchInput::GetButtonDown("Pause"));
    Step();
    EXPECT_FALSE(TouchInput::GetButtonDown("Pause"));
    EXPECT_TRUE(TouchInput::GetButton("Pause"));
    TouchInput::UnregisterButtonSource(token);
    Step();
    EXPECT_TRUE(TouchInput::GetButtonUp("Pause"));
    EXPECT_FALSE(TouchInput::GetButton("Pause"));
}

TEST_F(TouchInputTest, KeysAreLatchedLikeButtons) {
    TouchInput::SetKey(KeyCode::LeftControl, true);
    EXPECT_FALSE(TouchInput::GetKey(KeyCode::LeftControl));
    Step();
    EXPECT_TRUE(TouchInput::GetKey(KeyCode::LeftControl));
    EXPECT_TRUE(TouchInput::GetKeyDown(KeyCode::LeftControl));
    EXPECT_FALSE(TouchInput::GetKey(KeyCode::RightControl));
    Step();
    EXPECT_FALSE(TouchInput::GetKeyDown(KeyCode::LeftControl));
    TouchInput::SetKey(KeyCode::LeftControl, false);
    Step();
    EXPECT_TRUE(TouchInput::GetKeyUp(KeyCode::LeftControl));
    EXPECT_FALSE(TouchInput::GetKey(KeyCode::LeftControl));
}

TEST_F(TouchInputTest, TheKeyboardDrivesBothLayersButTheTouchButtonOnlyTheTouchLayer) {
    Input::BindButton("Pause", KeyCode::Escape);
    Input::BindAxis("Horizontal", KeyCode::A, KeyCode::D);
    Input::BindAxis("Horizontal", KeyCode::LeftArrow, KeyCode::RightArrow);

    Input::SetKey(KeyCode::Escape, true);
    Input::SetKey(KeyCode::LeftArrow, true);
    Step();
    EXPECT_TRUE(Input::GetButtonDown("Pause"));
    EXPECT_TRUE(TouchInput::GetButtonDown("Pause"));
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), -1.f);
    EXPECT_FLOAT_EQ(TouchInput::GetAxisRaw("Horizontal"), -1.f);
    EXPECT_LT(TouchInput::GetAxis("Horizontal"), 0.f);
    TouchInput::SetAxis("Horizontal", 0.4f); // an on-screen stick wins over the keys
    EXPECT_FLOAT_EQ(TouchInput::GetAxis("Horizontal"), 0.4f);
    Input::SetKey(KeyCode::Escape, false);
    Step();
    EXPECT_TRUE(Input::GetButtonUp("Pause"));
    EXPECT_TRUE(TouchInput::GetButtonUp("Pause"));

    TouchInput::PressButton("Pause");
    Step();
    EXPECT_TRUE(TouchInput::GetButtonDown("Pause"));
    EXPECT_FALSE(Input::GetButtonDown("Pause"));
    EXPECT_FALSE(Input::GetButton("Pause"));
}

// Frames of 0.1 s: the ramp moves 0.3 a frame.
TEST_F(TouchInputTest, KeyAxesRampTowardThePressedSideFallBackAndSnapThroughZeroOnReversing) {
    Input::BindAxis("Horizontal", KeyCode::A, KeyCode::D);
    struct Frame {
        KeyCode held; // None: nothing held
        float expected;
    };
    const Frame frames[] = {{KeyCode::D, 0.3f},    {KeyCode::D, 0.6f},    {KeyCode::D, 0.9f},    {KeyCode::D, 1.f},
                            {KeyCode::D, 1.f},     {KeyCode::None, 0.7f}, {KeyCode::None, 0.4f}, {KeyCode::A, -0.3f},
                            {KeyCode::A, -0.6f},   {KeyCode::None, -0.3f}, {KeyCode::None, 0.f}, {KeyCode::None, 0.f}};
    int index = 0;
    for (const Frame& f : frames) {
        Input::SetKey(KeyCode::A, f.held == KeyCode::A);
        Input::SetKey(KeyCode::D, f.held == KeyCode::D);
        Step(0.1f);
        const float raw = f.held == KeyCode::D ? 1.f : f.held == KeyCode::A ? -1.f : 0.f;
        EXPECT_NEAR(Input::GetAxis("Horizontal"), f.expected, 1e-4f) << "frame " << index;
        EXPECT_NEAR(TouchInput::GetAxis("Horizontal"), f.expected, 1e-4f) << "frame " << index;
        EXPECT_EQ(Input::GetAxisRaw("Horizontal"), raw) << "frame " << index;
        EXPECT_EQ(TouchInput::GetAxisRaw("Horizontal"), raw) << "frame " << index;
        ++index;
    }
}

TEST_F(TouchInputTest, ANewRuntimeStartsWithNothingPressed) {
    TouchInput::PressButton("Jump");
    TouchInput::SetAxis("Horizontal", 1.f);
    Input::BindButton("Pause", KeyCode::Escape);
    Input::SetKey(KeyCode::Escape, true);
    Step();
    runtime.reset();
    runtime = std::make_unique<Runtime>();
    Step();
    EXPECT_FALSE(TouchInput::GetButton("Jump"));
    EXPECT_EQ(TouchInput::GetAxis("Horizontal"), 0.f);
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_FALSE(Input::GetButton("Pause"));
}

} // namespace
