/*
 * Mirrors the engine's audio sources as OpenAL sources, called voices here, and mixes them to
 * speakers or into memory. Start makes the context current, which the al calls in the other
 * methods depend on. Sync then runs in a fixed order: release voices that no longer match their
 * owner, create the missing ones, place and start or pause them, and last free unused buffers. A
 * voice matches its owner through the start or stop count it was created under, so a restart or
 * stop is noticed without any call from the source to the device.
 */
#include "engine/audio/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"

namespace Engine {

namespace {

// The header holds the device as void*, which keeps the OpenAL headers out of the files that
// include it.
ALCdevice* Dev(void* d) { return static_cast<ALCdevice*>(d); }

// OpenAL plays no pitch of 0 or below; the engine's own clock holds such a source still.
constexpr float MinPitch = 0.01f;
constexpr float MaxPitch = 8.f;

// ALSA's own error printer, silenced.
void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}

// A machine without a sound card makes OpenAL and ALSA print their own lines while a device is
// looked for; the caller's one line says it instead. A user who wants OpenAL's lines sets
// ALSOFT_LOGLEVEL. The environment is set before main, while no other thread can read it.
const bool quietOpenAl = [] { return setenv("ALSOFT_LOGLEVEL", "0", 0) == 0; }();

// Looks ALSA up at run time, so a machine without the library or the symbol just skips this. The
// handle is not closed, as the handler installed in the library has to stay in force.
void QuietProbe() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    if (void* alsa = dlopen("libasound.so.2", RTLD_LAZY))
        if (auto set = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"))) set(QuietAlsa);
}

} // namespace

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers(std::string& error) {
    QuietProbe();
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        error = "no audio device";
        return nullptr;
    }
    std::unique_ptr<AudioDevice> out(new AudioDevice());
    if (!out->Start(device, false, 0, error)) return nullptr;
    return out;
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback(int frequency, std::string& error) {
    // Asked of the null device, since this has to be known before any device is open.
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
        error = "the OpenAL library has no loopback device";
        return nullptr;
    }
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    ALCdevice* device = open ? open(nullptr) : nullptr;
    if (!device) {
        error = "cannot open the OpenAL loopback device";
        return nullptr;
    }
    std::unique_ptr<AudioDevice> out(new AudioDevice());
    if (!out->Start(device, true, frequency, error)) return nullptr;
    return out;
}

bool AudioDevice::Start(void* openedDevice, bool isLoopback, int frequencyWanted, std::string& error) {
    // Stored before anything can fail: on an early return the caller drops the object, and its
    // destructor closes the device.
    device = openedDevice;
    loopback = isLoopback;
    std::vector<ALCint> attributes;
    if (loopback) {
        auto supported = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
            alcGetProcAddress(Dev(device), "alcIsRenderFormatSupportedSOFT"));
        renderSamples = alcGetProcAddress(Dev(device), "alcRenderSamplesSOFT");
        // Render writes pairs of floats, so no other format will do.
        if (!supported || !renderSamples ||
            !supported(Dev(device), frequencyWanted, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
            error = "the loopback device can not render float stereo at " + std::to_string(frequencyWanted) + " Hz";
            return false;
        }
        attributes = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                      ALC_FREQUENCY, frequencyWanted};
    }
    // Plain stereo panning: head-related filtering would colour what the tests measure.
    if (alcIsExtensionPresent(Dev(device), "ALC_SOFT_HRTF")) attributes.insert(attributes.end(), {ALC_HRTF_SOFT, ALC_FALSE});
    // OpenAL reads the attribute list up to this 0 and would run past the end without it.
    attributes.push_back(0);
    ALCcontext* created = alcCreateContext(Dev(device), attributes.data());
    if (!created) {
        error = "cannot create an OpenAL context";
        return false;
    }
    context = created;
    // The al calls below act on the current context, so this has to come before them.
    alcMakeContextCurrent(created);
    ALCint rate = 0;
    alcGetIntegerv(Dev(device), ALC_FREQUENCY, 1, &rate);
    // The device may run at another rate than the one asked for; the caller counts frames by the
    // real one.
    frequency = rate > 0 ? rate : frequencyWanted;
    // Full gain up to the near distance, then falling as near / distance until the far distance,
    // beyond which it stays level. With a near distance of 1, a source 4 away plays at 1 / 4.
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    alDopplerFactor(0.f);
    alListener3f(AL_POSITION, 0.f, 0.f, 0.f);
    return true;
}

