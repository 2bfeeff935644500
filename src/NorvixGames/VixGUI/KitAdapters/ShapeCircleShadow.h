#pragma once
#include <cstddef>

#include "engine/core/Component.h"
#include "engine/ui/CircleShape.h"
#include "engine/ui/SoftShadow.h"

namespace NorvixGames::VixGUI {

// Tells the soft shadow on its object when the circle under it changed, by a hash of the
// circle's outline properties fed every frame.
class ShapeCircleShadow : public Engine::Behaviour {
public:
    Engine::Ref<Engine::SoftShadow> shadow;
    Engine::Ref<Engine::CircleShape> circleShape;

    static size_t Hash(const Engine::CircleShape& circle);
    void CallThisWhenTextPropertiesAreChanged();

    void OnEnable() override;
    void Update() override { CallThisWhenTextPropertiesAreChanged(); }
};

} // namespace NorvixGames::VixGUI
