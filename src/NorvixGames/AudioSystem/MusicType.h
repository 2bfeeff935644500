#pragma once
#include <string>
#include <vector>

#include "NorvixGames/AudioSystem/AudioType.h"
#include "engine/core/Asset.h"

namespace NorvixGames::AudioSystem {

// A playlist: its tracks and what follows the end of a track. Asset data, fixed when made.
class MusicType : public Engine::Asset {
public:
    enum class LoopType { None = 0, LastMusic = 1, RandomMusic = 2 };

    MusicType() = default;
    MusicType(std::string name, LoopType loop, std::vector<AudioType*> musics);
    static MusicType* Create(std::string name, LoopType loop, std::vector<AudioType*> musics);

    LoopType Loop() const { return loop; }
    const std::vector<Engine::Ref<AudioType>>& Musics() const { return musics; }

    // A uniformly random track; throws std::out_of_range for an empty playlist.
    AudioType* GetRandomMusic() const;

private:
    LoopType loop = LoopType::None;
    std::vector<Engine::Ref<AudioType>> musics;
};

} // namespace NorvixGames::AudioSystem
