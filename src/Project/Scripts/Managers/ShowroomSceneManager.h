#pragma once
#include "NorvixGames/Patterns/SingletonComponent.h"
#include "engine/core/Routine.h"

namespace Project {

// The showroom scene's manager: once the player vehicle stands and the load is over, it puts the
// orbit camera on the vehicle and opens the start screen that whoever loaded the scene chose.
class ShowroomSceneManager : public NorvixGames::Patterns::SingletonComponent<ShowroomSceneManager> {
public:
    enum class ShowroomMode { MainMenu = 0, Showroom = 1, Tuning = 2 };

    // The start screen of the next showroom start; a value outside the enum reads as MainMenu.
    static ShowroomMode StartMode();
    static void SetStartMode(ShowroomMode mode);

    // Load hook after the first scene.
    static void Init();

    // Opens the screen of the start mode; a screen not registered is logged and skipped.
    static void OpenStartScreen();

    void Start() override;

private:
    Engine::Routine StartRoutine();

    static inline ShowroomMode startMode = ShowroomMode::MainMenu;
};

} // namespace Project
