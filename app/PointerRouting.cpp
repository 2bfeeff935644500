#include "app/PointerRouting.h"

namespace Drive {

// The UI event system that takes these is not in the engine yet; until it is, pointers reach
// nothing.
void RoutePointer(PointerPhase, int, Engine::Vector2) {}
void RouteScroll(Engine::Vector2, Engine::Vector2) {}
void RouteText(std::string_view) {}

} // namespace Drive
