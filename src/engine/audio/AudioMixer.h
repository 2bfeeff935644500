#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Asset.h"

namespace Engine {

// A mixer: its groups and its exposed float parameters (volumes in decibels, as a rule).
class AudioMixer : public Asset {
public:
    using Asset::Asset;

    // A mixer made in code; it and its groups live until the runtime ends.
    static AudioMixer* Create(const std::string& name);

    AudioMixerGroup* CreateGroup(const std::string& name);
    // The first group of that name, or null.
    AudioMixerGroup* FindGroup(std::string_view name) const;
    const std::vector<Ref<AudioMixerGroup>>& Groups() const { return groups; }

    // Makes a parameter settable by name, at `defaultValue`; exposing it again redefines it.
    void ExposeParameter(const std::string& name, float defaultValue = 0.f);
    bool HasParameter(std::string_view name) const { return Find(name) != nullptr; }

    // False (and nothing changes) for a name that is not exposed.
    bool SetFloat(std::string_view name, float value);
    bool GetFloat(std::string_view name, float& value) const;
    // Returns the parameter to its default value.
    bool ClearFloat(std::string_view name);

private:
    struct Parameter {
        std::string name;
        float defaultValue;
        float value;
    };
    const Parameter* Find(std::string_view name) const;
    Parameter* Find(std::string_view name);

    std::vector<Ref<AudioMixerGroup>> groups;
    std::vector<Parameter> parameters;
};

} // namespace Engine
