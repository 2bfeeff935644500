/*
 * Ties a scene's player, drone, vehicle spawner and cameras to its screens. Static accessors hand
 * out the objects through the current instance, and the vehicle menus place the orbit camera
 * before they open their screen. StartRoutine leads from the scene load to the play menu, waiting
 * first for the loader and then for the vehicle. The pause state is static and outlives the
 * instance, so RestartGame and LoadShowroom continue the game before they load; otherwise the
 * pause would carry over into the next scene.
 */
#include "Project/Scripts/Managers/GameManager.h"

#include "NorvixGames/PhotoMode/PhotoMode.h"
#include "NorvixGames/QuickDatabase/QuickDB.h"
#include "NorvixGames/VixGUI/ViewportManager.h"
#include "Project/Scripts/Managers/SceneLoadManager.h"
#include "Project/Scripts/Player/DroneController.h"
#include "Project/Scripts/UI/Screens/UIPlayMenuScreen.h"
#include "Project/Scripts/UI/Screens/UITutorialMenuScreen.h"
#include "Project/Scripts/Player/PlayerController.h"
#include "Project/Scripts/UI/Screens/ScreenNavigation.h"
#include "Project/Scripts/UI/Screens/UIVehicleCustomizationMenuScreen.h"
#include "Project/Scripts/UI/Screens/UIVehiclePreviewMenuScreen.h"
#include "Project/Scripts/UI/Screens/UIVehicleSelectMenuScreen.h"
#include "Project/Scripts/Vehicles/PlayerVehicleController.h"
#include "Project/Scripts/Vehicles/PlayerVehicleSpawner.h"
#include "engine/audio/AudioListener.h"
#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/Cursor.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Project {

using NorvixGames::QuickDatabase::QuickDB;

namespace {
constexpr const char* ShowroomSceneName = "ShowroomScene";
}

PlayerController* GameManager::Player() {
    auto* game = Instance();
    return game ? game->playerController.Get() : nullptr;
}

DroneController* GameManager::Drone() {
    auto* game = Instance();
    return game ? game->droneController.Get() : nullptr;
}

// Null when any link is absent: no manager, no spawner, or no vehicle spawned yet. Callers test
// for it, and StartRoutine polls it.
PlayerVehicleController* GameManager::PlayerVehicle() {
    auto* game = Instance();
    auto* spawner = game ? game->playerVehicleSpawner.Get() : nullptr;
    return spawner ? spawner->SpawnedVehicle() : nullptr;
}

// A missing record reads as not shown, which is what opens the tutorial on a first run.
bool GameManager::IsTutorialShowed() const { return QuickDB::Get<TutorialData>(TutorialKey, TutorialData{}).IsTutorialShowed; }

void GameManager::SetIsTutorialShowed(bool value) { QuickDB::Set<TutorialData>(TutorialKey, TutorialData{value}); }

void GameManager::SetCanNotGetOffVehicle() {
    // Set ahead of the checks, so getting off stays forbidden even when there is nobody to seat
    // yet.
    CanPlayerGetOffVehicle = false;
    auto* vehicle = PlayerVehicle();
    auto* player = Player();
    if (!vehicle || !player) {
        Engine::Log::Error("No player vehicle or player to seat");
        return;
    }
    vehicle->SetDriver(player);
}

void GameManager::EnableOrbitCamera(PlayerVehicleController* vehicle) {
    auto* orbit = globalOrbitCamera.Get();
    if (!orbit || !vehicle) return;
    auto* pose = vehicle->GetTransform();
    // Only the heading is taken over, which keeps the orbit rig level: a vehicle on a slope with
    // angles (10, 90, 5) gives the camera (0, 90, 0).
    orbit->GetTransform()->SetPositionAndRotation(pose->Position(),
                                                  Engine::Quaternion::Euler(Engine::Vector3(0.f, pose->EulerAngles().y, 0.f)));
    orbit->SetActive(true);
}

