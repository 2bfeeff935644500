/*
 * Sets up how the player finds the way: a compass marker and a drawn route to the garage, map
 * icons, and the minimap and large map cameras. Build prepares the navigation costs and the
 * garage's markers, adds the player's focus object and then the map cameras. The garage marker and
 * the focus object's presenter meet through the one shared Route asset, so both must use it for a
 * line to appear. Icons sit on a layer of their own, which is masked out of the ordinary view
 * cameras. Objects whose components need settings are built inactive and switched on once those
 * are in place.
 */
#include "content/Scenes/MapNavigation.h"

#include <string>

#include "NorvixGames/MinimapSystem/LargeMapCamera.h"
#include "NorvixGames/MinimapSystem/MapRenderCamera.h"
#include "NorvixGames/MinimapSystem/MinimapCamera.h"
#include "NorvixGames/MinimapSystem/MinimapCameraTarget.h"
#include "NorvixGames/MinimapSystem/MinimapMarker.h"
#include "NorvixGames/Navigators/HorizontalCompass.h"
#include "NorvixGames/Navigators/HorizontalCompassMarkerObject.h"
#include "NorvixGames/Navigators/NavigationPath.h"
#include "NorvixGames/Navigators/NavigationPathBehaviour.h"
#include "NorvixGames/Navigators/NavigationPathMarkerObject.h"
#include "NorvixGames/Navigators/NavigationPathRenderer.h"
#include "Project/Scripts/Player/PlayerController.h"
#include "content/Scenes/SceneKit.h"
#include "content/UI/UITheme.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshArea.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/ProceduralSprites.h"

namespace Content {

namespace {

using namespace Engine;
using namespace NorvixGames::MinimapSystem;
using namespace NorvixGames::Navigators;

const Color GarageColor{1.f, 0.55f, 0.1f, 1.f};
const Color StartColor{0.2f, 0.8f, 0.3f, 1.f};
const Color CarColor{0.2f, 0.5f, 1.f, 1.f};
const Color RouteColor{0.1f, 0.85f, 1.f, 1.f};
const Color PlayerColor{1.f, 1.f, 1.f, 1.f};

// One asset of the kind per runtime: the handle empties when the runtime that made it ends.
template <class T> T* Shared(Ref<T>& slot, const char* name) {
    // The slot is a static in the calling function, so it outlives the runtime while the asset
    // does not. Testing it on each call makes a new asset in the next runtime instead of returning
    // a dead pointer.
    if (!slot) {
        slot = Runtime::Current().CreateAsset<T>();
        slot->SetName(name);
    }
    return slot.Get();
}

// Writes the route's shape once it is drawn, so a run shows that the mesh and the route work.
class RouteReport : public Behaviour {
public:
    Ref<NavigationPathBehaviour> presenter;

    // Tries again each frame, since the route may not be drawn yet when the object wakes, and goes
    // quiet after the first line it can report.
    void LateUpdate() override {
        if (done || !presenter) return;
        for (const auto& marker : presenter->PresentedMarkers()) {
            auto* line = presenter->LineOf(marker);
            // A line with fewer than two points has no length, so the marker is passed over and
            // looked at again next frame.
            if (!line || line->Points().size() < 2) continue;
            float length = 0.f;
            const auto& points = line->Points();
            for (size_t i = 1; i < points.size(); ++i) length += Vector3::Distance(points[i - 1], points[i]);
            // The corner count includes both ends of the route. Adding 0.5 before the cast rounds
            // to the nearest metre: 41.6 becomes 42.1 and prints as 42.
            Log::Info("Route to the garage: " + std::to_string(points.size()) + " corners, " +
                      std::to_string(static_cast<int>(length + 0.5f)) + " m");
            done = true;
            return;
        }
    }

private:
    bool done = false;
};

// The legend keeps one row per icon sprite: each kind of map icon has its own.
enum class IconKind { Garage, Start, Car, Player, Gate };
// Sprites are made on first use and made again if the Ref has emptied. The array is indexed by the
// kind, so a new kind needs a larger array as well as its own case; without the case the result
// would be null. Start and Player are both circles but stay separate sprites, which keeps their
// legend rows apart.
Sprite* IconSprite(IconKind kind) {
    static Ref<Sprite> sprites[5];
    auto& slot = sprites[static_cast<int>(kind)];
    if (!slot) {
        switch (kind) {
        case IconKind::Garage: slot = ProceduralSprites::RoundedRectangle(48, 48, 6); break;
        case IconKind::Car: slot = ProceduralSprites::RoundedRectangle(48, 32, 10); break;
        case IconKind::Gate: slot = ProceduralSprites::RoundedRectangle(48, 20, 4); break;
        case IconKind::Start: slot = ProceduralSprites::Circle(48); break;
        case IconKind::Player: slot = ProceduralSprites::Circle(32); break;
        }
    }
    return slot.Get();
}

// A flat coloured tile on the map layer, with its legend entry. Built switched off: the marker
// joins the legend as it is enabled, with its icon and name already set.
MinimapMarker* MapIcon(const char* name, SceneObject* parent, Color color, float size, const char* entry,
                       Sprite* icon, float height) {
    // The empty position puts the tile at its parent's origin, so it moves with the car, gate or
    // place it marks. It is not solid and cannot block anything.
    auto* tile = SceneKit::Box(name, parent, {}, {size, 0.2f, size}, color, false);
    tile->SetActive(false);
    tile->SetLayer(MapNavigation::MapIconLayer);
    auto* marker = tile->AddComponent<MinimapMarker>();
    marker->Icon = icon;
    marker->IconColor = color;
    marker->Name.SetReference("Map", entry);
    // Callers pass 40 for the garage and the start, 42 for gates, 45 for the car and 46 for the
    // player.
    marker->height = height;
    tile->SetActive(true);
    return marker;
}

// Stands where the player is, on foot or in the car (the walking body rides in the seat): the
// minimap follows it and the route starts from it. Its icon marks the player on foot only.
class PlayerFocus : public Behaviour {
public:
    Ref<Project::PlayerController> player;
    // A child of the focus object, switched separately so that the focus itself stays active in
    // the car and the minimap and route go on working.
    Ref<SceneObject> onFootIcon;

