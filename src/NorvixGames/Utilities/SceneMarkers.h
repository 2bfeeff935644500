#pragma once
#include "engine/core/Component.h"

namespace NorvixGames::Utilities {

// Marks the object the editor selects when one of its children is clicked.
class SelectionBaseObject : public Engine::Behaviour {};

} // namespace NorvixGames::Utilities

// Marks the camera a height-fog package draws with.
class HeightFogCameraMarker : public Engine::Behaviour {};

// Marks the camera a weather package draws with.
class WeatherCameraMarker : public Engine::Behaviour {};