void GameManager::OpenVehicleSelectMenu() {
    // A vehicle chosen in the catalogue is spawned where the current one stands.
    auto* spawner = playerVehicleSpawner.Get();
    if (auto* vehicle = spawner ? spawner->SpawnedVehicle() : nullptr) {
        auto* pose = vehicle->GetTransform();
        spawner->GetTransform()->SetPositionAndRotation(pose->Position(), pose->Rotation());
        EnableOrbitCamera(vehicle);
    } else {
        Engine::Log::Warning("No spawned player vehicle to put the vehicle catalogue around.");
    }
    // Opened even without a vehicle; just the spawner move and the orbit camera are left out then.
    ScreenNavigation::Open<UIVehicleSelectMenuScreen>();
}

void GameManager::CustomizeVehicle(PlayerVehicleController* vehicle) {
    if (!vehicle) {
        Engine::Log::Warning("No vehicle to customize.");
        return;
    }
    EnableOrbitCamera(vehicle);
    ScreenNavigation::Open<UIVehicleCustomizationMenuScreen>();
    // The result of GetScreen is used directly, so the customization screen has to be registered
    // wherever this is called.
    NorvixGames::VixGUI::ViewportManager::GetScreen<UIVehicleCustomizationMenuScreen>()->Initialize(
        vehicle->CustomizationModule.Get());
}

void GameManager::PreviewVehicle(PlayerVehicleController* vehicle) {
    if (!vehicle) {
        Engine::Log::Warning("No vehicle to preview.");
        return;
    }
    EnableOrbitCamera(vehicle);
    ScreenNavigation::Open<UIVehiclePreviewMenuScreen>();
}

// This and the two close handlers below undo EnableOrbitCamera. The reference is tested because a
// scene may have no orbit camera.
void GameManager::OnVehicleSelectMenuClose() {
    if (globalOrbitCamera) globalOrbitCamera->SetActive(false);
}

void GameManager::OnClosePreviewVehicle() {
    if (globalOrbitCamera) globalOrbitCamera->SetActive(false);
}

void GameManager::OnVehicleCustomizeMenuClose() {
    if (globalOrbitCamera) globalOrbitCamera->SetActive(false);
}

void GameManager::SetDroneMode(bool enable) {
    auto* drone = Drone();
    if (!drone) return;
    // Brain 0 is asked for only when one is active. With no live camera the drone is switched
    // where it stands.
    if (Engine::CameraBrain::ActiveBrainCount() > 0)
        if (auto* brain = Engine::CameraBrain::GetActiveBrain(0))
            drone->GetTransform()->SetPositionAndRotation(brain->Position(), brain->Rotation());
    drone->SetIsActive(enable);
}

void GameManager::SetPhotoMode(bool enable, Engine::Transform* target) {
    auto* photo = photoMode.Get();
    // Tested before the viewport changes, so the screens are not hidden for a photo mode that
    // cannot start.
    if (!photo) {
        Engine::Log::Error("GameManager has no photo mode");
        return;
    }
    if (enable) NorvixGames::VixGUI::ViewportManager::ChangeViewport(nullptr, true);
    else NorvixGames::VixGUI::ViewportManager::LoadPreviousViewport();
    // A given target wins over the drone. An active drone lends its pose as it is, and with
    // neither a target nor a drone the photo camera is not moved.
    if (!target)
        if (auto* drone = Drone()) {
            // A parked drone stays where the scene put it, far from the player: the photo starts
            // where the player is looking, as the drone itself would on take-off.
            if (enable && !drone->IsActive() && Engine::CameraBrain::ActiveBrainCount() > 0)
                if (auto* brain = Engine::CameraBrain::GetActiveBrain(0))
                    drone->GetTransform()->SetPositionAndRotation(brain->Position(), brain->Rotation());
            target = drone->GetTransform();
        }
    photo->Activate(enable);
    if (target) NorvixGames::PhotoMode::PhotoMode::SetPositionAndRotation(target->Position(), target->Rotation());
}

