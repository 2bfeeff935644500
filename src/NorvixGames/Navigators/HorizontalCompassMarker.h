/*
 * Holds what a compass icon needs: sprite, colour and destination.
 */
#pragma once
#include "NorvixGames/Navigators/IMarker.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/ui/Sprite.h"

namespace NorvixGames::Navigators {

// A destination shown as an icon on the compass strip.
class HorizontalCompassMarker : public IMarker {
public:
    // Null when no sprite was set or the sprite has been destroyed; Destination behaves the same
    // way.
    Engine::Sprite* IconSprite() const { return iconSprite.Get(); }
    void SetIconSprite(Engine::Sprite* value) { iconSprite = value; }
    Engine::Color IconColor() const { return iconColor; }
    // Like the other setters, it raises no notice: a presenter sees the change only when it reads
    // the record again.
    void SetIconColor(const Engine::Color& value) { iconColor = value; }
    Engine::Transform* Destination() const { return destination.Get(); }
    void SetDestination(Engine::Transform* value) { destination = value; }

private:
    Engine::Ref<Engine::Sprite> iconSprite;
    Engine::Color iconColor = Engine::Color(1.f, 1.f, 1.f, 1.f);
    Engine::Ref<Engine::Transform> destination;
};

} // namespace NorvixGames::Navigators
