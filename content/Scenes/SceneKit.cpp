/*
 * Makes the basic pieces of a scene: coloured boxes, a directional light, and the player, drone
 * and vehicle spawner objects. Boxes take their mesh and material from two caches keyed by value,
 * so equal sizes and equal colours share one asset. The player and the vehicle spawner each come
 * with a separate start point at the same position, and only that start point goes under the given
 * parent. The drone is handed over through the game manager instead of being returned.
 */
#include "content/Scenes/SceneKit.h"

#include "content/Scenes/MapCameras.h"

#include "Project/Scripts/Managers/GameManager.h"
#include "Project/Scripts/Player/DroneController.h"
#include "Project/Scripts/Player/PlayerCharacterStartPoint.h"
#include "Project/Scripts/Player/PlayerController.h"
#include "Project/Scripts/Player/PlayerVehicleInput.h"
#include "Project/Scripts/Vehicles/PlayerVehicleSpawner.h"
#include "Project/Scripts/Vehicles/PlayerVehicleStartPoint.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/packages/FirstPersonController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

#include <array>
#include <map>

namespace Content {

namespace {

using FloatKey = std::array<float, 4>;

// The weak handles read as empty once their runtime has ended, so a new runtime makes its own.
std::map<FloatKey, Engine::Ref<Engine::Material>>& Paints() {
    // Keys compare as exact floats, so a channel of 0.5 and one of 0.5001 make two materials. A
    // NaN must not get in, since it breaks the ordering the map relies on. Entries are not erased
    // here; an ended handle is refilled in place.
    static std::map<FloatKey, Engine::Ref<Engine::Material>> paints;
    return paints;
}

std::map<FloatKey, Engine::Ref<Engine::Mesh>>& Cubes() {
    static std::map<FloatKey, Engine::Ref<Engine::Mesh>> cubes;
    return cubes;
}

Engine::Mesh* Cube(Engine::Vector3 size) {
    // The key type has four floats to suit colours, so a size pads the last with 0. Indexing
    // inserts an empty handle for a new size, so the one check below covers both a first use and a
    // mesh whose runtime has ended.
    auto& cube = Cubes()[{size.x, size.y, size.z, 0.f}];
    if (!cube) cube = Engine::MeshBuilder::Cube(size);
    return cube.Get();
}

} // namespace

// The result is shared by everything painted in this colour. Changing it afterwards recolours all
// of those boxes, and the cache would still return it under the old colour.
Engine::Material* SceneKit::Paint(Engine::Color color) {
    auto& paint = Paints()[{color.r, color.g, color.b, color.a}];
    if (!paint) {
        auto* material = Engine::Runtime::Current().CreateAsset<Engine::Material>();
        material->SetColor(color);
        paint = material;
    }
    return paint.Get();
}

// Position and rotation are relative to the parent. The size goes into the mesh and the collider,
// not into the transform's scale, so children of a box are not stretched by it.
Engine::SceneObject* SceneKit::Box(const std::string& name, Engine::SceneObject* parent, Engine::Vector3 position,
                                   Engine::Vector3 size, Engine::Color color, bool solid, Engine::Vector3 euler) {
    auto* object = Engine::SceneObject::Create(name, parent);
    object->GetTransform()->SetLocalPosition(position);
    object->GetTransform()->SetLocalEulerAngles(euler);
    auto* renderer = object->AddComponent<Engine::MeshRenderer>();
    renderer->SetMesh(Cube(size));
    renderer->SetSharedMaterial(Paint(color));
    if (solid) object->AddComponent<Engine::BoxCollider>()->SetSize(size);
    return object;
}

Engine::Light* SceneKit::Sun(Engine::SceneObject* parent, Engine::Vector3 euler, float intensity) {
    auto* sun = Engine::SceneObject::Create("Sun", parent);
    sun->GetTransform()->SetEulerAngles(euler);
    auto* light = sun->AddComponent<Engine::Light>();
    light->SetType(Engine::LightType::Directional);
    light->SetIntensity(intensity);
    return light;
}

// The yaw is given to the start point only; the player object itself gets just the position here.
Project::PlayerController* SceneKit::Player(Engine::SceneObject* parent, Engine::Vector3 position, float yaw) {
    using namespace Engine;
    auto* start = SceneObject::Create("PlayerStart", parent);
    start->GetTransform()->SetPosition(position);
    start->GetTransform()->SetEulerAngles({0.f, yaw, 0.f});
    start->AddComponent<Project::PlayerCharacterStartPoint>();

    auto* player = SceneObject::Create("Player");
    player->GetTransform()->SetPosition(position);
    auto* character = SceneObject::Create("Character", player);
    auto* body = character->AddComponent<CharacterController>();
    body->SetHeight(1.8f);
    body->SetRadius(0.35f);
    auto* eyes = SceneObject::Create("PlayerCamera", character);
    // Relative to the character. For a capsule centred on its object, a height of 1.8 puts the top
    // at 0.9, so the eyes sit 0.15 below it; adjust this along with the height.
    eyes->GetTransform()->SetLocalPosition({0.f, 0.75f, 0.f});
    MapCameras::AddPlayerView(player, eyes);
    auto* walk = character->AddComponent<FirstPersonController>();
    walk->cameraTransform = eyes->GetTransform();
    player->AddComponent<Project::PlayerVehicleInput>();
    auto* controller = player->AddComponent<Project::PlayerController>();
    // The same object whose transform the walking component received, so both work on one camera.
    controller->PlayerCamera = eyes;
    return controller;
}

// The drone is still inactive on return, so its components do not wake until something activates
// it. The game manager must not be null, as its field is written without a check.
void SceneKit::Drone(Project::GameManager* game) {
    using namespace Engine;
    auto* drone = SceneObject::Create("Drone");
    drone->SetActive(false);
    auto* body = drone->AddComponent<CharacterController>();
    body->SetHeight(0.4f);
    body->SetRadius(0.2f);
    auto* view = drone->AddComponent<VirtualCamera>();
    view->SetFieldOfView(70.f);
    view->SetPriority(MapCameras::DroneViewPriority);
    game->droneController = drone->AddComponent<Project::DroneController>();
}

// The spawner is created without a parent, so it does not move with or get removed along with the
// one given here, unlike its start point.
Project::PlayerVehicleSpawner* SceneKit::VehicleSpawner(Engine::SceneObject* parent, Engine::Vector3 position, float yaw) {
    using namespace Engine;
    auto* spawner = SceneObject::Create("PlayerVehicleSpawner");
    spawner->GetTransform()->SetPosition(position);
    spawner->GetTransform()->SetEulerAngles({0.f, yaw, 0.f});
    auto* start = SceneObject::Create("PlayerVehicleStartPoint", parent);
    start->GetTransform()->SetPosition(position);
    start->GetTransform()->SetEulerAngles({0.f, yaw, 0.f});
    start->AddComponent<Project::PlayerVehicleStartPoint>();
    return spawner->AddComponent<Project::PlayerVehicleSpawner>();
}

} // namespace Content
