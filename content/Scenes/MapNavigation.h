#pragma once
#include <initializer_list>

#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"

namespace NorvixGames::Navigators {
class HorizontalCompass;
class NavigationPath;
}

namespace Content {

// The map scene's navigation aids: the road as its own mesh area, the map cameras, the map icons
// (garage, start point, the car) and the route and compass markers to the garage.
class MapNavigation {
public:
    static constexpr int RoadArea = 3;
    // Map icons sit on a layer that only the map cameras draw.
    static constexpr int MapIconLayer = 31;
    static constexpr Engine::Vector3 GarageEntrance{-60.f, 0.f, -72.f};

    // The navigator assets the map and the HUD share, one per runtime.
    static NorvixGames::Navigators::HorizontalCompass* Compass();
    static NorvixGames::Navigators::NavigationPath* Route();

    // `car` carries the route and the minimap's target; the cameras under `viewers` stop drawing
    // the map icons.
    static void Build(Engine::SceneObject* world, Engine::SceneObject* car,
                      std::initializer_list<Engine::SceneObject*> viewers);
    // The car's part of it, for a car that comes later (a spawned one): the route, the minimap's
    // target and icon, and its cameras kept off the map icons.
    static void AddCar(Engine::SceneObject* car);
};

// The play HUD's navigation: compass strip, minimap and the large-map panel with its legend.
class NavigationHud {
public:
    static constexpr const char* CanvasName = "NavigationHud";
    static constexpr float CompassStripHeight = 44.f;
    // Pixels from the screen's top edge to the compass strip's bottom edge.
    static float CompassStripBottom();
    static void Build();
};

} // namespace Content
