#pragma once
#include "engine/core/Component.h"

namespace Engine {
class Image;
class LocalizeStringEvent;
}

namespace NorvixGames::MinimapSystem {

class MinimapMarker;

// One legend row: the icon in its colour and the icon's localized name.
class MinimapMarkTableItem : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> iconImage;
    Engine::Ref<Engine::LocalizeStringEvent> nameString;

    void Initialize(MinimapMarker* marker);
};

} // namespace NorvixGames::MinimapSystem
