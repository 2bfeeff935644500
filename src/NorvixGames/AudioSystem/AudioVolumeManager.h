#pragma once
#include <string>
#include <vector>

#include "NorvixGames/AudioSystem/AudioVolumeData.h"
#include "NorvixGames/Patterns/PersistentSingletonComponent.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Event.h"

namespace NorvixGames::AudioSystem {

// Applies saved volumes to exposed mixer parameters, in decibels, for the whole run.
class AudioVolumeManager : public Patterns::PersistentSingletonComponent<AudioVolumeManager> {
public:
    // One mixer parameter driven by one saved volume (not the sound asset of the same short name).
    struct AudioType {
        Engine::Ref<Engine::AudioMixer> AudioMixer;
        std::string VolumeParam;
        Engine::Ref<AudioVolumeData> VolumeData;

        // Subscribes to the volume's changes and applies it.
        void Initialize();
        // Sets the parameter from the stored volume (not from a notified one).
        void UpdateVolume() const;
        void Destroy();

    private:
        Engine::Event<float>::Token token = 0;
        bool subscribed = false;
    };

    // 20 log10 of the volume, the volume held at 0.0001 and above: -80 dB to 0 dB.
    static float ToDecibels(float volume);

    std::vector<AudioType> types;

    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;
};

} // namespace NorvixGames::AudioSystem
