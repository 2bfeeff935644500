/*
 * Collects input as it arrives and turns it into states that hold still for a frame. SetKey and
 * SetTouchButton note changes between updates; OnInputUpdate then latches the keys, ramps the
 * bound axes, and advances the bound buttons and after them the touch buttons. That order matters
 * because each stage reads the results of the one before. Touch controls can also register source
 * callbacks, which are polled until their token is removed. Bound keys serve as the fallback when
 * a touch control of the same name is idle.
 */
#include "engine/input/InputService.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace Engine {

InputService* InputService::instance = nullptr;

InputService::InputService() { instance = this; }

InputService::~InputService() {
    // If a newer service has already taken the pointer, destroying the older one must not clear
    // it.
    if (instance == this) instance = nullptr;
}

InputService& InputService::Get() {
    if (instance) return *instance;
    return Runtime::Current().GetService<InputService>();
}

// Gives null only when there is neither an instance nor a runtime to ask for one.
InputService* InputService::TryGet() {
    if (instance) return instance;
    if (!Runtime::Exists()) return nullptr;
    return &Runtime::Current().GetService<InputService>();
}

// Compares the new state with the last one to find the edges. A press and release that both fall
// between two updates would leave no trace in that comparison, so pressedSince turns it into a
// tap: down and up are both true for one frame while held stays false.
void InputService::Latch::Advance(bool nowHeld) {
    bool tap = !held && !nowHeld && pressedSince;
    down = (nowHeld && !held) || tap;
    up = (!nowHeld && held) || tap;
    held = nowHeld;
    pressedSince = releasedSince = false;
}

void InputService::OnInputUpdate() {
    keyLatched = keyHeld;
    // The edges gathered since the last update become this frame's edges, and the collectors are
    // emptied so that each is shown for one frame.
    keyDown = keyPressedSince;
    keyUp = keyReleasedSince;
    keyPressedSince.reset();
    keyReleasedSince.reset();

    const float dt = Time::UnscaledDeltaTime();
    for (auto& [name, axis] : boundAxes) {
        const float target = RawKeyValue(axis);
        // On a reversal the ramp restarts from 0: at 0.8 with the target now -1 the product is
        // negative, so the value does not first have to run down through 0.8.
        if (target != 0.f && axis.smoothed * target < 0.f) axis.smoothed = 0.f;
        if (target != 0.f) {
            // At 3 a second and a frame of 0.1 seconds, the value goes 0.3, 0.6, 0.9 and then 1,
            // where the clamp to the target stops it from overshooting.
            const float step = AxisSensitivity * dt;
            axis.smoothed = target > axis.smoothed ? std::min(axis.smoothed + step, target)
                                                   : std::max(axis.smoothed - step, target);
        } else {
            const float step = AxisGravity * dt;
            axis.smoothed = axis.smoothed > 0.f ? std::max(axis.smoothed - step, 0.f) : std::min(axis.smoothed + step, 0.f);
        }
    }

    for (auto& [name, button] : boundButtons) {
        // The button is held while at least one of its keys is, so pressing a second key gives no
        // new down and letting go of one of two gives no up.
        bool held = std::any_of(button.keys.begin(), button.keys.end(), [&](KeyCode k) { return KeyHeld(k); });
        bool pressed = std::any_of(button.keys.begin(), button.keys.end(), [&](KeyCode k) { return KeyDown(k); });
        // A key tapped between updates is no longer held here; passing its press on lets the latch
        // report the tap.
        if (pressed) button.latch.pressedSince = true;
        button.latch.Advance(held);
    }
    for (auto& [name, button] : touchButtons) {
        bool held = button.manualHeld;
        // Polling stops at the first source that reports held. A source must not add or remove
        // sources of its own button, as that would change the list under this loop.
        for (auto& source : button.sources)
            if (!held && source.second && source.second()) held = true;
        if (!held) {
            if (auto* bound = FindBoundButton(name)) {
                held = bound->latch.held;
                // Carries a tap of a bound key over to the touch button, whose own comparison
                // would miss it.
                if (bound->latch.down) button.latch.pressedSince = true;
            }
        }
        button.latch.Advance(held);
    }
}

void InputService::SetKey(KeyCode key, bool held) {
    size_t i = Index(key);
    // Repeats of the same state are dropped, so a keyboard that sends auto-repeat causes one press
    // edge, not many.
    if (i >= KeyCodeCount || key == KeyCode::None || keyHeld[i] == held) return;
    keyHeld[i] = held;
    if (held) keyPressedSince[i] = true;
    else keyReleasedSince[i] = true;
}

