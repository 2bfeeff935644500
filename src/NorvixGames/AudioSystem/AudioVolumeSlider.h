#pragma once
#include "NorvixGames/AudioSystem/AudioVolumeData.h"
#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace NorvixGames::AudioSystem {

// A 0-to-1 slider bound to one saved volume: moving it stores the volume, showing it reads it.
class AudioVolumeSlider : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Slider> volumeSlider;
    Engine::Ref<AudioVolumeData> volumeData;

    void Awake() override;
    // Moves the slider to the stored volume without its change notice, so showing a screen writes nothing.
    void OnEnable() override;
};

} // namespace NorvixGames::AudioSystem
