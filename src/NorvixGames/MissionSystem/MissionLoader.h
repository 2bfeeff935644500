#pragma once
#include <memory>

#include "engine/assets/AssetHandle.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace NorvixGames::MissionSystem {

class Mission;

// Loads and unloads one mission's scene additively. It keeps the state asked for last and works
// toward it one operation at a time: a request that comes while the opposite operation runs is
// carried out after it, a load of a loaded mission and an unload of an unloaded one do nothing.
class MissionLoader : public std::enable_shared_from_this<MissionLoader> {
public:
    static constexpr int LoadPriority = 100;

    explicit MissionLoader(Mission* mission);

    Engine::Event<> OnLoaded;
    Engine::Event<> OnUnloaded;

    void Load();
    void Unload();
    void Reload() {
        Unload();
        Load();
    }

    bool IsLoading() const { return loadOperation.IsValid() && !loadOperation.IsDone(); }
    bool IsUnloading() const { return unloadOperation.IsValid() && !unloadOperation.IsDone(); }
    // False again once the scene is gone, also when something else unloaded it.
    bool IsLoaded() const { return isLoaded && loadedScene.IsLoaded(); }
    // The scene of the last completed load; kept after the unload.
    Engine::Scene LoadedScene() const { return loadedScene; }
    Mission* GetMission() const;

    const Engine::AssetHandle<Engine::Scene>& LoadOperation() const { return loadOperation; }
    const Engine::AssetHandle<Engine::Scene>& UnloadOperation() const { return unloadOperation; }

private:
    void Advance();
    void StartLoad();
    void StartUnload();
    void LoadCompleted(const Engine::AssetHandle<Engine::Scene>& done);
    void UnloadCompleted(const Engine::AssetHandle<Engine::Scene>& done);
    std::string MissionName() const;

    Engine::Ref<Mission> mission;
    Engine::AssetHandle<Engine::Scene> loadOperation;
    Engine::AssetHandle<Engine::Scene> unloadOperation;
    bool wantLoaded = false;
    bool isLoaded = false;
    Engine::Scene loadedScene;
};

} // namespace NorvixGames::MissionSystem
