#include "content/Scenes/ShowroomScene.h"
#include "content/Audio/GameSounds.h"

#include <string>

#include "NorvixGames/Navigators/OnScreenNavigation.h"
#include "NorvixGames/Navigators/OnScreenNavigationMarkerObject.h"
#include "NorvixGames/Navigators/UIOnScreenNavigation.h"
#include "NorvixGames/Navigators/UIOnScreenNavigationMarker.h"
#include "Project/Scripts/InteractionAreas/MapSelectionArea.h"
#include "Project/Scripts/Managers/GameManager.h"
#include "NorvixGames/PhotoMode/PhotoMode.h"
#include "content/Scenes/PhotoModeObjects.h"
#include "Project/Scripts/Managers/GarageSceneManager.h"
#include "Project/Scripts/Managers/ShowroomSceneManager.h"
#include "Project/Scripts/Player/PlayerController.h"
#include "Project/Scripts/UI/Screens/UIMainMenuScreen.h"
#include "NorvixGames/VixGUI/ViewportManager.h"
#include "Project/Scripts/Vehicles/PlayerVehicleController.h"
#include "Project/Scripts/Vehicles/PlayerVehicleSpawner.h"
#include "content/Scenes/MapCameras.h"
#include "NorvixGames/PhotoMode/PhotoMode.h"
#include "content/Scenes/SceneKit.h"
#include "content/UI/ScreenKit.h"
#include "content/UI/UITheme.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/render/Light.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UI.h"