AudioDevice::~AudioDevice() {
    if (context) {
        // Sources go before buffers, because OpenAL refuses to delete a buffer still attached to a
        // source. Both need the context, and the context has to be gone before the device can
        // close.
        for (auto& voice : voices) alDeleteSources(1, &voice.source);
        for (auto& buffer : buffers) alDeleteBuffers(1, &buffer.buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(static_cast<ALCcontext*>(context));
    }
    if (device) alcCloseDevice(Dev(device));
}

// Uploads a clip's samples once and reuses the buffer while the clip exists; returns 0 when OpenAL
// reports an error. Any channel count but 1 is taken as stereo, so the caller has to turn away
// clips with more than two.
unsigned AudioDevice::BufferOf(const AudioClip& clip) {
    for (auto& b : buffers)
        if (b.clipId == clip.InstanceId() && b.clip) return b.buffer;
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    const auto& samples = clip.Samples();
    alBufferData(buffer, clip.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(int16_t)), clip.Frequency());
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    buffers.push_back({clip.InstanceId(), Ref<AudioClip>(const_cast<AudioClip*>(&clip)), buffer});
    return buffer;
}

// Completes `voice` and stores a copy of it. On false nothing is stored and the play goes unheard,
// while the source's own clock runs on; Sync tries a clip's voice again next frame, but a one-shot
// is not retried.
bool AudioDevice::NewVoice(Voice& voice, const AudioClip& clip, float offsetSeconds) {
    // OpenAL mixes only mono and stereo clips.
    if (!clip.HasSamples() || clip.Channels() > 2) return false;
    ALuint buffer = BufferOf(clip);
    if (!buffer) return false;
    // OpenAL keeps an error until it is read. Clearing it here makes the check below speak for
    // alGenSources alone.
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return false;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    if (offsetSeconds > 0.f) alSourcef(source, AL_SEC_OFFSET, std::min(offsetSeconds, clip.Length()));
    voice.source = source;
    voice.clipId = clip.InstanceId();
    voices.push_back(voice);
    return true;
}

// Leaves 0 as the source, the mark by which Sync then erases the voice from the list.
void AudioDevice::Release(Voice& voice) {
    alSourceStop(voice.source);
    alDeleteSources(1, &voice.source);
    voice.source = 0;
}

void AudioDevice::Place(Voice& voice, const AudioSource& source, const Listener& listener) {
    const ALuint s = voice.source;
    float gain = source.mute ? 0.f : std::max(source.volume, 0.f) * voice.volumeScale;
    if (auto* group = source.output.Get()) gain *= group->Gain();
    // The listener stays at OpenAL's origin looking down -z; sources are placed relative to the
    // engine's listener (x right, y up, z forward). A partial blend pulls the source in toward the
    // listener, so 0 sounds plain and centred and 1 fully placed.
    const float blend = std::clamp(source.spatialBlend, 0.f, 1.f);
    // With the listener unrotated at the origin, a source at (0, 0, 10) and a blend of 0.5 gives
    // (0, 0, 5), sent as (0, 0, -5), which is ahead for OpenAL. Attenuation then works from 5 too,
    // not 10. Without a scene object the source stays centred.
    Vector3 at{};
    if (blend > 0.f)
        if (auto* object = source.GetSceneObject())
            at = Quaternion::Inverse(listener.rotation) * (object->GetTransform()->Position() - listener.position) * blend;
    // One-shots do not loop even when their source does, since they end only by running out or by
    // a stop. A blend of 0 also turns the rolloff off.
    const Voice::Placed now{gain,
                            std::clamp(source.pitch, MinPitch, MaxPitch),
                            {at.x, at.y, -at.z},
                            std::max(source.minDistance, 0.0001f),
                            std::max(source.maxDistance, source.minDistance),
                            blend > 0.f ? 1.f : 0.f,
                            !voice.oneShot && source.loop};
    // Only what changed goes to OpenAL: each call takes its lock.
    const Voice::Placed& was = voice.placed;
    // A new voice's record is all zeros, which could equal a wanted value and hide that OpenAL was
    // never told it; the first pass therefore sends everything.
    const bool first = !voice.hasPlaced;
    if (first || now.gain != was.gain) {
        alSourcef(s, AL_GAIN, now.gain);
        // OpenAL caps a source's gain at 1 unless this limit is raised, and a group at +20 dB
        // alone asks for 10.
        alSourcef(s, AL_MAX_GAIN, std::max(now.gain, 1.f));
    }
    if (first || now.pitch != was.pitch) alSourcef(s, AL_PITCH, now.pitch);
    if (first || now.loop != was.loop) alSourcei(s, AL_LOOPING, now.loop ? AL_TRUE : AL_FALSE);
    if (first) alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
    if (first || now.position[0] != was.position[0] || now.position[1] != was.position[1] ||
        now.position[2] != was.position[2])
        alSource3f(s, AL_POSITION, now.position[0], now.position[1], now.position[2]);
    if (first || now.nearDistance != was.nearDistance) alSourcef(s, AL_REFERENCE_DISTANCE, now.nearDistance);
    if (first || now.farDistance != was.farDistance) alSourcef(s, AL_MAX_DISTANCE, now.farDistance);
    if (first || now.rolloff != was.rolloff) alSourcef(s, AL_ROLLOFF_FACTOR, now.rolloff);
    voice.placed = now;
    voice.hasPlaced = true;
}

