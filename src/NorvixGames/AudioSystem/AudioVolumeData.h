#pragma once
#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Event.h"
#include "engine/core/Json.h"

namespace NorvixGames::AudioSystem {

// One saved linear volume (0 to 1) under its own key of the save database.
class AudioVolumeData : public Engine::Asset {
public:
    struct SaveData {
        float value = 1.f;
        ENGINE_FIELDS(value)
    };

    AudioVolumeData() = default;
    AudioVolumeData(std::string name, std::string key, float initialValue);
    static AudioVolumeData* Create(std::string name, std::string key, float initialValue = 1.f);

    std::string key;
    // The volume while nothing (or nothing usable) is stored.
    float initialValue = 1.f;
    // Raised after every accepted SetVolume with the stored value.
    Engine::Event<float> onVolumeChanged;

    // Read afresh from the save database on every call.
    float GetVolume() const;
    // Clamps to 0..1, stores at once, then notifies; a value that is not a number is refused.
    void SetVolume(float volume);

    ENGINE_FIELDS(key, initialValue)
};

} // namespace NorvixGames::AudioSystem