namespace Content {

namespace {

using namespace Engine;
using NorvixGames::Navigators::OnScreenNavigation;
using NorvixGames::Navigators::OnScreenNavigationMarkerObject;
using NorvixGames::Navigators::UIOnScreenNavigation;
using NorvixGames::Navigators::UIOnScreenNavigationMarker;
using S = ShowroomScene;

const Color Floor{0.78f, 0.78f, 0.80f, 1.f};
const Color Wall{0.90f, 0.88f, 0.84f, 1.f};
const Color Trim{0.20f, 0.22f, 0.26f, 1.f};
const Color Turntable{0.30f, 0.32f, 0.38f, 1.f};
const Color Asphalt{0.22f, 0.22f, 0.24f, 1.f};
const Color ExitPaint{0.95f, 0.75f, 0.10f, 1.f};
const Color SeatIcon{0.2f, 0.8f, 0.3f, 1.f};
const Color ExitIcon{1.f, 0.55f, 0.1f, 1.f};

constexpr float WallHeight = 7.f;
constexpr float WallThickness = 0.5f;
constexpr float TurntableHeight = 0.15f;
// Ahead of the car and above it, aimed over its roof so that the car stands below the menus' rows.
const Vector3 OrbitCameraOffset{4.5f, 3.4f, 8.5f};
const Vector3 OrbitCameraAim{0.f, 2.4f, 0.f};
constexpr int OrbitCameraPriority = 40;

struct Block {
    const char* name;
    Vector3 position;
    Vector3 size;
    Color color;
};

// The hall: floor, walls on three sides and the south wall either side of the exit, a turntable
// under the car and a painted frame round the exit.
std::vector<Block> HallBlocks() {
    const float h = S::HallHalfSize, y = WallHeight / 2.f, side = (h - S::ExitHalfWidth) / 2.f + S::ExitHalfWidth;
    return {
        {"Floor", {0.f, -0.25f, 0.f}, {2.f * h, 0.5f, 2.f * h}, Floor},
        {"WallNorth", {0.f, y, h}, {2.f * h, WallHeight, WallThickness}, Wall},
        {"WallWest", {-h, y, 0.f}, {WallThickness, WallHeight, 2.f * h}, Wall},
        {"WallEast", {h, y, 0.f}, {WallThickness, WallHeight, 2.f * h}, Wall},
        {"WallSouthWest", {-side, y, -h}, {h - S::ExitHalfWidth, WallHeight, WallThickness}, Wall},
        {"WallSouthEast", {side, y, -h}, {h - S::ExitHalfWidth, WallHeight, WallThickness}, Wall},
        {"ExitLintel", {0.f, WallHeight - 1.f, -h}, {2.f * S::ExitHalfWidth, 2.f, WallThickness}, Trim},
        {"Skirting", {0.f, 0.2f, h - WallThickness}, {2.f * h, 0.4f, 0.1f}, Trim},
        {"Turntable", {S::CarPosition.x, TurntableHeight / 2.f, S::CarPosition.z}, {6.f, TurntableHeight, 6.f}, Turntable},
    };
}

void Hall(SceneObject* world) {
    auto* hall = SceneObject::Create("Showroom", world);
    for (const auto& b : HallBlocks()) SceneKit::Box(b.name, hall, b.position, b.size, b.color);
    // The yard outside the exit, where the map-selection area lies.
    SceneKit::Box("Yard", hall, {0.f, -0.25f, -S::HallHalfSize - 20.f}, {80.f, 0.5f, 40.f}, Asphalt);
    // From behind the orbit camera, so the side it sees is lit, and a weaker fill from the other
    // side so that no wall is left black.
    SceneKit::Sun(world, {50.f, 150.f, 0.f}, 1.2f);
    SceneKit::Sun(world, {30.f, -30.f, 0.f}, 0.45f)->GetSceneObject()->SetName("FillLight");
}

// The orbit camera rig of the garage views: the game manager puts it on the vehicle and switches
// it on; its view outranks the player's and the car's while on.
SceneObject* OrbitCamera() {
    auto* rig = SceneObject::Create("GlobalOrbitCamera");
    rig->SetActive(false);
    auto* view = SceneObject::Create("OrbitView", rig);
    view->GetTransform()->SetLocalPosition(OrbitCameraOffset);
    view->GetTransform()->SetLocalRotation(Quaternion::LookRotation(OrbitCameraAim - OrbitCameraOffset));
    auto* camera = view->AddComponent<VirtualCamera>();
    camera->SetFieldOfView(50.f);
    camera->SetPriority(OrbitCameraPriority);
    return rig;
}

// The guidance is for the player walking or driving in the garage, not for the garage views that
// the menus open around the car, nor for photos.
class GuidanceVisibility : public Behaviour {
public:
    Ref<Canvas> canvas;
    void LateUpdate() override {
        auto* game = Project::GameManager::Instance();
        bool orbiting = game && game->globalOrbitCamera && game->globalOrbitCamera->ActiveInHierarchy();
        auto* photo = NorvixGames::PhotoMode::PhotoMode::Instance();
        if (canvas) canvas->SetEnabled(!orbiting && !(photo && photo->PhotoModeOn()));
    }
};

// The canvas of the garage's screen-edge icons, a HUD below every screen.
void GuidanceCanvas(OnScreenNavigation* navigation) {
    auto* canvas = ScreenKit::ScaleWithScreen(UI::CreateCanvas(S::GuidanceCanvasName));
    canvas->SetBand(CanvasBand::Hud);
    auto* icons = UI::CreateUIObject("Icons", canvas->GetSceneObject());
    icons->SetAnchorMin({0.f, 0.f});
    icons->SetAnchorMax({1.f, 1.f});
    icons->GetSceneObject()->SetActive(false);
    icons->GetSceneObject()->AddComponent<UIOnScreenNavigation>()->navigator = navigation;
    icons->GetSceneObject()->SetActive(true);
    canvas->GetSceneObject()->AddComponent<GuidanceVisibility>()->canvas = canvas;
}

// A stored icon template: a dot of the colour with the distance under it.
UIOnScreenNavigationMarker* GuidanceIcon(const char* name, Color color) {
    auto* stored = SceneObject::CreateTemplate(name);
    stored->ReplaceTransform<RectTransform>()->SetSizeDelta({44.f, 44.f});
    auto* image = stored->AddComponent<Image>();
    image->SetSprite(UITheme::CircleSprite());
    image->SetColor(color);
    image->SetRaycastTarget(false);
    auto* icon = stored->AddComponent<UIOnScreenNavigationMarker>();
    auto* label = UI::CreateUIObject("Distance", stored);
    label->SetSizeDelta({90.f, 28.f});
    label->SetAnchoredPosition({0.f, -38.f});
    auto* distance = label->GetSceneObject()->AddComponent<RichText>();
    distance->SetFontSize(static_cast<float>(UITheme::Current().fontSizes.caption));
    distance->SetColor(UITheme::Current().palette.text);
    distance->SetAlignment(TextAnchor::MiddleCenter);
    distance->SetRaycastTarget(false);
    icon->distanceText = distance;
    return icon;
}

// Off until the garage manager shows it, so it registers only then.
OnScreenNavigationMarkerObject* Marker(const char* name, SceneObject* parent, OnScreenNavigation* navigation,
                                       Color color) {
    auto* object = SceneObject::Create(name, parent);
    object->SetActive(false);
    auto* marker = object->AddComponent<OnScreenNavigationMarkerObject>();
    marker->navigation = navigation;
    marker->marker->SetDestination(object->GetTransform());
    marker->marker->SetMarkerUI(GuidanceIcon((std::string(name) + "Icon").c_str(), color));
    return marker;
}

// The garage guidance: the seat and exit markers and the map-selection area outside the exit,
// with the exit's floor paint.
void Garage(SceneObject* world) {
    auto* garage = SceneObject::Create("Garage", world);
    auto* navigation = Runtime::Current().CreateAsset<OnScreenNavigation>();
    navigation->SetName("Garage Navigation");
    GuidanceCanvas(navigation);

    auto* area = SceneObject::Create("MapSelectionArea", garage);
    area->GetTransform()->SetPosition(S::MapSelectionPosition);
    auto* trigger = area->AddComponent<BoxCollider>();
    trigger->SetSize(S::MapSelectionSize);
    trigger->SetIsTrigger(true);
    area->AddComponent<Project::MapSelectionArea>();
    SceneKit::Box("Paint", area, {0.f, -S::MapSelectionPosition.y + 0.01f, 0.f},
                  {S::MapSelectionSize.x, 0.02f, S::MapSelectionSize.z}, ExitPaint, false);
    area->SetActive(false);

    auto* manager = garage->AddComponent<Project::GarageSceneManager>();
    manager->sitMarker = Marker("SitMarker", garage, navigation, SeatIcon);
    manager->exitMarker = Marker("ExitMarker", garage, navigation, ExitIcon);
    manager->mapSelectionArea = area;
}

// Turns the turntable, and the car standing on it, while the main menu shows the car unattended.
class TurntableSpin : public Behaviour {
public:
    Ref<Transform> table;

