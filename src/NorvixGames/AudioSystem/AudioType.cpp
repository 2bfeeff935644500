/*
 * Builds sound assets from plain data, bringing the numeric settings into range once so that
 * readers need no checks.
 */
#include "NorvixGames/AudioSystem/AudioType.h"

#include "engine/core/Runtime.h"
#include "engine/math/Mathf.h"

namespace NorvixGames::AudioSystem {

// Out-of-range input is clamped, not refused: a pitch of 5 becomes 3 and a volume of 1.4 becomes
// 1.
AudioType::AudioType(std::string name, const Data& data)
    : Engine::Asset(std::move(name)), clip(data.Clip), output(data.Output), loop(data.Loop),
      playOnCreate(data.PlayOnCreate), pitch(Engine::Mathf::Clamp(data.Pitch, -3.f, 3.f)),
      volume(Engine::Mathf::Clamp01(data.Volume)), spatialBlend(Engine::Mathf::Clamp01(data.SpatialBlend)) {}

AudioType* AudioType::Create(std::string name, const Data& data) {
    return Engine::Runtime::Current().CreateAsset<AudioType>(std::move(name), data);
}

} // namespace NorvixGames::AudioSystem
