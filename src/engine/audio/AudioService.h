#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/RuntimeService.h"

namespace Engine {

class AudioClip;
class AudioDevice;
class AudioSource;

// The runtime's audio: the enabled sources, the listener's volume and pause, and a record of the
// plays started. At the start of each frame it moves the playing sources on by the frame's real
// time. Without a device (the default) it is silent; with one, at the end of each frame the
// device's mix follows the sources, heard from the main camera. A loopback device renders the
// frame's real time of sound and hands it to the sink.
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

    AudioService();
    ~AudioService() override;

    void OnFrameStart() override;
    void OnEndOfFrame() override;

    // The speakers. False, with one log line, when there are none: the game then runs silent.
    bool OpenDevice();
    // A device that mixes into memory, `frequency` frames a second, two channels. False, with
    // one log line, when the OpenAL library has none.
    bool OpenLoopback(int frequency = 44100);
    void CloseDevice();
    bool HasDevice() const { return device != nullptr; }
    bool IsLoopback() const;
    // The device's frames a second, 0 without one.
    int OutputFrequency() const;

    // Receives each frame's loopback mix, interleaved left and right.
    using Sink = std::function<void(std::span<const float>)>;
    void SetLoopbackSink(Sink sink) { loopbackSink = std::move(sink); }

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
    std::unique_ptr<AudioDevice> device;
    Sink loopbackSink;
    double pendingFrames = 0.0;
    std::vector<float> mix;
    std::vector<AudioSource*> enabled;
    float listenerVolume = 1.f;
    bool listenerPaused = false;
};

} // namespace Engine
