#pragma once
#include <map>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"

namespace Engine {
class RectTransform;
}

namespace NorvixGames::MinimapSystem {

class MinimapMarkTableItem;

// The map legend: one row per distinct icon of the registered map icons, in first-registration
// order, rebuilt on every change of the registry.
class MinimapMarkTable : public Engine::Behaviour {
public:
    Engine::Ref<MinimapMarkTableItem> itemTemplate;
    Engine::Ref<Engine::RectTransform> content;

    void Awake() override;
    void OnDestroy() override;
    void UpdateTable();

    size_t RowCount() const { return markerDict.size(); }

private:
    std::map<const Engine::Sprite*, Engine::Ref<MinimapMarkTableItem>> markerDict;
};

} // namespace NorvixGames::MinimapSystem
