#pragma once
#include <vector>

#include "NorvixGames/Patterns/SingletonComponent.h"
#include "Project/Scripts/PlatformGame/IGameLevelScreens.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

namespace Engine {
class Sprite;
}

namespace Project {

class GameLevel;
class GameLevelCheckpoint;

// The level scene's manager: seats the player in the vehicle for good, runs one level at a time
// in play order, respawns the vehicle after a fall and hands a completion to the screens, which
// reach it as the current IGameLevelScreens.
class GameLevelSceneManager : public NorvixGames::Patterns::SingletonComponent<GameLevelSceneManager>,
                              public IGameLevelScreens {
public:
    // Scene data.
    Engine::Ref<Engine::Sprite> levelPreview;
    Engine::Ref<Engine::SceneObject> lobby;
    // In play order.
    std::vector<Engine::Ref<GameLevel>> levels;

    GameLevel* StartedLevel() const;
    // None until a checkpoint of the running level is passed.
    static GameLevelCheckpoint* LastCheckpoint();
    static void SetLastCheckpoint(GameLevelCheckpoint* checkpoint);

    // The levels present; a missing entry is logged and skipped.
    std::vector<IGameLevel*> Levels() const override;
    Engine::Sprite* LevelPreview() const override;
    // Place of `level` in the level list from 1; 0 when it is not there.
    int FindLevel(const IGameLevel* level) const override;
    // Only `level`'s objects stay active; the vehicle goes to its start and the play screen opens.
    void StartLevel(IGameLevel* level) override;
    // Some level is still to be completed.
    bool CanPlayNextLevel() const override;
    // The first level not completed, in play order; the showroom main menu when none is left.
    void StartNextLevel() override;
    void OnPlayerFall();
    void OnLevelComplete();

    void Start() override;
    void OnDestroy() override;

protected:
    void OnCreated() override;

private:
    Engine::Routine StartRoutine();
    std::vector<GameLevel*> PresentLevels() const;

    Engine::Ref<GameLevel> startedLevel;
    static inline Engine::Ref<GameLevelCheckpoint> lastCheckpoint;
};

} // namespace Project
