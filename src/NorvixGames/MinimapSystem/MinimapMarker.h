#pragma once
#include "engine/core/Component.h"
#include "engine/localization/LocalizedString.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Sprite.h"

namespace NorvixGames::MinimapSystem {

// A world-space map icon above the object it marks (its parent): listed in the minimap registry
// while enabled, scaled with the large map's zoom and turned with its parent or the map camera.
class MinimapMarker : public Engine::Behaviour {
public:
    enum class RotationMode { FollowParentY = 0, FollowCameraY = 1 };

    // Legend entry; the object's own renderer shows the icon on the map.
    Engine::Ref<Engine::Sprite> Icon;
    Engine::Color IconColor = Engine::Color::White();
    Engine::LocalizedString Name;

    float height = 0.1f;
    float xPositionOffset = 0.f, zPositionOffset = 0.f;
    RotationMode rotationMode = RotationMode::FollowParentY;
    Engine::Vector3 rotationOffset;
    // Scale factors fully zoomed in and fully zoomed out.
    float minSize = 1.f, maxSize = 1.f;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Engine::Vector3 initialScale = Engine::Vector3::One();
    bool scaleRead = false;
};

} // namespace NorvixGames::MinimapSystem
