#pragma once
#include "NorvixGames/Patterns/SingletonComponent.h"
#include "Project/Scripts/Managers/ShowroomSceneManager.h"
#include "engine/core/Json.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

namespace Engine {
class Transform;
}

namespace NorvixGames::PhotoMode {
class PhotoMode;
}

namespace Project {

class DroneController;
class PlayerController;
class PlayerVehicleController;
class PlayerVehicleSpawner;

// The per-scene hub: the player and the drone, pause and continue, restart, the garage orbit
// camera, the drone switch and the photo mode.
class GameManager : public NorvixGames::Patterns::SingletonComponent<GameManager> {
public:
    struct TutorialData {
        bool IsTutorialShowed = false;
        ENGINE_FIELDS(IsTutorialShowed)
    };
    static constexpr const char* TutorialKey = "tutorial-data";
    static constexpr float PlayScreenDelay = 0.5f;

    // Scene data.
    Engine::Ref<Engine::SceneObject> globalOrbitCamera;
    Engine::Ref<NorvixGames::PhotoMode::PhotoMode> photoMode;
    Engine::Ref<DroneController> droneController;
    Engine::Ref<PlayerController> playerController;
    Engine::Ref<PlayerVehicleSpawner> playerVehicleSpawner;
    bool CanPlayerGetOffVehicle = true;

    static PlayerController* Player();
    static DroneController* Drone();
    // The spawner's current vehicle; none until its first instantiation completes.
    static PlayerVehicleController* PlayerVehicle();
    static bool IsGamePaused() { return isGamePaused; }

    bool IsTutorialShowed() const;
    void SetIsTutorialShowed(bool value);

    // Seats the player in the player vehicle for the rest of the scene.
    void SetCanNotGetOffVehicle();
    void EnableOrbitCamera(PlayerVehicleController* vehicle);
    // Moves the scene's spawner to the spawned vehicle's pose, puts the orbit camera on it and opens
    // the vehicle catalogue.
    void OpenVehicleSelectMenu();
    // Orbit camera on the vehicle, then its customization menu set to the vehicle's slots.
    void CustomizeVehicle(PlayerVehicleController* vehicle);
    // Orbit camera on the vehicle, then the preview screen.
    void PreviewVehicle(PlayerVehicleController* vehicle);
    void OnVehicleSelectMenuClose();
    void OnClosePreviewVehicle();
    void OnVehicleCustomizeMenuClose();
    // Puts the drone at the live camera's pose, then switches it.
    void SetDroneMode(bool enable);
    // Hides the screens (remembering the current one) and enters the photo mode, or leaves it and
    // brings the screen back; then puts the photo camera at the target's pose, the drone's when
    // none is given.
    void SetPhotoMode(bool enable, Engine::Transform* target);

    static void PauseGame();
    static void ContinueGame();
    static void RestartGame();
    // Continues the game and loads the showroom, which opens the screen of `mode`; nothing while
    // another load runs.
    static void LoadShowroom(ShowroomSceneManager::ShowroomMode mode);
    static void LoadMainMenu();
    static void SetCursor(bool visible);

    void Start() override;

private:
    Engine::Routine StartRoutine();

    static inline float lastTimescale = 1.f;
    static inline bool isGamePaused = false;
};

} // namespace Project
