#pragma once
#include <initializer_list>

#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace NorvixGames::Navigators {
class HorizontalCompass;
class NavigationPath;
class NavigationPathRenderer;
}

namespace Project {
class PlayerController;
}

namespace Content {

// The map scene's navigation aids: the road as its own, cheaper mesh area, the map cameras, the
// map icons (garage, start point, the car, the player on foot) and the route and compass markers
// to the garage. The minimap and the route follow the player, on foot or in the car.
class MapNavigation {
public:
    static constexpr int RoadArea = 3;
    // A metre of grass costs the route this many metres of road.
    static constexpr float GrassCost = 4.f;
    static constexpr const char* PlayerFocusName = "PlayerFocus";
    // Distance the large map zooms per unit of its zoom axis (a key held a frame, a wheel notch an eighth).
    static constexpr float MapZoomStep = 4.f;
    // Map icons sit on a layer that only the map cameras draw.
    static constexpr int MapIconLayer = 31;
    static constexpr Engine::Vector3 GarageEntrance{-60.f, 0.f, -72.f};

    // The navigator assets the map and the HUD share, one per runtime.
    static NorvixGames::Navigators::HorizontalCompass* Compass();
    static NorvixGames::Navigators::NavigationPath* Route();

    // The cameras under `viewers` stop drawing the map icons.
    static void Build(Engine::SceneObject* world, Project::PlayerController* player,
                      std::initializer_list<Engine::SceneObject*> viewers);
    // The car's part of it, for a car that comes later (a spawned one): its icon, and its cameras
    // kept off the map icons.
    static void AddCar(Engine::SceneObject* car);
    // Where the minimap and the route follow the player.
    static void AddPlayer(Project::PlayerController* player);
    // A mission gate's map icon on its waypoint.
    static void AddGateIcon(Engine::SceneObject* waypoint, Engine::Color color);
    // A switched-off route line for a route marker to copy.
    static NorvixGames::Navigators::NavigationPathRenderer* RouteLine(Engine::SceneObject* parent, Engine::Color color);
};

// The play HUD's navigation: compass strip, minimap and the large-map panel with its legend. A
// click on the minimap or the "LargeMap" input opens the large map over the play screen; its close
// button, the input again or the back key close it. Drag, wheel and keys feed its pan and zoom.
class NavigationHud {
public:
    static constexpr const char* CanvasName = "NavigationHud";
    static constexpr float CompassStripHeight = 44.f;
    // Pixels from the screen's top edge to the compass strip's bottom edge.
    static float CompassStripBottom();
    static constexpr const char* ToggleInput = "LargeMap";
    static constexpr const char* MoveXInput = "Map Move X";
    static constexpr const char* MoveYInput = "Map Move Y";
    static constexpr const char* ZoomInput = "Map Zoom";
    static void Build();
    static bool IsLargeMapOpen();
    static void SetLargeMapOpen(bool open);
};

} // namespace Content
