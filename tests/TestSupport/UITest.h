#pragma once
#include <string>

#include "TestSupport/RuntimeTest.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UI.h"

namespace TestSupport {

// A screen canvas with an event system; positions are screen pixels.
class UITest : public RuntimeTest {
public:
    Engine::Canvas* canvas = Engine::UI::CreateCanvas("Canvas");
    Engine::EventSystem* events = Engine::UI::CreateEventSystem();

    Engine::SceneObject* Root() const { return canvas->GetSceneObject(); }
    // Puts the rectangle's centre at a screen point (its anchors at the canvas centre).
    static Engine::RectTransform* Place(Engine::RectTransform* rect, Engine::Vector2 centre, Engine::Vector2 size) {
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(centre - Engine::Vector2(Engine::Screen::Width() * 0.5f, Engine::Screen::Height() * 0.5f));
        return rect;
    }
    void Click(Engine::Vector2 at, int pointer = 0) {
        events->PointerDown(pointer, at);
        events->PointerUp(pointer, at);
    }
};

} // namespace TestSupport
