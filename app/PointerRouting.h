#pragma once
#include <string_view>

#include "engine/input/InputScript.h"
#include "engine/math/Vector2.h"

namespace Drive {

using PointerPhase = Engine::InputScriptPlayer::PointerPhase;

// Where the window's and the scripts' pointers, scrolls and typed text reach the UI. Screen
// pixels, origin bottom-left, y up.
void RoutePointer(PointerPhase phase, int pointerId, Engine::Vector2 position);
void RouteScroll(Engine::Vector2 position, Engine::Vector2 delta);
void RouteText(std::string_view utf8);
// A key pressed, for the selected text field (Backspace, Return, arrows).
void RouteKey(Engine::KeyCode key);

} // namespace Drive
