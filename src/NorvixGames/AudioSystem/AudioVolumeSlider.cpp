/*
 * Links a slider to a saved volume in both directions: its change notice stores the value, and
 * enabling shows the stored one.
 */
#include "NorvixGames/AudioSystem/AudioVolumeSlider.h"

namespace NorvixGames::AudioSystem {

void AudioVolumeSlider::Awake() {
    if (!volumeSlider) return;
    // The listener holds a handle, not a bare pointer, because the slider may outlive this
    // component.
    Engine::Ref<AudioVolumeSlider> self(this);
    volumeSlider->OnValueChanged.AddListener([self](float value) {
        if (self && self->volumeData) self->volumeData->SetVolume(value);
    });
}

void AudioVolumeSlider::OnEnable() {
    if (volumeSlider && volumeData) volumeSlider->SetValueWithoutNotify(volumeData->GetVolume());
}

} // namespace NorvixGames::AudioSystem
