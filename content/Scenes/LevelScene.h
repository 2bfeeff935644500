#pragma once
#include "engine/math/Vector3.h"

namespace Content {

// The level scene: a platform level (a raised road through two checkpoints to a finish, with a
// speed booster and a loop beside it) and a parking level (a raised pad with one bay), over a
// fall detector.
class LevelScene {
public:
    static constexpr const char* Name = "LevelScene";
    static constexpr int BuildIndex = 4;
    // The scene's own canvas and its button that opens the level list.
    static constexpr const char* CanvasName = "LevelSceneHud";
    static constexpr const char* LevelsButtonName = "Levels";
    static constexpr const char* PlatformLevelId = "3f9d2c4e-7a1b-4c8e-9f20-6b5d1e0a7c31";
    static constexpr const char* ParkingLevelId = "8c41e7b2-5d0f-4a93-b6e8-2f7c9a1d4e05";

    // Height of the levels' driving surface.
    static constexpr float DeckHeight = 10.f;
    // Where the garage's default car's root rests on the deck; a start puts it there from a
    // little higher.
    static constexpr float CarHeight = 0.15f;
    static constexpr float DropHeight = 0.45f;
    static constexpr Engine::Vector3 PlatformStart{0.f, DeckHeight + CarHeight + DropHeight, 0.f};
    static constexpr float BoosterZ = 14.f;
    static constexpr float CheckpointZ[2] = {40.f, 80.f};
    static constexpr float FinishZ = 115.f;
    static constexpr float RoadEndZ = 125.f;
    // The loop stands on a side lane: its lowest point and its radius.
    static constexpr Engine::Vector3 LoopBottom{18.f, DeckHeight, 55.f};
    static constexpr float LoopRadius = 7.f;

    static constexpr Engine::Vector3 ParkingStart{-60.f, DeckHeight + CarHeight + DropHeight, 0.f};
    // The bay's point, at the height of a car's root standing in it.
    static constexpr Engine::Vector3 ParkingBay{-60.f, DeckHeight + CarHeight, 16.f};
};

} // namespace Content
