#include <cmath>

#include "NorvixGames/PhotoMode/PhotoMode.h"
#include "Project/Scripts/Managers/GameManager.h"
#include "Project/Scripts/Managers/TrafficManager.h"
#include "Project/Scripts/Player/PlayerCharacterStartPoint.h"
#include "Project/Scripts/Player/PlayerController.h"
#include "Project/Scripts/Player/PlayerVehicleInput.h"
#include "Project/Scripts/Vehicles/PlayerVehicleController.h"
#include "NorvixGames/QuickDatabase/QuickDB.h"
#include "Project/Scripts/Scriptables/VehicleGarageData.h"
#include "Project/Scripts/Vehicles/PlayerVehicleSpawner.h"
#include "Project/Scripts/Vehicles/PlayerVehicleStartPoint.h"
#include "content/Map/MapRoad.h"
#include "content/Audio/GameSounds.h"
#include "content/Missions/RoadMission.h"
#include "content/Scenes/MapCameras.h"
#include "content/Scenes/MapNavigation.h"
#include "content/Scenes/MapScene.h"
#include "content/Scenes/MapSky.h"
#include "content/Scenes/PhotoModeObjects.h"
#include "content/Scenes/SceneKit.h"
#include "content/UI/MissionHud.h"
#include "content/Vehicles/TrafficCarTemplate.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/packages/FirstPersonController.h"
#include "engine/packages/RoadTraffic.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Light.h"

