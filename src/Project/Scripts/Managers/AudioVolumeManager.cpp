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

float AudioVolumeManager::GetVolume() { return QuickDB::Get<AudioData>(SaveKey, AudioData{}).Density; }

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
