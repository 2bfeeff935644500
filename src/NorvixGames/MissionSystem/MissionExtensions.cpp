#include "NorvixGames/MissionSystem/MissionExtensions.h"

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>

#include "NorvixGames/MissionSystem/Mission.h"
#include "NorvixGames/MissionSystem/MissionLoader.h"
#include "engine/core/LoadHooks.h"
#include "engine/core/Runtime.h"

namespace NorvixGames::MissionSystem {

namespace {

// Keyed by the asset's instance id: a mission of a runtime that ended never finds a loader of its own.
std::map<uint64_t, std::shared_ptr<MissionLoader>> loaders;

const bool hooked = (Engine::Runtime::AddShutdownHook([] { loaders.clear(); }), true);

} // namespace

ENGINE_LOAD_HOOK(BeforeSplashScreen, &MissionExtensions::InitializeOnLoad);

MissionLoader& MissionExtensions::GetLoader(Mission* mission) {
    if (!mission) throw std::invalid_argument("Mission can not be null");
    auto& loader = loaders[mission->InstanceId()];
    if (!loader) loader = std::make_shared<MissionLoader>(mission);
    return *loader;
}

void MissionExtensions::InitializeOnLoad() { loaders.clear(); }

} // namespace NorvixGames::MissionSystem
