#pragma once

namespace NorvixGames::MissionSystem {

class Mission;
class MissionLoader;

// One loader per mission, made on first use and kept for the whole run.
class MissionExtensions {
public:
    // A null mission is an argument error.
    static MissionLoader& GetLoader(Mission* mission);
    // Start-up, before the splash screen: no loaders yet.
    static void InitializeOnLoad();
};

} // namespace NorvixGames::MissionSystem
