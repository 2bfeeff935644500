/*
 * Static front to the InputService, which holds the keys, the bindings and the latched states.
 * Reads go through TryGet and give released or 0 when there is no service, while SetKey and the
 * binding calls go through Get. Button reads look the binding up by name and return one flag of
 * its latch, which moves when the service updates, not when a key is fed.
 */
#include "engine/input/Input.h"

#include "engine/input/InputService.h"

namespace Engine {

bool Input::GetKey(KeyCode key) {
    auto* s = InputService::TryGet();
    return s && s->KeyHeld(key);
}

bool Input::GetKeyDown(KeyCode key) {
    auto* s = InputService::TryGet();
    return s && s->KeyDown(key);
}

bool Input::GetKeyUp(KeyCode key) {
    auto* s = InputService::TryGet();
    return s && s->KeyUp(key);
}

bool Input::GetButton(std::string_view name) {
    auto* s = InputService::TryGet();
    auto* b = s ? s->FindBoundButton(name) : nullptr;
    return b && b->latch.held;
}

bool Input::GetButtonDown(std::string_view name) {
    auto* s = InputService::TryGet();
    auto* b = s ? s->FindBoundButton(name) : nullptr;
    return b && b->latch.down;
}

bool Input::GetButtonUp(std::string_view name) {
    auto* s = InputService::TryGet();
    auto* b = s ? s->FindBoundButton(name) : nullptr;
    return b && b->latch.up;
}

float Input::GetAxis(std::string_view name) {
    auto* s = InputService::TryGet();
    return s ? s->BoundAxisSmoothed(name) : 0.f;
}

float Input::GetAxisRaw(std::string_view name) {
    auto* s = InputService::TryGet();
    return s ? s->BoundAxisValue(name) : 0.f;
}

void Input::SetKey(KeyCode key, bool held) { InputService::Get().SetKey(key, held); }

void Input::BindButton(std::string_view name, KeyCode key) {
    auto& s = InputService::Get();
    auto it = s.boundButtons.find(name);
    // A name that is already bound keeps its keys and gains one more, so either of two bound keys
    // can hold the button.
    if (it == s.boundButtons.end()) it = s.boundButtons.emplace(std::string(name), InputService::BoundButton{}).first;
    it->second.keys.push_back(key);
    // The touch layer's button of that name follows the keys too, so it must be latched.
    s.TouchButtonNamed(name);
}

void Input::BindAxis(std::string_view name, KeyCode negative, KeyCode positive) {
    auto& s = InputService::Get();
    auto it = s.boundAxes.find(name);
    if (it == s.boundAxes.end()) it = s.boundAxes.emplace(std::string(name), InputService::BoundAxis{}).first;
    it->second.keys.emplace_back(negative, positive);
}

void Input::ClearBindings() {
    auto& s = InputService::Get();
    // Latches and ramped values go with the entries, so a key held across a rebind counts as a new
    // press of the bound button on the next update.
    s.boundButtons.clear();
    s.boundAxes.clear();
}

} // namespace Engine
