/*
 * Holds the one selected mission and the event that announces it, both shared by the whole
 * program. The load hook starts each run with an empty selection.
 */
#include "NorvixGames/MissionSystem/MissionSelectManager.h"

#include "NorvixGames/MissionSystem/Mission.h"
#include "engine/core/LoadHooks.h"
#include "engine/core/Runtime.h"

namespace NorvixGames::MissionSystem {

namespace {

Engine::Ref<Mission> selected;
Engine::Event<> onMissionSelect;

// The comma expression registers the hook during static initialization; at shutdown it drops the
// selection and the subscribers.
const bool hooked = (Engine::Runtime::AddShutdownHook([] {
                         selected.Reset();
                         onMissionSelect.Clear();
                     }),
                     true);

} // namespace

ENGINE_LOAD_HOOK(BeforeSplashScreen, &MissionSelectManager::InitializeOnLoad);

Mission* MissionSelectManager::SelectedMission() { return selected.Get(); }

Engine::Event<>& MissionSelectManager::OnMissionSelect() { return onMissionSelect; }

void MissionSelectManager::Select(Mission* mission) {
    // Stored before the raise, so that handlers read the new selection.
    selected = mission;
    onMissionSelect.Raise();
}

void MissionSelectManager::InitializeOnLoad() { Select(nullptr); }

} // namespace NorvixGames::MissionSystem
