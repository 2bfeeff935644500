#pragma once
#include <bitset>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/RuntimeService.h"
#include "engine/input/KeyCode.h"

namespace Engine {

// The input state of one runtime: the keyboard, the engine's key-bound buttons and axes, and the
// touch layer's virtual buttons and axes. Reached through Input and TouchInput. Each frame's
// input update latches what changed since the previous one, so "down" and "up" hold for exactly
// the frame after a change.
class InputService : public RuntimeService {
public:
    using SourceToken = uint64_t;

    InputService();
    ~InputService() override;

    static InputService& Get();
    // The current runtime's service, or null when no runtime exists.
    static InputService* TryGet();

    // Before the other services, so presses they make land in the next frame like any other.
    int Priority() const override { return -100; }
    void OnInputUpdate() override;

private:
    friend class Input;
    friend class TouchInput;

    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };
    template <class V>
    using NameMap = std::unordered_map<std::string, V, NameHash, std::equal_to<>>;

    struct Latch {
        bool held = false, down = false, up = false;
        // A press or release since the last latch, so a tap between two frames is not lost.
        bool pressedSince = false, releasedSince = false;
        void Advance(bool nowHeld);
    };
    struct BoundButton {
        std::vector<KeyCode> keys;
        Latch latch;
    };
    struct BoundAxis {
        std::vector<std::pair<KeyCode, KeyCode>> keys; // negative, positive
        // Keys ramp the read value as the platform's virtual axes do: toward the pressed side by
        // `Sensitivity` a second, back to 0 by `Gravity` a second, through 0 at once on reversing.
        float smoothed = 0.f;
    };
    static constexpr float AxisSensitivity = 3.f;
    static constexpr float AxisGravity = 3.f;
    struct TouchButton {
        bool manualHeld = false;
        std::vector<std::pair<SourceToken, std::function<bool()>>> sources;
        Latch latch;
    };
    struct TouchAxis {
        float value = 0.f;
        std::vector<std::pair<SourceToken, std::function<float()>>> sources;
    };

    // Keyboard.
    void SetKey(KeyCode key, bool held);
    bool KeyHeld(KeyCode key) const { return Index(key) < KeyCodeCount && keyLatched[Index(key)]; }
    bool KeyDown(KeyCode key) const { return Index(key) < KeyCodeCount && keyDown[Index(key)]; }
    bool KeyUp(KeyCode key) const { return Index(key) < KeyCodeCount && keyUp[Index(key)]; }
    static size_t Index(KeyCode key) { return static_cast<size_t>(key); }

    // The engine's own buttons and axes, bound to keys.
    const BoundButton* FindBoundButton(std::string_view name) const;
    float BoundAxisValue(std::string_view name) const;
    float BoundAxisSmoothed(std::string_view name) const;
    float RawKeyValue(const BoundAxis& axis) const;

    // The touch layer.
    TouchButton& TouchButtonNamed(std::string_view name);
    const TouchButton* FindTouchButton(std::string_view name) const;
    float TouchAxisValue(std::string_view name, bool raw = false) const;
    void SetTouchButton(std::string_view name, bool held);
    SourceToken AddAxisSource(std::string_view name, std::function<float()> source);
    SourceToken AddButtonSource(std::string_view name, std::function<bool()> source);
    void RemoveAxisSource(SourceToken token);
    void RemoveButtonSource(SourceToken token);

    static InputService* instance;

    // keyHeld follows the feed at once; keyLatched is what the frame reads.
    std::bitset<KeyCodeCount> keyHeld, keyLatched, keyDown, keyUp, keyPressedSince, keyReleasedSince;
    NameMap<BoundButton> boundButtons;
    NameMap<BoundAxis> boundAxes;
    NameMap<TouchButton> touchButtons;
    NameMap<TouchAxis> touchAxes;
    std::unordered_map<SourceToken, std::string> axisSourceNames, buttonSourceNames;
    SourceToken nextToken = 0;
};

} // namespace Engine
