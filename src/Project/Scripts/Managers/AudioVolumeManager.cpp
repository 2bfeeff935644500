/*
 * Keeps the stored master volume and the audio listener in step: the load hook hands the stored
 * value to the listener once the first scene has loaded, and SetVolume writes to both.
 */
#include "Project/Scripts/Managers/AudioVolumeManager.h"

#include <algorithm>
#include <cmath>

#include "NorvixGames/QuickDatabase/QuickDB.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/LoadHooks.h"
#include "engine/core/Log.h"

namespace Project {

using NorvixGames::QuickDatabase::QuickDB;

void AudioVolumeManager::Init() { Engine::AudioListener::SetVolume(GetVolume()); }

// A stored value is not trusted to be what SetVolume wrote.
float AudioVolumeManager::GetVolume() {
    const float stored = QuickDB::Get<AudioData>(SaveKey, AudioData{}).Density;
    // The finite test is needed because std::max(NaN, 0) returns NaN. A stored -0.5 reads as 0,
    // and NaN or infinity as the default 1.
    return std::isfinite(stored) ? std::max(stored, 0.f) : AudioData{}.Density;
}

void AudioVolumeManager::SetVolume(float volume) {
    if (!std::isfinite(volume)) {
        Engine::Log::Warning("Master volume must be a finite number");
        return;
    }
    const float value = std::max(volume, 0.f);
    QuickDB::Set<AudioData>(SaveKey, AudioData{value});
    Engine::AudioListener::SetVolume(value);
}

ENGINE_LOAD_HOOK(AfterSceneLoad, &AudioVolumeManager::Init);

} // namespace Project
