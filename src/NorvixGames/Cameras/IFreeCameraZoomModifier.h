/*
 * Interface through which a module changes distance and field of view in place.
 */
#pragma once

namespace NorvixGames::Cameras {

class IFreeCameraZoomModifier {
public:
    virtual ~IFreeCameraZoomModifier() = default;
    virtual void ModifyZoom(float& distance, float& fov) = 0;
};

} // namespace NorvixGames::Cameras
