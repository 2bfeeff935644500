#pragma once
#include <string>

#include "engine/assets/AssetReference.h"
#include "engine/core/Asset.h"
#include "engine/core/Event.h"
#include "engine/core/Json.h"

namespace NorvixGames::MissionSystem {

// A mission: its own scene, by address, and the saved flag of its completion under MissionID.
class Mission : public Engine::Asset {
public:
    struct SaveData {
        bool isCompleted = false;
        ENGINE_FIELDS(isCompleted)
    };

    Mission();

    // Generated once, when the asset is made; the save key of the mission.
    std::string MissionID;
    // The mission's own scene, loaded by address on top of the map.
    Engine::SceneReference Scene;
    // Raised after the completion flag was written.
    Engine::Event<> OnCompleteChanged;

    // Read from the save database on every call; false when nothing readable is stored.
    bool IsCompleted() const;
    // Stores the flag at once, then raises OnCompleteChanged (also when it did not change).
    void SetIsCompleted(bool isCompleted);
};

} // namespace NorvixGames::MissionSystem
