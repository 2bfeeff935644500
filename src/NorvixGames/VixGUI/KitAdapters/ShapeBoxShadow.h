#pragma once
#include <cstddef>

#include "engine/core/Component.h"
#include "engine/ui/BoxShape.h"
#include "engine/ui/SoftShadow.h"

namespace NorvixGames::VixGUI {

// Tells the soft shadow on its object when the box under it changed, by a hash of the box's
// outline properties fed every frame.
class ShapeBoxShadow : public Engine::Behaviour {
public:
    Engine::Ref<Engine::SoftShadow> shadow;
    Engine::Ref<Engine::BoxShape> boxShape;

    static size_t Hash(const Engine::BoxShape& box);
    // Feeds the shadow the box's hash now.
    void CallThisWhenTextPropertiesAreChanged();

    void OnEnable() override;
    void Update() override { CallThisWhenTextPropertiesAreChanged(); }
};

} // namespace NorvixGames::VixGUI
