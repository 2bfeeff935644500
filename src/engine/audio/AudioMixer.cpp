/*
 * Keeps a mixer's groups and its named float parameters, both found by a linear search over their
 * names. Groups get a pointer back to the mixer, through which they read their volume parameter
 * when their gain is asked for.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/core/Runtime.h"

namespace Engine {

AudioMixer* AudioMixer::Create(const std::string& name) { return Runtime::Current().CreateAsset<AudioMixer>(name); }

AudioMixerGroup* AudioMixer::CreateGroup(const std::string& name) {
    auto* group = Runtime::Current().CreateAsset<AudioMixerGroup>(name, this);
    groups.emplace_back(group);
    return group;
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) const {
    for (auto& group : groups)
        if (group && group->Name() == name) return group.Get();
    return nullptr;
}

void AudioMixer::ExposeParameter(const std::string& name, float defaultValue) {
    if (auto* p = Find(name)) {
        // Exposing a name again also discards a value set through SetFloat.
        p->defaultValue = p->value = defaultValue;
        return;
    }
    parameters.push_back({name, defaultValue, defaultValue});
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
    auto* p = Find(name);
    if (!p) return false;
    p->value = value;
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
    auto* p = Find(name);
    if (!p) return false;
    value = p->value;
    return true;
}

bool AudioMixer::ClearFloat(std::string_view name) {
    auto* p = Find(name);
    if (!p) return false;
    p->value = p->defaultValue;
    return true;
}

// The pointer leads into the vector, so it holds only until ExposeParameter adds another entry.
const AudioMixer::Parameter* AudioMixer::Find(std::string_view name) const {
    for (auto& p : parameters)
        if (p.name == name) return &p;
    return nullptr;
}

AudioMixer::Parameter* AudioMixer::Find(std::string_view name) {
    // Casting const away is sound because this overload runs on a mixer that is not const.
    return const_cast<Parameter*>(static_cast<const AudioMixer*>(this)->Find(name));
}

} // namespace Engine
