#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine {

class AudioClip;
class AudioSource;

// The sound output on OpenAL Soft: a speaker device, or a loopback device that renders the mix
// into memory on request (tests and recordings). Each frame Sync makes the device's voices
// follow the engine's sources; the sources' own state stays the truth.
class AudioDevice {
public:
    // Null with `error` set when no device opens.
    static std::unique_ptr<AudioDevice> OpenSpeakers(std::string& error);
    static std::unique_ptr<AudioDevice> OpenLoopback(int frequency, std::string& error);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool IsLoopback() const { return loopback; }
    int Frequency() const { return frequency; }
    // Always two: left, right.
    static constexpr int Channels = 2;

    struct Listener {
        Vector3 position;
        Quaternion rotation = Quaternion::Identity();
        float volume = 1.f;
        bool paused = false;
    };
    void Sync(std::span<AudioSource* const> sources, const Listener& listener);
    // Loopback only: mixes `frames` frames (interleaved stereo) into `out`.
    void Render(int frames, std::vector<float>& out);
    // Voices sounding now, one-shots included.
    size_t VoiceCount() const { return voices.size(); }

private:
    struct Voice {
        unsigned source = 0;
        Ref<AudioSource> owner;
        uint64_t ownerId = 0;
        uint64_t clipId = 0;
        bool oneShot = false;
        float volumeScale = 1.f;
        // The owner's start or stop count this voice belongs to.
        uint64_t generation = 0;
        // What OpenAL was last told.
        struct Placed {
            float gain, pitch;
            float position[3];
            float nearDistance, farDistance, rolloff;
            bool loop;
        } placed{};
        bool hasPlaced = false;
    };
    AudioDevice() = default;
    bool Start(void* device, bool isLoopback, int frequencyWanted, std::string& error);
    unsigned BufferOf(const AudioClip& clip);
    bool NewVoice(Voice& voice, const AudioClip& clip, float offsetSeconds);
    void Place(Voice& voice, const AudioSource& source, const Listener& listener);
    void Release(Voice& voice);

    void* device = nullptr;
    void* context = nullptr;
    bool loopback = false;
    int frequency = 0;
    void* renderSamples = nullptr;
    std::vector<Voice> voices;
    struct Buffer {
        uint64_t clipId;
        Ref<AudioClip> clip;
        unsigned buffer;
    };
    std::vector<Buffer> buffers;
};

} // namespace Engine