const InputService::BoundButton* InputService::FindBoundButton(std::string_view name) const {
    auto it = boundButtons.find(name);
    return it == boundButtons.end() ? nullptr : &it->second;
}

// Opposite keys cancel to 0, and two pairs pushed the same way add up to 2, which the clamp brings
// back to 1.
float InputService::RawKeyValue(const BoundAxis& axis) const {
    float value = 0.f;
    for (auto [negative, positive] : axis.keys)
        value += (KeyHeld(positive) ? 1.f : 0.f) - (KeyHeld(negative) ? 1.f : 0.f);
    return std::clamp(value, -1.f, 1.f);
}

float InputService::BoundAxisValue(std::string_view name) const {
    auto it = boundAxes.find(name);
    return it == boundAxes.end() ? 0.f : RawKeyValue(it->second);
}

float InputService::BoundAxisSmoothed(std::string_view name) const {
    auto it = boundAxes.find(name);
    return it == boundAxes.end() ? 0.f : it->second.smoothed;
}

// Creates the entry on first use. OnInputUpdate advances only buttons that have one, so a name
// must pass through here before its edges are tracked.
InputService::TouchButton& InputService::TouchButtonNamed(std::string_view name) {
    auto it = touchButtons.find(name);
    if (it == touchButtons.end()) it = touchButtons.emplace(std::string(name), TouchButton{}).first;
    return it->second;
}

const InputService::TouchButton* InputService::FindTouchButton(std::string_view name) const {
    auto it = touchButtons.find(name);
    return it == touchButtons.end() ? nullptr : &it->second;
}

float InputService::TouchAxisValue(std::string_view name, bool raw) const {
    // A value that is not finite (a broken control, a bad feed) reads as 0: past this point it
    // would spread through every force and pose it drives.
    const auto finite = [](float v) { return std::isfinite(v) ? v : 0.f; };
    float value = 0.f;
    if (auto it = touchAxes.find(name); it != touchAxes.end()) {
        value = finite(it->second.value);
        // The strongest push wins, whatever its sign: a set value of 0.2 and a source at -0.7 give
        // -0.7. On a tie the earlier one stays. Bound keys count only if the result is exactly 0.
        for (auto& source : it->second.sources) {
            float v = source.second ? finite(source.second()) : 0.f;
            if (std::fabs(v) > std::fabs(value)) value = v;
        }
    }
    if (value != 0.f) return value;
    return raw ? BoundAxisValue(name) : BoundAxisSmoothed(name);
}

void InputService::SetTouchButton(std::string_view name, bool held) {
    auto& button = TouchButtonNamed(name);
    if (button.manualHeld == held) return;
    button.manualHeld = held;
    // Keeps a press that is released again before the next update visible as a tap.
    if (held) button.latch.pressedSince = true;
    else button.latch.releasedSince = true;
}

InputService::SourceToken InputService::AddAxisSource(std::string_view name, std::function<float()> source) {
    // Axis and button sources draw from the same counter, so a token of one kind is never found in
    // the name map of the other.
    SourceToken token = ++nextToken;
    auto it = touchAxes.find(name);
    if (it == touchAxes.end()) it = touchAxes.emplace(std::string(name), TouchAxis{}).first;
    it->second.sources.emplace_back(token, std::move(source));
    axisSourceNames.emplace(token, std::string(name));
    return token;
}

InputService::SourceToken InputService::AddButtonSource(std::string_view name, std::function<bool()> source) {
    SourceToken token = ++nextToken;
    TouchButtonNamed(name).sources.emplace_back(token, std::move(source));
    buttonSourceNames.emplace(token, std::string(name));
    return token;
}

// The name map leads from the token to its axis, so callers need not remember the name. An unknown
// or already removed token does nothing.
void InputService::RemoveAxisSource(SourceToken token) {
    auto name = axisSourceNames.find(token);
    if (name == axisSourceNames.end()) return;
    if (auto it = touchAxes.find(name->second); it != touchAxes.end())
        std::erase_if(it->second.sources, [&](auto& s) { return s.first == token; });
    axisSourceNames.erase(name);
}

// The button entry itself stays, so if this source was what held it, the next update still reports
// the up edge.
void InputService::RemoveButtonSource(SourceToken token) {
    auto name = buttonSourceNames.find(token);
    if (name == buttonSourceNames.end()) return;
    if (auto it = touchButtons.find(name->second); it != touchButtons.end())
        std::erase_if(it->second.sources, [&](auto& s) { return s.first == token; });
    buttonSourceNames.erase(name);
}

} // namespace Engine