void AudioDevice::Sync(std::span<AudioSource* const> sources, const Listener& listener) {
    alListenerf(AL_GAIN, std::max(listener.volume, 0.f));

    // A one-shot lives until its owner's stop count moves on or OpenAL has played it out. A clip's
    // voice lives while its owner plays that clip under the same start count: if SetTime raises
    // the count from 3 to 4, the voice made under 3 is released, and the code below makes a new
    // one at the new position.
    auto live = [&](const Voice& v) {
        AudioSource* owner = v.owner.Get();
        if (!owner || std::find(sources.begin(), sources.end(), owner) == sources.end()) return false;
        if (v.oneShot) {
            if (owner->stopCount != v.generation) return false;
            // Starts as stopped, so a failed query releases the voice instead of keeping it
            // forever.
            ALint state = AL_STOPPED;
            alGetSourcei(v.source, AL_SOURCE_STATE, &state);
            return state != AL_STOPPED;
        }
        AudioClip* clip = owner->clip.Get();
        return owner->playing && clip && clip->InstanceId() == v.clipId && owner->startCount == v.generation;
    };
    for (auto& voice : voices)
        if (!live(voice)) Release(voice);
    std::erase_if(voices, [](const Voice& v) { return v.source == 0; });

    for (AudioSource* source : sources) {
        if (!source) continue;
        for (auto& shot : source->newOneShots)
            if (auto* clip = shot.clip.Get()) {
                Voice voice{0, Ref<AudioSource>(source), source->InstanceId(), 0, true, std::max(shot.volumeScale, 0.f),
                            source->stopCount};
                NewVoice(voice, *clip, 0.f);
            }
        source->newOneShots.clear();
        AudioClip* clip = source->clip.Get();
        if (!source->playing || !clip) continue;
        auto found = std::find_if(voices.begin(), voices.end(),
                                  [&](const Voice& v) { return !v.oneShot && v.ownerId == source->InstanceId(); });
        // Paused and delayed sources get their voice here too; it waits unstarted until the hold
        // below ends. Starting from the source's position lets a device opened in mid-play join at
        // the right place.
        if (found == voices.end()) {
            Voice voice{0, Ref<AudioSource>(source), source->InstanceId(), 0, false, 1.f, source->startCount};
            NewVoice(voice, *clip, source->position);
        }
    }

    for (auto& voice : voices) {
        // Not null here: the voices kept above have a live owner among `sources`, and the new ones
        // were made from that list.
        AudioSource* source = voice.owner.Get();
        Place(voice, *source, listener);
        // A paused source holds its one-shots too; a delay holds only its own clip.
        const bool hold = listener.paused || source->paused || (!voice.oneShot && source->delayLeft > 0.f);
        // A voice that OpenAL has stopped is left alone. The output can reach a clip's end shortly
        // before the engine's clock does, and playing it again would repeat the beginning.
        ALint state = AL_INITIAL;
        alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
        if (hold && state == AL_PLAYING) alSourcePause(voice.source);
        else if (!hold && (state == AL_INITIAL || state == AL_PAUSED)) alSourcePlay(voice.source);
    }

    // A one-shot can outlast its clip object, so the buffer waits until no voice uses it.
    std::erase_if(buffers, [&](const Buffer& b) {
        if (b.clip || std::any_of(voices.begin(), voices.end(), [&](const Voice& v) { return v.clipId == b.clipId; }))
            return false;
        alDeleteBuffers(1, &b.buffer);
        return true;
    });
}

// Sizes `out` in every case: 735 frames make 1470 floats. On a speaker device nothing is written
// into it.
void AudioDevice::Render(int frames, std::vector<float>& out) {
    out.resize(static_cast<size_t>(std::max(frames, 0)) * Channels);
    if (frames <= 0 || !loopback || !renderSamples) return;
    reinterpret_cast<LPALCRENDERSAMPLESSOFT>(renderSamples)(Dev(device), out.data(), frames);
}

} // namespace Engine
