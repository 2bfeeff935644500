/*
 * Reads and writes one volume in the save database, cleaning the value in both directions. Writing
 * stores first and notifies afterwards, so a handler that calls GetVolume already sees the new
 * value.
 */
#include "NorvixGames/AudioSystem/AudioVolumeData.h"

#include <cmath>

#include "NorvixGames/QuickDatabase/QuickDB.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/math/Mathf.h"

namespace NorvixGames::AudioSystem {

AudioVolumeData::AudioVolumeData(std::string name, std::string key, float initialValue)
    : Engine::Asset(std::move(name)), key(std::move(key)), initialValue(initialValue) {}

AudioVolumeData* AudioVolumeData::Create(std::string name, std::string key, float initialValue) {
    return Engine::Runtime::Current().CreateAsset<AudioVolumeData>(std::move(name), std::move(key), initialValue);
}

float AudioVolumeData::GetVolume() const {
    // The fallback is made usable first: an initial value of 1.5 gives 1, and a non-finite one
    // gives 1 as well.
    float fallback = std::isfinite(initialValue) ? Engine::Mathf::Clamp01(initialValue) : 1.f;
    float stored = QuickDatabase::QuickDB::Get<SaveData>(key, SaveData{fallback}).value;
    // Stored data is checked again: 1.7 reads as 1, while a non-finite value reads as the
    // fallback.
    return std::isfinite(stored) ? Engine::Mathf::Clamp01(stored) : fallback;
}

void AudioVolumeData::SetVolume(float volume) {
    // Infinities are refused here too, not clamped; nothing is stored or raised.
    if (!std::isfinite(volume)) {
        Engine::Log::Warning("AudioVolumeData '" + key + "': a volume that is not a number is refused.");
        return;
    }
    float value = Engine::Mathf::Clamp01(volume);
    QuickDatabase::QuickDB::Set<SaveData>(key, SaveData{value});
    onVolumeChanged.Raise(value);
}

} // namespace NorvixGames::AudioSystem
