/*
 * Builds the level scene in code and registers the builder under the scene's name and build index.
 * Build lays down the world, then the platform and parking levels, and hands both, with the lobby,
 * to the level scene manager. The helpers place slabs, gates, triggers and start points from the
 * measurements in LevelScene, so solid parts, triggers and respawn points shift together when a
 * constant changes. Later steps lean on earlier ones: the main camera comes before the player, the
 * player before photo mode, and the button's canvas before the listener that hides it.
 */
#include <cmath>
#include <string>

#include "NorvixGames/PhotoMode/PhotoMode.h"
#include "Project/Scripts/Managers/GameManager.h"
#include "Project/Scripts/PlatformGame/GameLevel.h"
#include "Project/Scripts/PlatformGame/GameLevelCheckpoint.h"
#include "Project/Scripts/PlatformGame/GameLevelPlayerFallDetector.h"
#include "Project/Scripts/PlatformGame/GameLevelSceneManager.h"
#include "Project/Scripts/PlatformGame/ParkingArea.h"
#include "Project/Scripts/PlatformGame/PlatformCircleRampForce.h"
#include "Project/Scripts/PlatformGame/PlatformFinishPoint.h"
#include "Project/Scripts/PlatformGame/PlatformSpeedBooster.h"
#include "Project/Scripts/Player/PlayerController.h"
#include "Project/Scripts/UI/Screens/ScreenNavigation.h"
#include "Project/Scripts/UI/Screens/UIGameLevelStartScreen.h"
#include "Project/Scripts/Vehicles/PlayerVehicleSpawner.h"
#include "Project/Scripts/Vehicles/PlayerVehicleStartPoint.h"
#include "content/Scenes/LevelScene.h"
#include "content/Audio/GameSounds.h"
#include "content/Scenes/MapCameras.h"
#include "content/Scenes/PhotoModeObjects.h"
#include "content/Scenes/SceneKit.h"
#include "content/UI/ScreenKit.h"
#include "content/UI/UITheme.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/UI.h"

