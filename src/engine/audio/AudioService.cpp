#include "engine/audio/AudioService.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace Engine {

AudioService& AudioService::Get() { return Runtime::Current().GetService<AudioService>(); }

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
    auto it = std::find_if(sources.begin(), sources.end(), [&](const Ref<AudioSource>& r) { return r.Get() == source; });
    if (it != sources.end()) sources.erase(it);
}

void AudioService::Record(AudioSource& source, const AudioClip& clip, bool oneShot, float volumeScale, float delay) {
    if (plays.size() >= MaxPlayRecords) plays.pop_front();
    auto* object = source.GetSceneObject();
    plays.push_back({clip.Name(), object ? object->Name() : std::string(), Ref<AudioSource>(&source), oneShot,
                     volumeScale, delay, Runtime::Current().frameCount});
}

} // namespace Engine
