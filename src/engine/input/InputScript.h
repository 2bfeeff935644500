#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace Engine {

// A play session written as text, one command a line, on frame numbers:
//   at 120 press Interact          at 240 release Throttle        at 300 axis Horizontal -0.5
//   at 400 click 640 360           at 420 drag 100 600 300 600 0.5 (from, to, seconds)
//   at 500 key Escape              at 600 capture shot.png        at 900 quit
//   at 700 camera IsometricRig 40  (the priority of the virtual camera on that object)
//   at 800 scroll 640 360 2        (wheel notches over the UI at a point, up positive)
//   at 850 status                  (the game's state of the moment, for the run's output)
// '#' starts a comment; blank lines are skipped. Frames never go down from one line to the next.
class InputScript {
public:
    enum class Verb { Press, Release, Axis, Click, Drag, Key, Capture, Camera, Quit, Scroll, Status };
    struct Command {
        int line = 0;
        uint64_t frame = 0;
        Verb verb = Verb::Quit;
        std::string name;     // action, file or camera object
        KeyCode key = KeyCode::None;
        float values[5] = {}; // axis value; click x y; drag x1 y1 x2 y2 seconds; camera priority; scroll x y notches
    };

    // The whole script, or nothing with `error` set to "line N: reason" for the first bad line.
    static std::optional<InputScript> Parse(std::string_view text, const std::vector<std::string_view>& knownActions,
                                            std::string& error);

    const std::vector<Command>& Commands() const { return commands; }

private:
    std::vector<Command> commands;
};

// Plays a script into the touch-input layer, the keyboard and the given sinks. Call Update once
// at the start of every frame with that frame's number.
class InputScriptPlayer {
public:
    enum class PointerPhase { Down, Move, Up };
    static constexpr int PointerId = 0;

    struct Sinks {
        std::function<void(PointerPhase, int pointerId, Vector2 position)> pointer;
        std::function<void(const std::string& file)> capture;
        std::function<void()> quit;
        // A tapped key, besides the keyboard state (for a selected text field).
        std::function<void(KeyCode)> key;
        std::function<void(const std::string& object, int priority)> camera;
        std::function<void(Vector2 position, float notches)> scroll;
        std::function<void()> status;
    };

    InputScriptPlayer(InputScript script, float framesPerSecond, Sinks sinks);

    void Update(uint64_t frame);
    // Whether every command has run and no key tap or drag is under way.
    bool Finished() const;

private:
    struct Drag {
        uint64_t start, end;
        Vector2 from, to;
    };
    void Run(const InputScript::Command& command, uint64_t frame);

    InputScript script;
    float fps;
    Sinks sinks;
    size_t next = 0;
    std::vector<KeyCode> tapped; // released on the next frame
    std::vector<Drag> drags;
};

} // namespace Engine