    void Update() override {
        auto* controller = player.Get();
        auto* body = controller ? controller->Character() : nullptr;
        // Without a player or a walking body the focus keeps its last pose.
        if (!body) return;
        Transform* from = body->GetTransform();
        // Only the heading is taken over. A body pitched by 10 degrees and facing 90 gives (0, 90,
        // 0), so the icon tile under the focus stays level on a slope.
        GetTransform()->SetPositionAndRotation(from->Position(), Quaternion::Euler(0.f, from->EulerAngles().y, 0.f));
        const bool onFoot = controller->VehicleDriveController.Vehicle() == nullptr;
        // Switched only when the state changes, not on every frame.
        if (auto* icon = onFootIcon.Get(); icon && icon->ActiveSelf() != onFoot) icon->SetActive(onFoot);
    }
};

Camera* MapCamera(const char* name, Vector3 position, float size) {
    auto* object = SceneObject::Create(name);
    object->GetTransform()->SetPosition(position);
    // Pitched by 90 degrees to look straight down. The far plane of 1000 lets it reach the ground
    // from the 300 and 400 at which the two cameras are placed.
    object->GetTransform()->SetEulerAngles({90.f, 0.f, 0.f});
    auto* camera = object->AddComponent<Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(size);
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor({0.12f, 0.16f, 0.14f, 1.f});
    camera->SetFarClipPlane(1000.f);
    return camera;
}

void MapCameras() {
    auto* minimap = MapCamera("MinimapCamera", {0.f, 300.f, 0.f}, 70.f);
    // The offsets repeat the camera's starting height and downward pitch, so following the target
    // keeps the same view from above.
    auto* follow = minimap->GetSceneObject()->AddComponent<MinimapCamera>();
    follow->followOffset = {0.f, 300.f, 0.f};
    follow->rotationOffset = {90.f, 0.f, 0.f};
    minimap->GetSceneObject()->AddComponent<MapRenderCamera>();

    auto* large = MapCamera("LargeMapCamera", {0.f, 400.f, 0.f}, 300.f);
    auto* map = large->GetSceneObject()->AddComponent<LargeMapCamera>();
    // Matches the orthographic size given just above. The numbers run backwards from the names:
    // minZoom, 320, is the larger and maxZoom, 80, the smaller, and the start of 300 lies between
    // them.
    map->zoom = 300.f;
    map->minZoom = 320.f;
    map->maxZoom = 80.f;
    // The closer view is held within 60 of the centre on each side and the wider one within 260.
    map->zoomInLeftLimit = map->zoomInBottomLimit = -60.f;
    map->zoomInRightLimit = map->zoomInTopLimit = 60.f;
    map->zoomOutLeftLimit = map->zoomOutBottomLimit = -260.f;
    map->zoomOutRightLimit = map->zoomOutTopLimit = 260.f;
    map->zoomInputMultiplier = MapNavigation::MapZoomStep;
    // Eased over about a fifth of a second.
    map->moveDamping = map->zoomDamping = 5.f;
    large->GetSceneObject()->AddComponent<MapRenderCamera>();
}

NavigationPathRenderer* RouteLineTemplate(SceneObject* parent, Color color = RouteColor) {
    auto* object = SceneObject::Create("RouteLine", parent);
    // Left inactive on return, unlike the icons and the focus, which are switched on again once
    // they are set up.
    object->SetActive(false);
    auto* line = object->AddComponent<LineRenderer>();
    line->SetWidth(1.2f);
    line->SetColor(color);
    auto* renderer = object->AddComponent<NavigationPathRenderer>();
    renderer->lineRenderer = line;
    return renderer;
}

} // namespace

HorizontalCompass* MapNavigation::Compass() {
    static Ref<HorizontalCompass> compass;
    return Shared(compass, "Horizontal Compass");
}

// Markers register their destination on this asset and the player's presenter draws from it, so
// neither side needs a pointer to the other.
NavigationPath* MapNavigation::Route() {
    static Ref<NavigationPath> route;
    return Shared(route, "Navigation Path");
}

void MapNavigation::AddCar(SceneObject* car) {
    if (!car) return;
    MapIcon("CarIcon", car, CarColor, 6.f, "Car", IconSprite(IconKind::Car), 45.f);
    // Passing true takes in cameras that are switched off at the moment, such as views not in use
    // yet. Clearing one bit leaves the other layers alone: for layer 3, a mask of 0xFF becomes
    // 0xF7. Cameras added to the car after this call are not covered.
    for (auto* camera : car->GetComponentsInChildren<Camera>(true))
        camera->SetCullingMask(camera->CullingMask() & ~(1 << MapIconLayer));
}

void MapNavigation::AddPlayer(Project::PlayerController* player) {
    auto* focus = SceneObject::Create(PlayerFocusName);
    // Kept off until the player, the icon and the navigator are assigned, so no component wakes
    // half set up.
    focus->SetActive(false);
    auto* follow = focus->AddComponent<PlayerFocus>();
    follow->player = player;
    follow->onFootIcon =
        MapIcon("PlayerIcon", focus, PlayerColor, 5.f, "Player", IconSprite(IconKind::Player), 46.f)->GetSceneObject();
    focus->AddComponent<MinimapCameraTarget>();
    auto* presenter = focus->AddComponent<NavigationPathBehaviour>();
    // The same asset the garage's marker uses; with another one the presenter would not see that
    // marker.
    presenter->navigator = Route();
    focus->AddComponent<RouteReport>()->presenter = presenter;
    focus->SetActive(true);
}

void MapNavigation::Build(SceneObject* world, Project::PlayerController* player,
                          std::initializer_list<SceneObject*> viewers) {
    // A world without a child named Road is accepted and simply gets no road area.
    if (auto* road = world->FindChild("Road")) road->AddComponent<NavMeshArea>()->SetArea(RoadArea);
    // The route keeps to the road where it can; the grass is there for what the road cannot reach.
    NavMesh::SetAreaCost(RoadArea, 1.f);
    // Cost multiplies distance: if it were 3, crossing 10 m of grass would weigh as much as 30 m
    // of road, so a short cut is taken only when the road is longer than that.
    NavMesh::SetAreaCost(NavMesh::WalkableArea, GrassCost);
    auto* navigation = SceneObject::Create("Navigation", world);
    Sprite* dot = UITheme::CircleSprite();

    auto* garage = SceneObject::Create("GarageEntrance", navigation);
    // Off until both markers have their asset and destination, as they would otherwise wake
    // without them.
    garage->SetActive(false);
    garage->GetTransform()->SetPosition(GarageEntrance);
    auto* compassMarker = garage->AddComponent<HorizontalCompassMarkerObject>();
    compassMarker->compass = Compass();
    compassMarker->marker->SetIconSprite(dot);
    compassMarker->marker->SetIconColor(GarageColor);
    compassMarker->marker->SetDestination(garage->GetTransform());
    auto* routeMarker = garage->AddComponent<NavigationPathMarkerObject>();
    routeMarker->navigationPath = Route();
    routeMarker->marker->SetDestination(garage->GetTransform());
    // Grass is open to the route as well as road; the costs above, not the mask, make it prefer
    // the road.
    routeMarker->marker->SetAreaMask(NavMesh::AllAreas);
    routeMarker->marker->SetPathRenderer(RouteLineTemplate(navigation));
    garage->SetActive(true);
    MapIcon("GarageIcon", garage, GarageColor, 14.f, "Garage", IconSprite(IconKind::Garage), 40.f);

    if (auto* start = world->FindChild("PlayerStart"))
        MapIcon("StartIcon", start, StartColor, 10.f, "StartPoint", IconSprite(IconKind::Start), 40.f);

    // Without a player there is no focus object, and so no player icon, minimap target or
    // presenter for the route.
    if (player) AddPlayer(player);

    // The loop below clears the icon layer on the viewers' cameras only, so these two are
    // untouched by it. Null viewers are skipped, and switched-off cameras are included.
    MapCameras();
    // The view cameras leave the map icons to the map cameras.
    for (auto* viewer : viewers)
        if (viewer)
            for (auto* camera : viewer->GetComponentsInChildren<Camera>(true))
                camera->SetCullingMask(camera->CullingMask() & ~(1 << MapIconLayer));
}

// Gates share one sprite whatever their colour, so they take a single legend row between them.
void MapNavigation::AddGateIcon(SceneObject* waypoint, Color color) {
    MapIcon("GateIcon", waypoint, color, 8.f, "Gate", IconSprite(IconKind::Gate), 42.f);
}

// Gives other routes the same line as the garage's, in a colour of their own and equally inactive
// on return.
NavigationPathRenderer* MapNavigation::RouteLine(SceneObject* parent, Color color) {
    return RouteLineTemplate(parent, color);
}

} // namespace Content
