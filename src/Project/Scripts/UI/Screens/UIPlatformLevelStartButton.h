#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace Project {

class IGameLevel;

// One level of the level list: starts its level; looks locked until the level before is done.
class UIPlatformLevelStartButton : public Engine::Behaviour {
public:
    // Scene data.
    Engine::Ref<Engine::SceneObject> activeState;
    Engine::Ref<Engine::SceneObject> inactiveState;
    std::vector<Engine::Ref<Engine::Text>> levelTexts;

    IGameLevel* PreviousLevel() const;
    IGameLevel* GetLevel() const;

    // Levels are engine objects implementing IGameLevel; none for the first level's previous one.
    void Initialize(IGameLevel* previousLevel, IGameLevel* level);
    void UpdateUI();
    void StartLevel();

    void Awake() override;
    void OnEnable() override;

private:
    Engine::Ref<Engine::Object> previousLevel;
    Engine::Ref<Engine::Object> level;
};

} // namespace Project
