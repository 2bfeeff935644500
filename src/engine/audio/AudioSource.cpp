/*
 * Tracks one source's play state on the engine's own clock and does not call the device. Play,
 * Stop and SetTime change the state and raise counters, which the device compares with its voices
 * at the end of the frame. Advance moves the position on and ends or wraps the clip.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioService.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Engine {

// Copies the settings only. Play position, queued one-shots, counters and the first-enable mark
// are left out, so a copy does not start in mid-play.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      clip(other.clip),
      output(other.output),
      loop(other.loop),
      playOnAwake(other.playOnAwake),
      mute(other.mute),
      pitch(other.pitch),
      volume(other.volume),
      spatialBlend(other.spatialBlend),
      minDistance(other.minDistance),
      maxDistance(other.maxDistance) {}

void AudioSource::SetClip(AudioClip* value) {
    if (value == clip.Get()) return;
    Stop();
    clip = value;
}

// Limits the time to the clip: 9 seconds in a clip of 2.5 becomes 2.5, and negative or NaN becomes
// 0. Raising the start count while playing makes the device restart its voice there.
void AudioSource::SetTime(float seconds) {
    float end = clip ? clip->Length() : 0.f;
    position = seconds > 0.f ? (clip ? std::min(seconds, end) : seconds) : 0.f;
    if (playing) ++startCount;
}

void AudioSource::Play() { Begin(0.f); }

void AudioSource::PlayDelayed(float delay) { Begin(delay); }

void AudioSource::PlayOneShot(AudioClip* oneShotClip, float volumeScale) {
    if (!CanPlay()) return;
    if (!oneShotClip) {
        Log::Warning("PlayOneShot was called with a null audio clip on '" + Name() + "'");
        return;
    }
    ++oneShots;
    // The service takes the queue at the end of the frame, mixed or not.
    newOneShots.push_back({Ref<AudioClip>(oneShotClip), volumeScale});
    AudioService::Get().Record(*this, *oneShotClip, true, volumeScale, 0.f);
}

void AudioSource::Stop() {
    // Stop silences the one-shots too; a clip that reaches its end does not.
    ++stopCount;
    newOneShots.clear();
    Rewind();
}

// Leaves the stop count alone, so one-shots sound on when a clip merely ends.
void AudioSource::Rewind() {
    playing = false;
    paused = false;
    position = 0.f;
    delayLeft = 0.f;
}

void AudioSource::Pause() {
    if (playing) paused = true;
}

void AudioSource::UnPause() { paused = false; }

void AudioSource::OnEnable() {
    AudioService::Get().Add(this);
    // playOnAwake counts for the first enabling only.
    if (enabledBefore) return;
    enabledBefore = true;
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
    if (Runtime::Exists())
        if (auto* service = Runtime::Current().FindService<AudioService>()) service->Remove(this);
}

bool AudioSource::CanPlay() const {
    if (IsActiveAndEnabled()) return true;
    Log::Warning("Can not play a disabled audio source '" + Name() + "'");
    return false;
}

void AudioSource::Begin(float delay) {
    if (!CanPlay()) return;
    AudioClip* current = clip.Get();
    if (!current) return;
    // Restarts a clip that is already playing, but keeps a position set while stopped: SetTime(1)
    // and then Play starts at 1 second.
    if (playing) position = 0.f;
    playing = true;
    ++startCount;
    paused = false;
    delayLeft = delay > 0.f ? delay : 0.f;
    AudioService::Get().Record(*this, *current, false, 1.f, delayLeft);
}

void AudioSource::Advance(float dt) {
    if (!playing || paused) return;
    if (delayLeft > 0.f) {
        delayLeft -= dt;
        if (delayLeft > 0.f) return;
        // The time beyond the delay goes to the clip: with 0.25 left and a step of 0.5, it plays
        // 0.25.
        dt = -delayLeft;
        delayLeft = 0.f;
    }
    AudioClip* current = clip.Get();
    if (!current) {
        Rewind();
        return;
    }
    float length = current->Length();
    position += dt * pitch;
    if (position >= 0.f && position < length) return;
    if (loop && length > 0.f) {
        // In a clip of 2 seconds, 5.5 wraps to 1.5. With a negative pitch, -0.5 stays -0.5 after
        // fmod and becomes 1.5 by adding the length.
        position = std::fmod(position, length);
        if (position < 0.f) position += length;
    } else {
        Rewind();
    }
}

} // namespace Engine