namespace Content {

namespace {

using namespace Engine;

const Color Grass{0.30f, 0.52f, 0.25f, 1.f};
const Color Asphalt{0.22f, 0.22f, 0.24f, 1.f};
const Color KerbRed{0.80f, 0.10f, 0.10f, 1.f};
const Color KerbWhite{0.92f, 0.92f, 0.92f, 1.f};
const Color Concrete{0.62f, 0.60f, 0.56f, 1.f};

struct Block {
    const char* name;
    Vector3 position; // centre of the base
    Vector3 size;
    Color color;
};

// Buildings and props, inside the loop and around it.
const Block Buildings[] = {
    {"Garage", {-60.f, 0.f, -60.f}, {20.f, 8.f, 14.f}, {0.70f, 0.66f, 0.58f, 1.f}},
    {"Office", {20.f, 0.f, -45.f}, {16.f, 24.f, 16.f}, {0.55f, 0.62f, 0.72f, 1.f}},
    {"Warehouse", {70.f, 0.f, 40.f}, {40.f, 10.f, 24.f}, {0.58f, 0.50f, 0.44f, 1.f}},
    {"Tower", {-30.f, 0.f, 45.f}, {12.f, 40.f, 12.f}, {0.80f, 0.78f, 0.74f, 1.f}},
    {"ShopNorth", {0.f, 0.f, 135.f}, {30.f, 7.f, 12.f}, {0.85f, 0.75f, 0.50f, 1.f}},
    {"ShopSouth", {40.f, 0.f, -135.f}, {24.f, 6.f, 10.f}, {0.72f, 0.55f, 0.55f, 1.f}},
    {"Depot", {-120.f, 0.f, -140.f}, {18.f, 6.f, 12.f}, {0.50f, 0.55f, 0.50f, 1.f}},
    {"Crates", {-75.f, 0.f, -118.f}, {3.f, 2.f, 3.f}, {0.60f, 0.42f, 0.22f, 1.f}},
    {"Barrier", {-40.f, 0.f, -112.f}, {8.f, 1.f, 0.5f}, {0.95f, 0.75f, 0.10f, 1.f}},
};

void Ground(SceneObject* root) {
    SceneKit::Box("Ground", root, {0.f, -0.5f, 0.f}, {1000.f, 1.f, 1000.f}, Grass);
}

// The road as flat slabs between consecutive centreline points, with kerbs on the curves.
void Road(SceneObject* root) {
    auto* road = SceneObject::Create("Road", root);
    // The lay-by where the player's car is parked, beside the south straight, level with the road.
    const float layByDepth = 6.f;
    SceneKit::Box("LayBy", road,
                  {MapScene::CarPosition.x, -0.04f, -MapRoad::CurveRadius - MapRoad::RoadWidth / 2.f - layByDepth / 2.f + 0.1f},
                  {24.f, 0.1f, layByDepth + 0.2f}, Asphalt);
    const auto& points = MapRoad::Centerline();
    for (size_t i = 0; i < points.size(); ++i) {
        Vector3 a = points[i], b = points[(i + 1) % points.size()];
        Vector3 d = b - a;
        float yaw = std::atan2(d.x, d.z) * Mathf::Rad2Deg;
        // A little longer than the gap so the slabs of a curve close up.
        SceneKit::Box("Segment", road, (a + b) * 0.5f + Vector3(0.f, -0.04f, 0.f),
                      {MapRoad::RoadWidth, 0.1f, d.Magnitude() + 0.6f}, Asphalt, true, {0.f, yaw, 0.f});
        bool curve = std::abs(a.x) > MapRoad::StraightHalfLength - 0.1f && std::abs(b.x) > MapRoad::StraightHalfLength - 0.1f;
        if (!curve) continue;
        Vector3 right = Vector3(d.z, 0.f, -d.x).Normalized();
        for (float side : {-1.f, 1.f})
            SceneKit::Box("Kerb", road, (a + b) * 0.5f + right * (side * (MapRoad::RoadWidth / 2.f + 0.5f)),
                          {1.f, 0.12f, d.Magnitude()}, i % 2 ? KerbRed : KerbWhite, true, {0.f, yaw, 0.f});
    }
}

constexpr float HillRise = 3.f;
constexpr float HillTopHalfLength = 20.f;
constexpr float HillSteepest = 8.f; // degrees, halfway up
constexpr int HillRampSlabs = 20;

// Each side of the hill as slabs whose top faces follow one smooth rise, a half cosine from the
// road to the flat top: neighbouring slabs meet edge to edge on the surface, with no step or ridge
// for a wheel or the body to catch on, and the slope eases into the top and the road.
void HillRamps(SceneObject* hill, float z, float width) {
    const float road = 0.01f; // the road slabs' top face
    const float run = (HillRise - road) * Mathf::PI / (2.f * std::tan(HillSteepest * Mathf::Deg2Rad));
    const auto height = [&](float s) { return road + (HillRise - road) * (1.f - std::cos(Mathf::PI * s)) / 2.f; };
    for (float side : {1.f, -1.f}) {
        for (int i = 0; i < HillRampSlabs; ++i) {
            // From the top's edge outward, so `a` is the higher end.
            const float s0 = 1.f - static_cast<float>(i) / HillRampSlabs, s1 = 1.f - static_cast<float>(i + 1) / HillRampSlabs;
            const Vector3 a{side * (HillTopHalfLength + run * (1.f - s0)), height(s0), z};
            const Vector3 b{side * (HillTopHalfLength + run * (1.f - s1)), height(s1), z};
            const Vector3 low = side > 0.f ? a : b, high = side > 0.f ? b : a; // low: smaller x
            const float angle = std::atan2(high.y - low.y, high.x - low.x);
            const Vector3 up{-std::sin(angle), std::cos(angle), 0.f};
            // Deep enough to reach below the ground, so the hill reads as solid.
            const float depth = std::max(a.y, b.y) + 0.5f;
            SceneKit::Box(side > 0.f ? "HillUp" : "HillDown", hill, (a + b) * 0.5f - up * (depth / 2.f),
                          {(high - low).Magnitude(), depth, width}, Asphalt, true, {0.f, 0.f, angle * Mathf::Rad2Deg});
        }
    }
}

// A speed bump across the south straight, a hill over the north straight and a jump ramp
// in the infield facing east.
void Features(SceneObject* root) {
    const float south = -MapRoad::CurveRadius, north = MapRoad::CurveRadius, w = MapRoad::RoadWidth;
    SceneKit::Box("Bump", root, {MapScene::BumpX, 0.05f, south}, {0.8f, 0.12f, w}, {0.95f, 0.80f, 0.10f, 1.f});
    auto* hill = SceneObject::Create("Hill", root);
    HillRamps(hill, north, w);
    SceneKit::Box("HillTop", hill, {0.f, HillRise - 0.25f, north}, {2.f * HillTopHalfLength, 0.5f, w}, Asphalt);
    SceneKit::Box("HillBank", hill, {0.f, HillRise / 2.f - 0.5f, north}, {2.f * HillTopHalfLength, HillRise - 0.5f, w},
                  Concrete);
    SceneKit::Box("JumpRamp", root, {-20.f, 0.9f, -80.f}, {10.f, 0.4f, 8.f}, Concrete, true, {0.f, 0.f, 12.f});
}

void Props(SceneObject* root) {
    auto* props = SceneObject::Create("Buildings", root);
    for (const auto& b : Buildings)
        SceneKit::Box(b.name, props, b.position + Vector3(0.f, b.size.y / 2.f, 0.f), b.size, b.color);
}

Light* Sun(SceneObject* root) { return SceneKit::Sun(root, {50.f, -30.f, 0.f}); }

// The player on foot at the start point.
Project::PlayerController* Player(SceneObject* root) {
    return SceneKit::Player(root, MapScene::PlayerStart, MapScene::PlayerStartYaw);
}

// Gives each car the spawner puts in the map its part of the navigation aids.
class SpawnedCarNavigation : public Behaviour {
public:
    void Update() override {
        auto* vehicle = Project::GameManager::PlayerVehicle();
        if (!vehicle || vehicle == current.Get()) return;
        current = vehicle;
        MapNavigation::AddCar(vehicle->GetSceneObject());
    }

private:
    Ref<Project::PlayerVehicleController> current;
};

// The player's vehicle and trailer, spawned from the garage selection where the car is parked,
// and moved there again by the start point once it exists.
Project::PlayerVehicleSpawner* Vehicle(SceneObject* root) {
    auto* spawner = SceneKit::VehicleSpawner(root, MapScene::CarPosition, MapScene::CarYaw);
    // The open map is where a trailer is of use: one the player chose in the garage comes hitched.
    // Nobody tows the catalogue's default without choosing it.
    spawner->spawnTrailer = NorvixGames::QuickDatabase::QuickDB::Has(Project::VehicleGarageData::TrailerSaveKey);
    return spawner;
}

// Traffic on both lanes of the loop; the manager doubles the pool and applies the saved density.
void Traffic() {
    auto* traffic = SceneObject::Create("Traffic");
    auto* road = traffic->AddComponent<RoadTraffic>();
    for (const auto& lane : MapRoad::Lanes()) road->lanes.push_back({lane.name, lane.waypoints});
    road->vehicleTemplates = {AssetSystem::GetTemplate(MapScene::TrafficCarAddress)};
    road->SetVehicleCount(MapScene::TrafficCount);
    traffic->AddComponent<Project::TrafficManager>();
}

void Build() {
    MapCameras::AddMainCamera();
    auto* world = SceneObject::Create("World");
    Ground(world);
    Road(world);
    Features(world);
    Props(world);
    MapSky::Add(world, Sun(world));
    auto* game = SceneObject::Create("GameManager")->AddComponent<Project::GameManager>();
    game->playerController = Player(world);
    game->photoMode = PhotoModeObjects::Build(game, game->playerController->PlayerCamera->GetTransform());
    SceneKit::Drone(game);
    game->playerVehicleSpawner = Vehicle(world);
    MapCameras::AddRigs(world->FindChild("Buildings/Garage")->GetTransform());
    Traffic();
    RoadMission::AddToMap();
    MapNavigation::Build(world, game->playerController.Get(), {game->playerController->GetSceneObject()});
    SceneObject::Create("SpawnedCarNavigation")->AddComponent<SpawnedCarNavigation>();
    NavigationHud::Build();
    GameSounds::AddMusic(GameSounds::DriveMusic());
    // The map's HUD keeps out of the photo and from under the photo mode's menus.
    for (const char* name : {MissionHud::CanvasName, NavigationHud::CanvasName})
        if (auto* hud = SceneObject::Find(name))
            game->photoMode->OnPhotoModeActivation.AddListener(
                [hud = Ref<SceneObject>(hud)](bool on) { if (hud) hud->SetActive(!on); });
}

} // namespace

static const bool registered = [] {
    SceneRegistry::Register(MapScene::Name, MapScene::BuildIndex, Build);
    AssetSystem::RegisterTemplate(MapScene::TrafficCarAddress, TrafficCarTemplate::Build);
    return true;
}();

} // namespace Content
