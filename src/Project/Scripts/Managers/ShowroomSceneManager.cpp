/*
 * Picks the screen that greets the player in the showroom. The start mode is static, so it can be
 * set before a showroom manager exists. Start launches a coroutine that waits for the player
 * vehicle, puts the orbit camera on it, lets a short delay and any running load pass, and then
 * opens the screen for the mode.
 */
#include "Project/Scripts/Managers/ShowroomSceneManager.h"

#include "NorvixGames/VixGUI/ViewportManager.h"
#include "Project/Scripts/Managers/GameManager.h"
#include "Project/Scripts/Managers/SceneLoadManager.h"
#include "Project/Scripts/UI/Screens/ScreenNavigation.h"
#include "Project/Scripts/UI/Screens/UIMainMenuScreen.h"
#include "Project/Scripts/UI/Screens/UIVehicleSelectMenuScreen.h"
#include "Project/Scripts/Vehicles/PlayerVehicleController.h"
#include "engine/core/LoadHooks.h"
#include "engine/core/Log.h"

namespace Project {

ENGINE_LOAD_HOOK(AfterSceneLoad, &ShowroomSceneManager::Init);

namespace {
constexpr float StartDelay = 0.5f;

// An enum class can hold any int through a cast, so a mode of 7 would compile; it is refused here,
// and both the setter and the getter turn it into MainMenu.
bool IsKnown(ShowroomSceneManager::ShowroomMode mode) {
    using Mode = ShowroomSceneManager::ShowroomMode;
    return mode == Mode::MainMenu || mode == Mode::Showroom || mode == Mode::Tuning;
}
} // namespace

ShowroomSceneManager::ShowroomMode ShowroomSceneManager::StartMode() {
    return IsKnown(startMode) ? startMode : ShowroomMode::MainMenu;
}

void ShowroomSceneManager::SetStartMode(ShowroomMode mode) { startMode = IsKnown(mode) ? mode : ShowroomMode::MainMenu; }

void ShowroomSceneManager::Init() { startMode = ShowroomMode::MainMenu; }

void ShowroomSceneManager::OpenStartScreen() {
    switch (StartMode()) {
    case ShowroomMode::Tuning:
        if (auto* game = GameManager::Instance()) game->CustomizeVehicle(GameManager::PlayerVehicle());
        else Engine::Log::Warning("No game manager in the showroom to open the tuning of the vehicle.");
        break;
    case ShowroomMode::Showroom:
        ScreenNavigation::Open<UIVehicleSelectMenuScreen>();
        break;
    case ShowroomMode::MainMenu:
        try {
            ScreenNavigation::Open<UIMainMenuScreen>();
        } catch (const NorvixGames::VixGUI::UIScreenNotFoundException&) {
            Engine::Log::Warning("UIMainMenuScreen is not registered");
        }
        break;
    }
}

void ShowroomSceneManager::Start() { StartCoroutine(StartRoutine()); }

Engine::Routine ShowroomSceneManager::StartRoutine() {
    // The screens open around the standing vehicle, so a showroom without a spawner opens none.
    co_await Engine::WaitUntil([] { return GameManager::PlayerVehicle() != nullptr; });
    // Done before the delay and the load wait, so the camera is already on the vehicle when the
    // screen opens.
    if (auto* game = GameManager::Instance()) game->EnableOrbitCamera(GameManager::PlayerVehicle());
    co_await Engine::WaitForSeconds{StartDelay};
    // Without a loader there is nothing to wait for and the screen opens right after the delay.
    if (auto* loader = SceneLoadManager::Instance()) co_await loader->WaitLoading();
    OpenStartScreen();
}

} // namespace Project
