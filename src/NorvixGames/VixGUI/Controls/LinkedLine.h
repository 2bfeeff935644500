#pragma once
#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace NorvixGames::VixGUI {

// A UI rectangle stretched as a line from one UI point to another, every frame.
class LinkedLine : public Engine::Behaviour {
public:
    float thickness = 5.f;
    Engine::Ref<Engine::RectTransform> startPoint;
    Engine::Ref<Engine::RectTransform> endPoint;

    void Awake() override;
    void Update() override;

private:
    Engine::Ref<Engine::RectTransform> uiRect;
    Engine::Ref<Engine::RectTransform> canvasTransform;
};

} // namespace NorvixGames::VixGUI