namespace Content {

namespace {

using namespace Engine;
using L = LevelScene;

const Color Deck{0.36f, 0.36f, 0.40f, 1.f};
const Color Pillar{0.55f, 0.52f, 0.48f, 1.f};
const Color Sea{0.16f, 0.34f, 0.52f, 1.f};
const Color Boost{1.f, 0.55f, 0.05f, 1.f};
const Color Gate{0.20f, 0.60f, 0.95f, 1.f};
const Color Finish{0.95f, 0.95f, 0.95f, 1.f};
const Color Loop{0.72f, 0.30f, 0.20f, 1.f};

// The gates, the booster and the checkpoint, finish and loop triggers are sized from this too, so
// they keep spanning the road if it is widened.
constexpr float RoadWidth = 8.f;
constexpr float SlabThickness = 0.5f;

// A trigger box centred at a local position.
SceneObject* Trigger(const std::string& name, SceneObject* parent, Vector3 position, Vector3 size) {
    // The position is local to the parent. The level roots and the loop object are not moved after
    // creation, which is why level constants can be passed here as they are.
    auto* object = SceneObject::Create(name, parent);
    object->GetTransform()->SetLocalPosition(position);
    auto* collider = object->AddComponent<BoxCollider>();
    collider->SetSize(size);
    collider->SetIsTrigger(true);
    return object;
}

// A deck slab whose top is at the deck height, from z0 to z1 along the level.
void Slab(const std::string& name, SceneObject* parent, float x, float z0, float z1, float width) {
    // The box is placed by its centre: 10 - 0.25 puts it at 9.75, so its top lands at exactly 10.
    // The length is z1 - z0, so z0 must be the smaller.
    SceneKit::Box(name, parent, {x, L::DeckHeight - SlabThickness / 2.f, (z0 + z1) / 2.f}, {width, SlabThickness, z1 - z0},
                  Deck);
    // Pillars start 4 in from the near end and repeat every 20: the road from -8 to 125 gets them
    // at -4, 16, 36 and on to 116. A slab no longer than 4 gets none.
    for (float z = z0 + 4.f; z < z1; z += 20.f)
        SceneKit::Box("Pillar", parent, {x, L::DeckHeight / 2.f - 4.f, z}, {1.2f, L::DeckHeight - 1.f, 1.2f}, Pillar,
                      false);
}

// A gate the vehicle drives through: two posts beside the road and a beam over it, not solid.
void GateFrame(SceneObject* parent, float z, Color color) {
    // With a road 8 wide the posts stand at x -4.3 and 4.3, which leaves 0.15 between the road's
    // edge and each inner face.
    for (float side : {-1.f, 1.f})
        SceneKit::Box("Post", parent, {side * (RoadWidth / 2.f + 0.3f), L::DeckHeight + 2.f, z}, {0.3f, 4.f, 0.3f},
                      color, false);
    // The extra 0.9 carries the beam to the posts' outer faces: 8.9 / 2 is 4.45, the same as 4.3
    // plus half a post.
    SceneKit::Box("Beam", parent, {0.f, L::DeckHeight + 4.f, z}, {RoadWidth + 0.9f, 0.4f, 0.3f}, color, false);
}

SceneObject* StartPoint(SceneObject* parent, Vector3 position) {
    auto* start = SceneObject::Create("PlayerVehicleStartPoint", parent);
    // A world position, unlike the local one a trigger takes, so the start constants hold wherever
    // the parent stands.
    start->GetTransform()->SetPosition(position);
    start->AddComponent<Project::PlayerVehicleStartPoint>();
    return start;
}

// A vertical loop of slabs on its inner side, entered at the bottom heading +Z; the last part
// before the bottom is left open so that the lane under it stays clear.
void LoopRamp(SceneObject* parent) {
    auto* loop = SceneObject::Create("LoopRamp", parent);
    // One radius above the lowest point: (18, 17, 55) for a bottom at height 10 and a radius of 7.
    const Vector3 center = L::LoopBottom + Vector3(0.f, L::LoopRadius, 0.f);
    constexpr int Segments = 32;
    // Length of one segment along the driving surface, about 1.37 for radius 7 and 32 segments.
    const float arc = 2.f * Mathf::PI * L::LoopRadius / Segments;
    // Segment 0 is left out because the lane itself is the floor there, and the last five are the
    // open part. Segments 1 to 26 remain, with middles from about 17 to 298 degrees.
    for (int i = 1; i < Segments - 5; ++i) {
        float a = (static_cast<float>(i) + 0.5f) / Segments * 2.f * Mathf::PI;
        // Measured from the bottom, turning toward +Z then up.
        Vector3 inward(0.f, std::cos(a), -std::sin(a));
        // Pushed out by half the thickness so that the inner face, not the slab's middle, lies on
        // the radius.
        Vector3 at = center - inward * (L::LoopRadius + SlabThickness / 2.f);
        // The added 0.2 makes neighbouring slabs overlap, so no gap opens between the flat pieces.
        // Turning by -a about X points each slab's top along the inward vector; the angle is
        // converted because rotations are given in degrees.
        SceneKit::Box("Track", loop, at, {RoadWidth, SlabThickness, arc + 0.2f}, Loop, true,
                      {-a * Mathf::Rad2Deg, 0.f, 0.f});
    }
    // A box of 16 by 16 around the centre, 1 beyond the driving surface on every side, so a car is
    // inside it before it starts to climb.
    auto* force = Trigger("LoopForce", loop, center, {RoadWidth, 2.f * L::LoopRadius + 2.f, 2.f * L::LoopRadius + 2.f});
    force->AddComponent<Project::PlatformCircleRampForce>();
}

// The level root holds everything the level needs, so switching that one object on or off takes
// the road, triggers and start point with it.
Project::GameLevel* PlatformLevel(SceneObject* levels) {
    auto* root = SceneObject::Create("PlatformLevel", levels);
    auto* level = root->AddComponent<Project::GameLevel>();
    level->levelType = Project::GameLevel::LevelType::Platform;
    level->identifier = L::PlatformLevelId;
    StartPoint(root, L::PlatformStart);

    // Runs 8 behind the start and 10 past the finish, leaving room to roll back and to brake.
    Slab("Road", root, 0.f, -8.f, L::RoadEndZ, RoadWidth);
    // The side lane to the loop leaves the road at its start.
    Slab("Apron", root, L::LoopBottom.x / 2.f, -8.f, 24.f, L::LoopBottom.x + RoadWidth);
    // Begins at z 24, where the apron ends. The apron spans x -4 to 22, from the road's left edge
    // to this lane's right edge, and so joins the two.
    Slab("LoopLane", root, L::LoopBottom.x, 24.f, L::LoopBottom.z + 20.f, RoadWidth);
    LoopRamp(root);

    auto* booster = Trigger("SpeedBooster", root, {0.f, L::DeckHeight + 1.f, L::BoosterZ}, {RoadWidth, 2.f, 1.5f});
    booster->AddComponent<Project::PlatformSpeedBooster>();
    // The pad is a child of the trigger, whose centre is 1 above the deck: 1 - 0.98 lifts the
    // paint 0.02 clear of the surface.
    SceneKit::Box("Pad", booster, {0.f, -0.98f, 0.f}, {RoadWidth - 1.f, 0.02f, 1.5f}, Boost, false);

    for (int i = 0; i < 2; ++i) {
        float z = L::CheckpointZ[i];
        auto* gate = Trigger("Checkpoint" + std::to_string(i + 1), root, {0.f, L::DeckHeight + 2.f, z},
                             {RoadWidth, 4.f, 1.f});
        auto* respawn = SceneObject::Create("RespawnPoint", gate);
        // Set in world space although the point hangs under the gate. It comes to 10.6, the same
        // height as the level starts, so a respawned car also drops 0.45 onto the deck.
        respawn->GetTransform()->SetPosition({0.f, L::DeckHeight + L::CarHeight + L::DropHeight, z});
        gate->AddComponent<Project::GameLevelCheckpoint>()->vehicleRespawnPoint = respawn->GetTransform();
        GateFrame(root, z, Gate);
    }
    auto* finish = Trigger("FinishPoint", root, {0.f, L::DeckHeight + 2.f, L::FinishZ}, {RoadWidth, 4.f, 1.f});
    finish->AddComponent<Project::PlatformFinishPoint>();
    GateFrame(root, L::FinishZ, Finish);
    return level;
}

Project::GameLevel* ParkingLevel(SceneObject* levels) {
    auto* root = SceneObject::Create("ParkingLevel", levels);
    auto* level = root->AddComponent<Project::GameLevel>();
    level->levelType = Project::GameLevel::LevelType::Parking;
    level->identifier = L::ParkingLevelId;
    StartPoint(root, L::ParkingStart);
    Slab("Pad", root, L::ParkingStart.x, -8.f, 30.f, 16.f);
    for (float side : {-1.f, 1.f})
        SceneKit::Box("Kerb", root, {L::ParkingBay.x + side * 2.2f, L::DeckHeight + 0.1f, L::ParkingBay.z},
                      {0.3f, 0.2f, 5.f}, Pillar, false);

    // Centred on the height of a parked car's root, so the box reaches 1 above and 1 below it. It
    // is 3 wide between kerbs whose inner faces are 4.1 apart.
    auto* bay = Trigger("ParkingArea", root, L::ParkingBay, {3.f, 2.f, 5.5f});
    // The bay's own height is taken off because the paint is its child: 10.01 - 10.15 gives -0.14,
    // which rests the paint on the deck.
    auto* paint = SceneKit::Box("Bay", bay, {0.f, L::DeckHeight + 0.01f - L::ParkingBay.y, 0.f}, {2.6f, 0.02f, 4.8f},
                                Color::White(), false);
    auto* area = bay->AddComponent<Project::ParkingArea>();
    area->defaultColor = Color::White();
    area->detectionColor = Color::Yellow();
    area->completeColor = Color::Green();
    area->areaSprite = paint->GetComponent<MeshRenderer>();
    return level;
}

// The scene's way to the level list: a button in the top-left corner that opens the list and
// fills it from the level manager.
void LevelListButton() {
    auto* hud = ScreenKit::ScaleWithScreen(UI::CreateCanvas(LevelScene::CanvasName));
    hud->SetBand(CanvasBand::Hud);
    auto* canvas = hud->GetSceneObject();
    const UITheme& theme = UITheme::Current();
    auto* button = ScreenKit::Button(canvas, LevelScene::LevelsButtonName, "Levels", "Levels",
                                     {theme.spacing.buttonWidth * 0.5f, theme.spacing.rowHeight});
    // Anchored to the top-left corner, so the vertical gap is negative to move the button down
    // into the screen.
    ScreenKit::Pin(ScreenKit::RectOf(button), {0.f, 1.f}, {theme.spacing.gap, -theme.spacing.gap});
    // The screen is opened before it is initialised, and is looked up afresh on each click rather
    // than kept.
    button->OnClick.AddListener([] {
        Project::ScreenNavigation::Open<Project::UIGameLevelStartScreen>();
        NorvixGames::VixGUI::ViewportManager::GetScreen<Project::UIGameLevelStartScreen>()->Initialize({});
    });
}

void Build() {
    auto* world = SceneObject::Create("World");
    // The water's top is at -8, while the fall detector spans -7 to 1, so a falling car enters the
    // detector before it can land on the sea.
    SceneKit::Box("Sea", world, {0.f, -8.5f, 40.f}, {600.f, 1.f, 600.f}, Sea);
    // Everything that leaves the decks ends here.
    Trigger("FallDetector", world, {0.f, -3.f, 40.f}, {600.f, 8.f, 600.f})
        ->AddComponent<Project::GameLevelPlayerFallDetector>();
    auto* sun = SceneObject::Create("Sun", world);
    sun->GetTransform()->SetEulerAngles({50.f, -30.f, 0.f});
    sun->AddComponent<Light>()->SetType(LightType::Directional);

    auto* lobby = SceneObject::Create("Lobby", world);
    SceneKit::Box("Sign", lobby, {-30.f, L::DeckHeight + 3.f, -12.f}, {12.f, 6.f, 0.5f}, Gate, false);

    auto* levels = SceneObject::Create("Levels", world);
    auto* platform = PlatformLevel(levels);
    auto* parking = ParkingLevel(levels);
    // Only the started level is active.
    platform->GetSceneObject()->SetActive(false);
    parking->GetSceneObject()->SetActive(false);

    auto* manager = SceneObject::Create("GameLevelSceneManager")->AddComponent<Project::GameLevelSceneManager>();
    manager->lobby = lobby;
    // Both levels must already be built, as the manager is given the components and not their
    // identifiers.
    manager->levels = {platform, parking};

    auto* spawner = SceneObject::Create("PlayerVehicleSpawner");
    spawner->GetTransform()->SetPosition(L::PlatformStart);
    // The level manager seats the player in the car; the brain then shows the car's own cameras.
    MapCameras::AddMainCamera();
    auto* game = SceneObject::Create("GameManager")->AddComponent<Project::GameManager>();
    // Three to the side of the start, which is still on the road, as its edge is at x -4. Photo
    // mode below reads this controller's camera, so it has to be set first.
    game->playerController = SceneKit::Player(world, L::PlatformStart + Vector3(-3.f, 0.5f, 0.f), 0.f);
    game->playerVehicleSpawner = spawner->AddComponent<Project::PlayerVehicleSpawner>();
    game->photoMode = PhotoModeObjects::Build(game, game->playerController->PlayerCamera->GetTransform());
    SceneKit::Drone(game);
    // The canvas must exist before it is looked up by name below, or no listener is added. That
    // listener holds a Ref and tests it, so a canvas destroyed earlier is passed over.
    LevelListButton();
    // The level list's button keeps out of the photo.
    if (auto* levelsCanvas = SceneObject::Find(LevelScene::CanvasName))
        game->photoMode->OnPhotoModeActivation.AddListener(
            [canvas = Ref<SceneObject>(levelsCanvas)](bool on) { if (canvas) canvas->SetActive(!on); });
    GameSounds::AddMusic(GameSounds::DriveMusic());
}

} // namespace

// The flag exists for its initialiser, which registers the scene during static initialisation;
// Build itself does not run then.
static const bool registered = [] {
    SceneRegistry::Register(LevelScene::Name, LevelScene::BuildIndex, Build);
    return true;
}();

} // namespace Content
