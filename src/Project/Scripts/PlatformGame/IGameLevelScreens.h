#pragma once
#include <vector>

#include "engine/core/Object.h"

namespace Engine {
class Sprite;
}

namespace Project {

// What the level screens read of one platform or parking level.
class IGameLevel {
public:
    virtual ~IGameLevel() = default;
    // The level's number: its place among its sibling levels, from 1.
    virtual int Level() const = 0;
    virtual float RewardCredits() const = 0;
    virtual bool IsCompleted() const = 0;
};

// What the level list and the level-complete screen ask of the scene's level manager. The level
// manager implements it and stands as Current from its creation to its destruction.
class IGameLevelScreens {
public:
    virtual ~IGameLevelScreens() = default;

    // The levels in play order.
    virtual std::vector<IGameLevel*> Levels() const = 0;
    // Hides the lobby and the other levels, starts this one and opens the play screen.
    virtual void StartLevel(IGameLevel* level) = 0;
    // The first level not completed, or the showroom's main menu when none is left.
    virtual void StartNextLevel() = 0;
    virtual bool CanPlayNextLevel() const = 0;
    // The level's place in Levels from 1; 0 when it is none of them.
    virtual int FindLevel(const IGameLevel* level) const = 0;
    // The picture of the level scene.
    virtual Engine::Sprite* LevelPreview() const = 0;

    // The level manager of the loaded level scene, or none.
    static IGameLevelScreens* Current() { return dynamic_cast<IGameLevelScreens*>(current.Get()); }
    // `owner` is the engine object implementing the interface; none clears it.
    static void SetCurrent(Engine::Object* owner) { current = owner; }

private:
    static inline Engine::Ref<Engine::Object> current;
};

} // namespace Project
