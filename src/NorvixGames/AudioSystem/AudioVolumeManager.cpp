#include "NorvixGames/AudioSystem/AudioVolumeManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace NorvixGames::AudioSystem {

namespace {
void Apply(Engine::AudioMixer* mixer, const std::string& parameter, float volume) {
    if (!mixer) return;
    if (!mixer->SetFloat(parameter, AudioVolumeManager::ToDecibels(volume)))
        Engine::Log::Warning("AudioVolumeManager: the mixer '" + mixer->Name() + "' exposes no parameter '" +
                             parameter + "'.");
}
} // namespace

float AudioVolumeManager::ToDecibels(float volume) { return 20.f * std::log10(std::max(volume, 0.0001f)); }

void AudioVolumeManager::AudioType::Initialize() {
    if (VolumeData && !subscribed) {
        // The handler holds a weak handle and a copy, never the entry, which its array may move.
        // The notice carries the value just stored, so nothing is read back.
        token = VolumeData->onVolumeChanged.Add(
            [mixer = AudioMixer, parameter = VolumeParam](float volume) { Apply(mixer.Get(), parameter, volume); });
        subscribed = true;
    }
    UpdateVolume();
}

void AudioVolumeManager::AudioType::UpdateVolume() const {
    if (VolumeData) Apply(AudioMixer.Get(), VolumeParam, VolumeData->GetVolume());
}

void AudioVolumeManager::AudioType::Destroy() {
    if (subscribed && VolumeData) VolumeData->onVolumeChanged.Remove(token);
    subscribed = false;
}

void AudioVolumeManager::Start() {
    for (auto& type : types) type.Initialize();
}

void AudioVolumeManager::OnApplicationPause(bool paused) {
    if (paused) return;
    for (auto& type : types) type.UpdateVolume();
}

void AudioVolumeManager::OnDestroy() {
    for (auto& type : types) type.Destroy();
}

} // namespace NorvixGames::AudioSystem
