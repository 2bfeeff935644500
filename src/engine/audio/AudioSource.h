#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Component.h"

namespace Engine {

class AudioService;

// Plays one clip at a time, plus any number of one-shots. The play position moves with real
// (unscaled) time times the pitch while the source plays and the listener is not paused; a
// non-looping source stops at the clip's end, a looping one wraps around.
class AudioSource : public Behaviour {
public:
    AudioSource() = default;
    // A copy takes the settings, not the playback.
    AudioSource(const AudioSource& other);

    AudioClip* Clip() const { return clip.Get(); }
    // A different clip stops the source.
    void SetClip(AudioClip* value);
    // Null: straight to the listener.
    AudioMixerGroup* OutputAudioMixerGroup() const { return output.Get(); }
    void SetOutputAudioMixerGroup(AudioMixerGroup* value) { output = value; }

    bool Loop() const { return loop; }
    void SetLoop(bool value) { loop = value; }
    // Starts the source when it is enabled for the first time.
    bool PlayOnAwake() const { return playOnAwake; }
    void SetPlayOnAwake(bool value) { playOnAwake = value; }
    float Pitch() const { return pitch; }
    void SetPitch(float value) { pitch = value; }
    float Volume() const { return volume; }
    void SetVolume(float value) { volume = value; }
    // 0 = 2D, 1 = fully 3D.
    float SpatialBlend() const { return spatialBlend; }
    void SetSpatialBlend(float value) { spatialBlend = value; }
    bool Mute() const { return mute; }
    void SetMute(bool value) { mute = value; }
    // A 3D source is at full volume within MinDistance of the listener and falls off as
    // MinDistance / distance beyond it, down to its value at MaxDistance.
    float MinDistance() const { return minDistance; }
    void SetMinDistance(float value) { minDistance = value > 0.f ? value : 0.f; }
    float MaxDistance() const { return maxDistance; }
    void SetMaxDistance(float value) { maxDistance = value > 0.f ? value : 0.f; }

    // The play position in seconds; set, it is held within the clip.
    float Time() const { return position; }
    void SetTime(float seconds);

    // True from Play (or PlayDelayed) until the end, Stop or Pause.
    bool IsPlaying() const { return playing && !paused; }
    bool IsPaused() const { return paused; }

    // Starts the clip: from the current position when stopped, from the beginning when it was
    // already playing or paused. Nothing without a clip; a disabled source logs a warning.
    void Play();
    // As Play, the position starting to move after `delay` seconds of real time.
    void PlayDelayed(float delay);
    // Plays `clip` once over whatever plays; it does not touch the position or IsPlaying.
    void PlayOneShot(AudioClip* oneShotClip, float volumeScale = 1.f);
    int OneShotCount() const { return oneShots; }
    void Stop();
    void Pause();
    void UnPause();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioService;
    friend class AudioDevice;
    struct OneShot {
        Ref<AudioClip> clip;
        float volumeScale;
    };
    bool CanPlay() const;
    void Begin(float delay);
    void Rewind();
    void Advance(float dt);

    Ref<AudioClip> clip;
    Ref<AudioMixerGroup> output;
    bool loop = false;
    bool playOnAwake = true;
    bool mute = false;
    float pitch = 1.f;
    float volume = 1.f;
    float spatialBlend = 0.f;
    float minDistance = 1.f;
    float maxDistance = 500.f;

    float position = 0.f;
    float delayLeft = 0.f;
    bool playing = false;
    bool paused = false;
    bool enabledBefore = false;
    int oneShots = 0;
    // What the mixer has not heard of yet: each start (or seek) and each stop counts up, and the
    // one-shots wait here until it takes them.
    uint64_t startCount = 0;
    uint64_t stopCount = 0;
    std::vector<OneShot> newOneShots;
};

} // namespace Engine
