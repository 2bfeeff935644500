#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Json.h"
#include "Project/Scripts/PlatformGame/IGameLevelScreens.h"

namespace Project {

class ParkingArea;
class PlatformFinishPoint;
class PlayerVehicleStartPoint;

// One platform or parking level: the root of the level's objects, which are siblings under one
// parent. Any finish point or parking area under it completes it.
class GameLevel : public Engine::Behaviour, public IGameLevel {
public:
    enum class LevelType { Platform = 0, Parking = 1 };

    struct SaveData {
        bool isCompleted = false;
        ENGINE_FIELDS(isCompleted)
    };

    GameLevel();

    // Scene data.
    LevelType levelType = LevelType::Platform;
    // The save key; a new one for a level made without scene data.
    std::string identifier;

    // Found by Initialize.
    Engine::Ref<PlayerVehicleStartPoint> vehicleStartPoint;
    std::vector<Engine::Ref<PlatformFinishPoint>> finishPoints;
    std::vector<Engine::Ref<ParkingArea>> parkingAreas;

    // Place among its siblings, from 1.
    int Level() const override;
    float RewardCredits() const override;
    bool IsCompleted() const override;
    void SetIsCompleted(bool value);

    // Gathers the start point, finish points and parking areas (inactive ones too), once.
    void Initialize();
    // Back to the start with every finish point and parking area open again.
    void StartLevel();
    // Back to the start within the same run: a completed run stays completed and paid.
    void RespawnAtStart();
    // Stores the completion and pays for it once per start, then tells the level manager.
    void OnLevelComplete();

private:
    bool isInitialized = false;
    bool isPaid = false;
};

} // namespace Project
