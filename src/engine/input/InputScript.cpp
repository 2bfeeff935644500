/*
 * Parses a text play session into commands and plays them back by frame number. Parse splits each
 * line into words, ParseLine checks them against the verb table and fills a Command, and the first
 * bad line rejects the whole script. The player then walks the commands with one index that never
 * goes back, which works because Parse refuses falling frame numbers. Presses and axes go to
 * TouchInput, key taps to Input, and the rest to the sinks. Taps and drags outlive their command
 * and are carried on by later Update calls.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/input/Input.h"
#include "engine/input/KeyNames.h"
#include "engine/input/TouchInput.h"

namespace Engine {

namespace {

// One row of the script language. The argument count excludes "at", the frame and the verb itself,
// and the usage text is quoted when that count is wrong.
struct VerbSpec {
    std::string_view word;
    InputScript::Verb verb;
    size_t arguments;
    std::string_view usage;
};

constexpr VerbSpec Verbs[] = {
    {"press", InputScript::Verb::Press, 1, "press ACTION"},
    {"release", InputScript::Verb::Release, 1, "release ACTION"},
    {"axis", InputScript::Verb::Axis, 2, "axis ACTION VALUE"},
    {"click", InputScript::Verb::Click, 2, "click X Y"},
    {"drag", InputScript::Verb::Drag, 5, "drag X1 Y1 X2 Y2 SECONDS"},
    {"key", InputScript::Verb::Key, 1, "key KEY"},
    {"capture", InputScript::Verb::Capture, 1, "capture FILE"},
    {"camera", InputScript::Verb::Camera, 2, "camera NAME PRIORITY"},
    {"quit", InputScript::Verb::Quit, 0, "quit"},
    {"scroll", InputScript::Verb::Scroll, 3, "scroll X Y NOTCHES"},
    {"status", InputScript::Verb::Status, 0, "status"},
};

// The number must take up the whole word, so "12px" fails, and so do infinities and NaN, which
// from_chars itself would accept.
bool ParseFloat(const std::string& text, float& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && end == text.data() + text.size() && std::isfinite(out);
}

// Being unsigned, this refuses "-1" outright instead of wrapping it to a huge frame.
bool ParseFrame(const std::string& text, uint64_t& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && end == text.data() + text.size();
}

std::string Join(const std::vector<std::string_view>& names) {
    std::string out;
    for (auto name : names) out += (out.empty() ? "" : ", ") + std::string(name);
    return out;
}

// The reason a line is bad, or empty when `command` was filled.
std::string ParseLine(const std::vector<std::string>& words, const std::vector<std::string_view>& knownActions,
                      InputScript::Command& command) {
    // Reading the first word relies on the caller having skipped blank lines. The size check also
    // keeps the subtraction of 3 further down from wrapping below zero.
    if (words[0] != "at" || words.size() < 3) return "expected 'at FRAME VERB ...'";
    if (!ParseFrame(words[1], command.frame)) return "bad frame number '" + words[1] + "'";
    const VerbSpec* spec = nullptr;
    for (auto& candidate : Verbs)
        if (candidate.word == words[2]) spec = &candidate;
    if (!spec) {
        std::string list;
        for (auto& candidate : Verbs) list += (list.empty() ? "" : ", ") + std::string(candidate.word);
        return "unknown verb '" + words[2] + "' (known: " + list + ")";
    }
    // An exact match is required, so the cases below can index their words freely: drag takes 5
    // arguments, which makes 8 words, the last of them words[7].
    if (words.size() - 3 != spec->arguments) return "expected '" + std::string(spec->usage) + "'";
    command.verb = spec->verb;
    switch (spec->verb) {
    case InputScript::Verb::Press:
    case InputScript::Verb::Release:
    case InputScript::Verb::Axis:
        command.name = words[3];
        if (std::find(knownActions.begin(), knownActions.end(), command.name) == knownActions.end())
            return "unknown action '" + command.name + "' (known: " + Join(knownActions) + ")";
        if (spec->verb == InputScript::Verb::Axis && !ParseFloat(words[4], command.values[0]))
            return "bad axis value '" + words[4] + "'";
        break;
    case InputScript::Verb::Click:
    case InputScript::Verb::Drag:
    case InputScript::Verb::Scroll:
        // Arguments land in values in the order written. Drag is the longest with 5 and fills the
        // array exactly, so a verb with more numbers needs a larger array in Command.
        for (size_t i = 0; i < spec->arguments; ++i)
            if (!ParseFloat(words[3 + i], command.values[i])) return "bad number '" + words[3 + i] + "'";
        if (spec->verb == InputScript::Verb::Drag && command.values[4] < 0.f) return "negative drag time";
        break;
    case InputScript::Verb::Key:
        if (auto key = KeyNames::Parse(words[3])) command.key = *key;
        else return "unknown key '" + words[3] + "'";
        break;
    case InputScript::Verb::Capture:
        command.name = words[3];
        break;
    case InputScript::Verb::Camera:
        command.name = words[3];
        // The priority is kept as a float but handed on as an int. Demanding a whole number of at
        // most a million either way makes that later cast exact; 40 passes and 40.5 is refused.
        if (!ParseFloat(words[4], command.values[0]) || command.values[0] != std::trunc(command.values[0]) ||
            std::abs(command.values[0]) > 1e6f)
            return "bad priority '" + words[4] + "'";
        break;
    case InputScript::Verb::Quit:
    case InputScript::Verb::Status:
        break;
    }
    return {};
}

} // namespace

std::optional<InputScript> InputScript::Parse(std::string_view text, const std::vector<std::string_view>& knownActions,
                                              std::string& error) {
    InputScript script;
    std::istringstream lines{std::string(text)};
    std::string line;
    // Blank and comment lines are counted too, so the number in an error matches the line in the
    // text.
    for (int number = 1; std::getline(lines, line); ++number) {
        // Cut before the split into words, so a '#' ends the line wherever it stands, even inside
        // a capture file name.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream split(line);
        std::vector<std::string> words;
        for (std::string word; split >> word;) words.push_back(word);
        if (words.empty()) continue;
        Command command;
        command.line = number;
        std::string reason = ParseLine(words, knownActions, command);
        // Equal frames are fine, and such commands run in the order written within one Update. The
        // check comes after ParseLine because the frame is not known before.
        if (reason.empty() && !script.commands.empty() && command.frame < script.commands.back().frame)
            reason = "frame " + std::to_string(command.frame) + " comes before frame " +
                     std::to_string(script.commands.back().frame) + " of an earlier line";
        if (!reason.empty()) {
            error = "line " + std::to_string(number) + ": " + reason;
            return std::nullopt;
        }
        script.commands.push_back(std::move(command));
    }
    return script;
}

InputScriptPlayer::InputScriptPlayer(InputScript script, float framesPerSecond, Sinks sinks)
    : script(std::move(script)), fps(framesPerSecond), sinks(std::move(sinks)) {}

bool InputScriptPlayer::Finished() const {
    return next >= script.Commands().size() && tapped.empty() && drags.empty();
}

// Finishes earlier work before starting new commands. Thus a key tapped in two consecutive frames
// is released and then pressed again, and a drag begun in this call gets its first move in the
// next one.
void InputScriptPlayer::Update(uint64_t frame) {
    for (KeyCode key : tapped) Input::SetKey(key, false);
    tapped.clear();
    for (auto it = drags.begin(); it != drags.end();) {
        // A drag from x 100 to 300 over frames 420 to 450 is at t 0.5, x 200, in frame 435. The
        // cap at 1 below makes a late call end exactly on the target.
        float t = it->end == it->start ? 1.f : float(frame - it->start) / float(it->end - it->start);
        Vector2 at = it->from + (it->to - it->from) * std::min(t, 1.f);
        if (sinks.pointer) sinks.pointer(frame >= it->end ? PointerPhase::Up : PointerPhase::Move, PointerId, at);
        it = frame >= it->end ? drags.erase(it) : it + 1;
    }
    // Commands whose frame has already passed still run, in order, so skipped frame numbers lose
    // nothing.
    auto& commands = script.Commands();
    while (next < commands.size() && commands[next].frame <= frame) Run(commands[next++], frame);
}

// Each sink is optional: an empty one is passed over and the command still counts as run.
void InputScriptPlayer::Run(const InputScript::Command& command, uint64_t frame) {
    const float* v = command.values;
    switch (command.verb) {
    case InputScript::Verb::Press: TouchInput::PressButton(command.name); break;
    case InputScript::Verb::Release: TouchInput::ReleaseButton(command.name); break;
    case InputScript::Verb::Axis: TouchInput::SetAxis(command.name, v[0]); break;
    case InputScript::Verb::Click:
        if (sinks.pointer) {
            // Both phases go out within the same call, so a click leaves nothing for later frames
            // to finish.
            sinks.pointer(PointerPhase::Down, PointerId, {v[0], v[1]});
            sinks.pointer(PointerPhase::Up, PointerId, {v[0], v[1]});
        }
        break;
    case InputScript::Verb::Drag: {
        // At 60 frames a second, 0.5 seconds gives 30 frames. A time that rounds to 0 is raised to
        // 1 below, so the Up comes in a later Update than the Down.
        auto frames = static_cast<uint64_t>(std::lround(std::max(v[4], 0.f) * fps));
        if (sinks.pointer) sinks.pointer(PointerPhase::Down, PointerId, {v[0], v[1]});
        drags.push_back({frame, frame + std::max<uint64_t>(frames, 1), {v[0], v[1]}, {v[2], v[3]}});
        break;
    }
    case InputScript::Verb::Key:
        Input::SetKey(command.key, true);
        // Remembered so that the next Update lets the key go; without this it would stay held.
        tapped.push_back(command.key);
        if (sinks.key) sinks.key(command.key);
        break;
    case InputScript::Verb::Camera:
        if (sinks.camera) sinks.camera(command.name, static_cast<int>(command.values[0]));
        break;
    case InputScript::Verb::Capture:
        if (sinks.capture) sinks.capture(command.name);
        break;
    case InputScript::Verb::Quit:
        if (sinks.quit) sinks.quit();
        break;
    case InputScript::Verb::Scroll:
        if (sinks.scroll) sinks.scroll({v[0], v[1]}, v[2]);
        break;
    case InputScript::Verb::Status:
        if (sinks.status) sinks.status();
        break;
    }
}

} // namespace Engine
