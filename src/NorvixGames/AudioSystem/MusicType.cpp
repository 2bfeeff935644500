/*
 * Builds playlists and draws random tracks from them.
 */
#include "NorvixGames/AudioSystem/MusicType.h"

#include "NorvixGames/Utilities/ArrayExtensions.h"
#include "engine/core/Runtime.h"

namespace NorvixGames::AudioSystem {

MusicType::MusicType(std::string name, LoopType loop, std::vector<AudioType*> tracks)
    : Engine::Asset(std::move(name)), loop(loop) {
    // Order and duplicates are kept, so in a list of three entries a track listed twice is drawn
    // two times in three.
    for (auto* track : tracks) musics.emplace_back(track);
}

MusicType* MusicType::Create(std::string name, LoopType loop, std::vector<AudioType*> musics) {
    return Engine::Runtime::Current().CreateAsset<MusicType>(std::move(name), loop, std::move(musics));
}

// The draw needs at least one entry; MusicManager tests for an empty list before calling it.
AudioType* MusicType::GetRandomMusic() const { return Utilities::ArrayExtensions::RandomItem(musics).Get(); }

} // namespace NorvixGames::AudioSystem