void GameManager::PauseGame() {
    // A second pause must stop here: it would store the time scale 0 in lastTimescale, and
    // ContinueGame would then restore 0. With the guard, a game paused at 0.5 goes back to 0.5.
    if (isGamePaused) return;
    isGamePaused = true;
    lastTimescale = Engine::Time::TimeScale();
    Engine::Time::SetTimeScale(0.f);
    Engine::AudioListener::SetPause(true);
}

void GameManager::ContinueGame() {
    // Makes the call harmless in a running game, so the load methods can make it without asking
    // whether the game is paused.
    if (!isGamePaused) return;
    isGamePaused = false;
    Engine::Time::SetTimeScale(lastTimescale);
    Engine::AudioListener::SetPause(false);
}

void GameManager::RestartGame() {
    ContinueGame();
    if (auto* loader = SceneLoadManager::Instance()) loader->LoadScene(Engine::SceneManager::GetActiveScene().Name());
}

void GameManager::LoadShowroom(ShowroomSceneManager::ShowroomMode mode) {
    auto* loader = SceneLoadManager::Instance();
    if (loader && loader->IsLoading()) {
        // Asked for while the scene still loads (a level scene with every level done): carried
        // out once that load ends.
        Engine::Log::Info("Showroom load waits for the running scene load");
        // The mode is captured by value because this call has returned by the time the request
        // runs. The request enters LoadShowroom afresh, so until then neither the pause nor the
        // start mode is touched.
        loader->AfterLoad([mode] { LoadShowroom(mode); });
        return;
    }
    ContinueGame();
    // Set before the load begins, so the mode is in place when the showroom scene starts.
    ShowroomSceneManager::SetStartMode(mode);
    if (loader) loader->LoadScene(ShowroomSceneName);
    else Engine::Log::Error("No scene loader to load " + std::string(ShowroomSceneName) + ".");
}

void GameManager::LoadMainMenu() { LoadShowroom(ShowroomSceneManager::ShowroomMode::MainMenu); }

void GameManager::SetCursor(bool visible) {
    Engine::Cursor::SetVisible(visible);
    // Visibility and lock change together: a hidden cursor is locked, a visible one is free.
    Engine::Cursor::SetLockState(visible ? Engine::CursorLockMode::None : Engine::CursorLockMode::Locked);
}

void GameManager::Start() { StartCoroutine(StartRoutine()); }

Engine::Routine GameManager::StartRoutine() {
    // Done before the first wait, so the drone is already off while the scene is still loading.
    if (auto* drone = droneController.Get()) drone->SetIsActive(false);
    if (auto* loader = SceneLoadManager::Instance()) co_await loader->WaitLoading();
    // The showroom opens its own first screen.
    if (ShowroomSceneManager::Instance()) co_return;
    // The spawner delivers its vehicle some time after the load. In a scene that spawns none, the
    // routine stays at this wait and opens no screen.
    co_await Engine::WaitUntil([] { return PlayerVehicle() != nullptr; });
    co_await Engine::WaitForSeconds(PlayScreenDelay);
    using NorvixGames::VixGUI::ViewportManager;
    // A scene run without the interface (a test, a tool) has no screens to open.
    if (!ViewportManager::HasScreen<UIPlayMenuScreen>()) {
        Engine::Log::Info("UIPlayMenuScreen is not registered");
        co_return;
    }
    ScreenNavigation::Open<UIPlayMenuScreen>();
    // Read after the play menu has opened, so that menu appears on every start and the tutorial
    // follows it only while the flag is unset.
    if (IsTutorialShowed()) co_return;
    co_await Engine::WaitForSeconds(PlayScreenDelay);
    // Stored first, so the tutorial opens once even when the game stops while it shows.
    SetIsTutorialShowed(true);
    if (ViewportManager::HasScreen<UITutorialMenuScreen>())
        ScreenNavigation::Open<UITutorialMenuScreen>();
}

} // namespace Project
