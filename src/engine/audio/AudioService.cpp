/*
 * Keeps the list of enabled sources, moves their clocks on at the start of a frame and passes them
 * to the device at its end. The sources' state advances the same way with or without a device, so
 * silence changes nothing in the game's timing. Sources add and remove themselves as they are
 * enabled and disabled, and report each started play to Record.
 */
#include "engine/audio/AudioService.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderService.h"

namespace Engine {

AudioService& AudioService::Get() { return Runtime::Current().GetService<AudioService>(); }

AudioService::AudioService() = default;
// Defined here, where AudioDevice is a complete type, as destroying the unique_ptr to it requires.
AudioService::~AudioService() = default;

bool AudioService::OpenDevice() {
    // One OpenAL context is current at a time: the old device goes first.
    device.reset();
    std::string error;
    device = AudioDevice::OpenSpeakers(error);
    if (!device) Log::Info("audio: " + error + "; the game runs silent");
    // A fraction of a frame left over from the old device means nothing at the new one's rate.
    pendingFrames = 0.0;
    return device != nullptr;
}

bool AudioService::OpenLoopback(int frequency) {
    device.reset();
    std::string error;
    device = AudioDevice::OpenLoopback(frequency, error);
    if (!device) Log::Warning("audio: " + error + "; nothing is mixed");
    pendingFrames = 0.0;
    return device != nullptr;
}

void AudioService::CloseDevice() { device.reset(); }

bool AudioService::IsLoopback() const { return device && device->IsLoopback(); }

int AudioService::OutputFrequency() const { return device ? device->Frequency() : 0; }

void AudioService::OnEndOfFrame() {
    if (!device) {
        // Silent: the one-shots asked for are done with.
        for (auto& ref : sources)
            if (auto* source = ref.Get()) source->newOneShots.clear();
        return;
    }
    // A member, so its storage is reused from frame to frame.
    enabled.clear();
    for (auto& ref : sources)
        if (auto* source = ref.Get()) enabled.push_back(source);
    AudioDevice::Listener listener{{}, Quaternion::Identity(), listenerVolume, listenerPaused};
    // The ear is where the live camera is; a scene without one hears from the origin.
    if (Runtime::Current().FindService<RenderService>())
        if (auto* camera = Camera::Main(); camera && camera->GetSceneObject()) {
            auto* transform = camera->GetSceneObject()->GetTransform();
            listener.position = transform->Position();
            listener.rotation = transform->Rotation();
        }
    // Also takes each source's queued one-shots and empties the queue.
    device->Sync(enabled, listener);
    if (!device->IsLoopback()) return;
    // The mix keeps pace with the game's real clock, whole frames at a time.
    pendingFrames += static_cast<double>(Time::UnscaledDeltaTime()) * device->Frequency();
    const int frames = static_cast<int>(pendingFrames);
    if (frames <= 0) return;
    // The fraction is carried over so the sound does not fall behind. At 44100 Hz a step of 1/64
    // second is 689.0625 frames: 689 are rendered and 0.0625 stays, which adds one extra frame
    // every 16 steps.
    pendingFrames -= frames;
    device->Render(frames, mix);
    // The sink gets a view of `mix`, which the next render overwrites; it has to copy what it
    // wants to keep.
    if (loopbackSink) loopbackSink(mix);
}

// The pause stops the clocks here, while Sync pauses the voices; both are needed for sound and
// position to stay together.
void AudioService::OnFrameStart() {
    if (listenerPaused) return;
    float dt = Time::UnscaledDeltaTime();
    if (dt <= 0.f) return;
    for (auto& ref : sources)
        if (auto* source = ref.Get()) source->Advance(dt);
}

std::vector<AudioSource*> AudioService::PlayingSources() const {
    std::vector<AudioSource*> out;
    for (auto& ref : sources)
        if (auto* source = ref.Get(); source && source->IsPlaying()) out.push_back(source);
    return out;
}

int AudioService::PlayCount(std::string_view clipName) const {
    return static_cast<int>(
        std::count_if(plays.begin(), plays.end(), [&](const PlayRecord& r) { return r.ClipName == clipName; }));
}

void AudioService::Add(AudioSource* source) { sources.emplace_back(source); }

void AudioService::Remove(AudioSource* source) {
    // Erasing in place keeps the others in the order they were enabled.
    auto it = std::find_if(sources.begin(), sources.end(), [&](const Ref<AudioSource>& r) { return r.Get() == source; });
    if (it != sources.end()) sources.erase(it);
}

void AudioService::Record(AudioSource& source, const AudioClip& clip, bool oneShot, float volumeScale, float delay) {
    if (plays.size() >= MaxPlayRecords) plays.pop_front();
    auto* object = source.GetSceneObject();
    // Names are copied, so a record stays readable after its clip or object is gone.
    plays.push_back({clip.Name(), object ? object->Name() : std::string(), Ref<AudioSource>(&source), oneShot,
                     volumeScale, delay, Runtime::Current().frameCount});
}

} // namespace Engine
