#include "engine/input/TouchInput.h"

#include "engine/input/Input.h"
#include "engine/input/InputGate.h"
#include "engine/input/InputService.h"

namespace Engine {

float TouchInput::GetAxis(std::string_view name) {
    if (InputGate::Blocks(name)) return 0.f;
    auto* s = InputService::TryGet();
    return s ? s->TouchAxisValue(name) : 0.f;
}

float TouchInput::GetAxisRaw(std::string_view name) {
    if (InputGate::Blocks(name)) return 0.f;
    auto* s = InputService::TryGet();
    return s ? s->TouchAxisValue(name, true) : 0.f;
}

bool TouchInput::GetButton(std::string_view name) {
    if (InputGate::Blocks(name)) return false;
    auto* s = InputService::TryGet();
    auto* b = s ? s->FindTouchButton(name) : nullptr;
    return b && b->latch.held;
}

bool TouchInput::GetButtonDown(std::string_view name) {
    if (InputGate::Blocks(name)) return false;
    auto* s = InputService::TryGet();
    auto* b = s ? s->FindTouchButton(name) : nullptr;
    return b && b->latch.down;
}

bool TouchInput::GetButtonUp(std::string_view name) {
    if (InputGate::Blocks(name)) return false;
    auto* s = InputService::TryGet();
    auto* b = s ? s->FindTouchButton(name) : nullptr;
    return b && b->latch.up;
}

// Keys asked by code are game keys: a menu over the game holds them back too.
bool TouchInput::GetKey(KeyCode key) { return !InputGate::IsCovered() && Input::GetKey(key); }
bool TouchInput::GetKeyDown(KeyCode key) { return !InputGate::IsCovered() && Input::GetKeyDown(key); }
bool TouchInput::GetKeyUp(KeyCode key) { return !InputGate::IsCovered() && Input::GetKeyUp(key); }

void TouchInput::SetAxis(std::string_view name, float value) {
    auto& s = InputService::Get();
    auto it = s.touchAxes.find(name);
    if (it == s.touchAxes.end()) {
        if (value == 0.f) return;
        it = s.touchAxes.emplace(std::string(name), InputService::TouchAxis{}).first;
    }
    it->second.value = value;
}

void TouchInput::SetButton(std::string_view name, bool held) { InputService::Get().SetTouchButton(name, held); }

void TouchInput::SetKey(KeyCode key, bool held) { Input::SetKey(key, held); }

TouchInput::SourceToken TouchInput::RegisterAxisSource(std::string_view name, std::function<float()> source) {
    return InputService::Get().AddAxisSource(name, std::move(source));
}

void TouchInput::UnregisterAxisSource(SourceToken token) {
    if (auto* s = InputService::TryGet()) s->RemoveAxisSource(token);
}

TouchInput::SourceToken TouchInput::RegisterButtonSource(std::string_view name, std::function<bool()> source) {
    return InputService::Get().AddButtonSource(name, std::move(source));
}

void TouchInput::UnregisterButtonSource(SourceToken token) {
    if (auto* s = InputService::TryGet()) s->RemoveButtonSource(token);
}

} // namespace Engine