    void Update() override {
        auto* car = Project::GameManager::PlayerVehicle();
        if (!table || !car || car->Driver() || !MainMenuShown()) return;
        const Quaternion turn = Quaternion::Euler(0.f, S::TurntableDegreesPerSecond * Time::DeltaTime(), 0.f);
        const Vector3 centre = table->Position();
        table->SetRotation(turn * table->Rotation());
        Transform* body = car->GetTransform();
        car->Transport(centre + turn * (body->Position() - centre), turn * body->Rotation());
    }

private:
    static bool MainMenuShown() {
        using NorvixGames::VixGUI::ViewportManager;
        return ViewportManager::HasScreen<Project::UIMainMenuScreen>() &&
               ViewportManager::GetScreen<Project::UIMainMenuScreen>()->IsLoaded();
    }
};

// Writes each vehicle the spawner puts in the showroom, so a run shows what was spawned.
class SpawnedVehicleReport : public Behaviour {
public:
    void Update() override {
        auto* vehicle = Project::GameManager::PlayerVehicle();
        if (!vehicle || vehicle == current.Get()) return;
        current = vehicle;
        Log::Info("Player vehicle spawned: '" + vehicle->GetSceneObject()->Name() + "'");
    }

private:
    Ref<Project::PlayerVehicleController> current;
};

void Build() {
    MapCameras::AddMainCamera();
    auto* world = SceneObject::Create("World");
    Hall(world);
    auto* game = SceneObject::Create("GameManager")->AddComponent<Project::GameManager>();
    game->playerController = SceneKit::Player(world, S::PlayerStart, S::PlayerStartYaw);
    game->playerVehicleSpawner = SceneKit::VehicleSpawner(world, S::CarPosition, S::CarYaw);
    game->globalOrbitCamera = OrbitCamera();
    // The preview's photo button starts it at the garage view's pose.
    game->photoMode = PhotoModeObjects::Build(game, SceneObject::Find(MapCameras::MainCameraName)->GetTransform());
    Garage(world);
    SceneObject::Create("ShowroomSceneManager")->AddComponent<Project::ShowroomSceneManager>();
    SceneObject::Create("SpawnedVehicleReport")->AddComponent<SpawnedVehicleReport>();
    SceneObject::Create("TurntableSpin")->AddComponent<TurntableSpin>()->table =
        world->FindChild("Showroom/Turntable")->GetTransform();
    GameSounds::AddMusic(GameSounds::GarageMusic());
}

} // namespace

static const bool registered = [] {
    SceneRegistry::Register(ShowroomScene::Name, ShowroomScene::BuildIndex, Build);
    return true;
}();

} // namespace Content
