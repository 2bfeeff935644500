#include "engine/input/InputService.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"

namespace Engine {

InputService* InputService::instance = nullptr;

InputService::InputService() { instance = this; }

InputService::~InputService() {
    if (instance == this) instance = nullptr;
}

InputService& InputService::Get() {
    if (instance) return *instance;
    return Runtime::Current().GetService<InputService>();
}

InputService* InputService::TryGet() {
    if (instance) return instance;
    if (!Runtime::Exists()) return nullptr;
    return &Runtime::Current().GetService<InputService>();
}

void InputService::Latch::Advance(bool nowHeld) {
    bool tap = !held && !nowHeld && pressedSince;
    down = (nowHeld && !held) || tap;
    up = (!nowHeld && held) || tap;
    held = nowHeld;
    pressedSince = releasedSince = false;
}

void InputService::OnInputUpdate() {
    keyLatched = keyHeld;
    keyDown = keyPressedSince;
    keyUp = keyReleasedSince;
    keyPressedSince.reset();
    keyReleasedSince.reset();

    for (auto& [name, button] : boundButtons) {
        bool held = std::any_of(button.keys.begin(), button.keys.end(), [&](KeyCode k) { return KeyHeld(k); });
        bool pressed = std::any_of(button.keys.begin(), button.keys.end(), [&](KeyCode k) { return KeyDown(k); });
        if (pressed) button.latch.pressedSince = true;
        button.latch.Advance(held);
    }
    for (auto& [name, button] : touchButtons) {
        bool held = button.manualHeld;
        for (auto& source : button.sources)
            if (!held && source.second && source.second()) held = true;
        if (!held) {
            if (auto* bound = FindBoundButton(name)) {
                held = bound->latch.held;
                if (bound->latch.down) button.latch.pressedSince = true;
            }
        }
        button.latch.Advance(held);
    }
}

void InputService::SetKey(KeyCode key, bool held) {
    size_t i = Index(key);
    if (i >= KeyCodeCount || key == KeyCode::None || keyHeld[i] == held) return;
    keyHeld[i] = held;
    if (held) keyPressedSince[i] = true;
    else keyReleasedSince[i] = true;
}

const InputService::BoundButton* InputService::FindBoundButton(std::string_view name) const {
    auto it = boundButtons.find(name);
    return it == boundButtons.end() ? nullptr : &it->second;
}

float InputService::BoundAxisValue(std::string_view name) const {
    auto it = boundAxes.find(name);
    if (it == boundAxes.end()) return 0.f;
    float value = 0.f;
    for (auto [negative, positive] : it->second.keys)
        value += (KeyHeld(positive) ? 1.f : 0.f) - (KeyHeld(negative) ? 1.f : 0.f);
    return std::clamp(value, -1.f, 1.f);
}

InputService::TouchButton& InputService::TouchButtonNamed(std::string_view name) {
    auto it = touchButtons.find(name);
    if (it == touchButtons.end()) it = touchButtons.emplace(std::string(name), TouchButton{}).first;
    return it->second;
}

const InputService::TouchButton* InputService::FindTouchButton(std::string_view name) const {
    auto it = touchButtons.find(name);
    return it == touchButtons.end() ? nullptr : &it->second;
}

float InputService::TouchAxisValue(std::string_view name) const {
    // A value that is not finite (a broken control, a bad feed) reads as 0: past this point it
    // would spread through every force and pose it drives.
    const auto finite = [](float v) { return std::isfinite(v) ? v : 0.f; };
    float value = 0.f;
    if (auto it = touchAxes.find(name); it != touchAxes.end()) {
        value = finite(it->second.value);
        for (auto& source : it->second.sources) {
            float v = source.second ? finite(source.second()) : 0.f;
            if (std::fabs(v) > std::fabs(value)) value = v;
        }
    }
    return value != 0.f ? value : BoundAxisValue(name);
}

void InputService::SetTouchButton(std::string_view name, bool held) {
    auto& button = TouchButtonNamed(name);
    if (button.manualHeld == held) return;
    button.manualHeld = held;
    if (held) button.latch.pressedSince = true;
    else button.latch.releasedSince = true;
}

InputService::SourceToken InputService::AddAxisSource(std::string_view name, std::function<float()> source) {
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

void InputService::RemoveAxisSource(SourceToken token) {
    auto name = axisSourceNames.find(token);
    if (name == axisSourceNames.end()) return;
    if (auto it = touchAxes.find(name->second); it != touchAxes.end())
        std::erase_if(it->second.sources, [&](auto& s) { return s.first == token; });
    axisSourceNames.erase(name);
}

void InputService::RemoveButtonSource(SourceToken token) {
    auto name = buttonSourceNames.find(token);
    if (name == buttonSourceNames.end()) return;
    if (auto it = touchButtons.find(name->second); it != touchButtons.end())
        std::erase_if(it->second.sources, [&](auto& s) { return s.first == token; });
    buttonSourceNames.erase(name);
}

} // namespace Engine
