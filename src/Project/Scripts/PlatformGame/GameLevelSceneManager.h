#pragma once
#include <vector>

#include "NorvixGames/Patterns/SingletonComponent.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

namespace Engine {
class Sprite;
}

namespace Project {

class GameLevel;
class GameLevelCheckpoint;

// The level scene's manager: seats the player in the vehicle for good, runs one level at a time
// in play order, respawns the vehicle after a fall and hands a completion to the screens.
class GameLevelSceneManager : public NorvixGames::Patterns::SingletonComponent<GameLevelSceneManager> {
public:
    // Scene data.
    Engine::Ref<Engine::Sprite> LevelPreview;
    Engine::Ref<Engine::SceneObject> lobby;
    std::vector<Engine::Ref<GameLevel>> Levels;

    GameLevel* StartedLevel() const;
    // None until a checkpoint of the running level is passed.
    static GameLevelCheckpoint* LastCheckpoint();
    static void SetLastCheckpoint(GameLevelCheckpoint* checkpoint);

    // Place of `level` in Levels from 1; 0 when it is not there.
    int FindLevel(const GameLevel* level) const;
    // Only `level`'s objects stay active; the vehicle goes to its start and the play screen opens.
    void StartLevel(GameLevel* level);
    // Some level is still to be completed.
    bool CanPlayNextLevel() const;
    // The first level not completed, in play order; the showroom main menu when none is left.
    void StartNextLevel();
    void OnPlayerFall();
    void OnLevelComplete();

    void Start() override;

private:
    Engine::Routine StartRoutine();
    // The levels present; a missing entry is logged once per call and skipped.
    std::vector<GameLevel*> PresentLevels() const;

    Engine::Ref<GameLevel> startedLevel;
    static inline Engine::Ref<GameLevelCheckpoint> lastCheckpoint;
};

} // namespace Project
