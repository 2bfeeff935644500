#pragma once
#include <vector>

#include "NorvixGames/VixGUI/UIScreen.h"
#include "Project/Scripts/Utils/Constants.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CircleShape.h"

namespace Project {

class PlayerController;
class PlayerVehicleDriveManager;
class UIPlayerVehicleDashboard;
class UITimeChangeBox;

// The in-game overlay: the control set of the player's state, the buttons of the commands that can
// run on the looked-at target, the dashboard while driving with an outside camera, the parking hold
// circle and the way into the pause menu, the daily spin, the weather, the drone and the photo mode.
class UIPlayMenuScreen : public NorvixGames::VixGUI::UIScreen {
public:
    // One on-screen interaction button and its help label, bound in the scene to one input.
    struct InteractionInput {
        Constants::Input name = Constants::Input::Horizontal;
        Engine::Ref<Engine::SceneObject> buttonObject;
        Engine::Ref<Engine::SceneObject> helpText;
    };

    // Scene data.
    Engine::Ref<Engine::Button> pauseButton;
    Engine::Ref<Engine::Button> dailySpinButton;
    Engine::Ref<Engine::Button> timeBoxButton;
    Engine::Ref<Engine::Button> droneModeButton;
    Engine::Ref<Engine::Button> photoModeButton;
    Engine::Ref<Engine::SceneObject> vehicleGetOffButton;
    Engine::Ref<Engine::SceneObject> playerInputs;
    Engine::Ref<Engine::SceneObject> droneInputs;
    Engine::Ref<Engine::SceneObject> vehicleInputs;
    Engine::Ref<UITimeChangeBox> timeChangeBox;
    Engine::Ref<UIPlayerVehicleDashboard> vehicleDashboard;
    std::vector<InteractionInput> interactionInputs;
    Engine::Ref<Engine::SceneObject> circleTimer;
    Engine::Ref<Engine::CircleShape> circleProgressBar;
    std::vector<Engine::Ref<Engine::SceneObject>> mobileElements;

    void SetCircleProgressBar(float value, bool enable);
    void UpdateInputs();
    void CheckInputVisibility(InteractionInput& input);

    void PauseGame();
    void DailySpinMenu();
    void TimeChange();
    void DroneMode();
    void PhotoMode();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

protected:
    void OnScreenLoad() override;
    void OnScreenUnload() override;

private:
    // The drive manager lives inside its player, so the player's handle tells whether it is still there.
    Engine::Ref<PlayerController> playerVehicleDriveManagerOwner;
    PlayerVehicleDriveManager* DriveManager() const;
};

} // namespace Project
