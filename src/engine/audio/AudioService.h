#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/RuntimeService.h"

namespace Engine {

class AudioClip;
class AudioSource;

// The runtime's audio: the enabled sources, the listener's volume and pause, and a record of the
// plays started. At the start of each frame it moves the playing sources on by the frame's real
// time. The headless output is silent.
class AudioService : public RuntimeService {
public:
    // One Play, PlayDelayed or PlayOneShot that started.
    struct PlayRecord {
        std::string ClipName;
        std::string ObjectName;
        Ref<AudioSource> Source;
        bool OneShot;
        float VolumeScale;
        float Delay;
        uint64_t Frame;
    };
    // The oldest records are dropped beyond this many.
    static constexpr size_t MaxPlayRecords = 1024;

    // The current runtime's service.
    static AudioService& Get();

    void OnFrameStart() override;

    // Enabled sources that play (not paused), in the order they were enabled.
    std::vector<AudioSource*> PlayingSources() const;
    const std::deque<PlayRecord>& Plays() const { return plays; }
    // Recorded plays of the clip of that name, one-shots included.
    int PlayCount(std::string_view clipName) const;
    void ClearPlays() { plays.clear(); }

private:
    friend class AudioSource;
    friend class AudioListener;

    void Add(AudioSource* source);
    void Remove(AudioSource* source);
    void Record(AudioSource& source, const AudioClip& clip, bool oneShot, float volumeScale, float delay);

    std::vector<Ref<AudioSource>> sources;
    std::deque<PlayRecord> plays;
    float listenerVolume = 1.f;
    bool listenerPaused = false;
};

} // namespace Engine
