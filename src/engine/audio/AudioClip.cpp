/*
 * Makes clips either from a bare length or from decoded WAV data, and hands them to the current
 * runtime or the resource store. The constructors throw on impossible values, so Length, Channels
 * and Frequency of a clip made through them can be divided by. Load looks in the store first, then
 * tries a WAV file, then the general resource loader.
 */
#include "engine/audio/AudioClip.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"

namespace Engine {

AudioClip::AudioClip(std::string name, float lengthSeconds, int channels, int frequency)
    : Asset(std::move(name)), length(lengthSeconds), channels(channels), frequency(frequency) {
    // Written as a negated comparison so that NaN is refused too; `lengthSeconds < 0` would let it
    // pass.
    if (!(lengthSeconds >= 0.f)) throw std::invalid_argument("Audio clip length can not be negative");
    if (channels < 1) throw std::invalid_argument("Audio clip needs at least one channel");
    if (frequency < 1) throw std::invalid_argument("Audio clip frequency must be positive");
}

AudioClip::AudioClip(std::string name, WavData data) : Asset(std::move(name)) {
    if (data.Channels < 1) throw std::invalid_argument("Audio clip needs at least one channel");
    if (data.Frequency < 1) throw std::invalid_argument("Audio clip frequency must be positive");
    channels = data.Channels;
    frequency = data.Frequency;
    samples = std::move(data.Samples);
    // Drops an incomplete last frame: 7 samples in 2 channels become 7 / 2 * 2 = 6.
    samples.resize(samples.size() / static_cast<size_t>(channels) * static_cast<size_t>(channels));
    // Frames over frequency: 88200 stereo samples are 44100 frames, which at 44100 Hz last 1
    // second.
    length = static_cast<float>(static_cast<double>(samples.size() / static_cast<size_t>(channels)) / frequency);
}

AudioClip* AudioClip::Create(const std::string& name, float lengthSeconds, int channels, int frequency) {
    return Runtime::Current().CreateAsset<AudioClip>(name, lengthSeconds, channels, frequency);
}

AudioClip* AudioClip::Create(const std::string& name, WavData data) {
    return Runtime::Current().CreateAsset<AudioClip>(name, std::move(data));
}

AudioClip* AudioClip::Load(const std::string& name) {
    const std::string key = Folder + name;
    AudioClip* clip = Resources::Find<AudioClip>(key);
    if (!clip) {
        const auto wav = Resources::Directory() / (key + ".wav");
        std::error_code ec;
        // With the error code passed in, a path that can't be examined counts as absent instead of
        // throwing.
        if (std::filesystem::exists(wav, ec)) {
            WavData data;
            std::string error;
            if (WavFile::Read(wav, data, error)) clip = Resources::Store(key, std::make_unique<AudioClip>(name, std::move(data)));
            // A broken file is reported and the game goes on without that sound.
            else Log::Error("Audio clip '" + name + "' does not load: " + error);
        }
    }
    // Also reached after a WAV that failed to read, so another source under the same key can still
    // supply the clip.
    if (!clip) clip = Resources::Load<AudioClip>(key);
    // Resources names an asset by its path; a clip reads by its own name.
    if (clip && clip->Name() != name) clip->SetName(name);
    return clip;
}

} // namespace Engine
