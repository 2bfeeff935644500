#include "app/PointerRouting.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/EventSystem.h"

namespace Drive {

// No event system (a scene without UI) means the input reaches nothing, as in a scene with none.
void RoutePointer(PointerPhase phase, int pointerId, Engine::Vector2 position) {
    auto* events = Engine::EventSystem::Current();
    if (!events) return;
    switch (phase) {
    case PointerPhase::Down: events->PointerDown(pointerId, position); break;
    case PointerPhase::Move: events->PointerMove(pointerId, position); break;
    case PointerPhase::Up: events->PointerUp(pointerId, position); break;
    }
}

void RouteScroll(Engine::Vector2 position, Engine::Vector2 delta) {
    if (auto* events = Engine::EventSystem::Current()) events->Scroll(position, delta);
}

void RouteText(std::string_view utf8) {
    if (auto* events = Engine::EventSystem::Current()) events->TextInput(utf8);
}

void RouteKey(Engine::KeyCode key) {
    if (auto* events = Engine::EventSystem::Current()) events->KeyDown(key);
}

} // namespace Drive
