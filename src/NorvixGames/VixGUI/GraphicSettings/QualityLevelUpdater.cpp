/*
 * Runs at start-up through the load hook and hands the chosen option's Level to the engine as its
 * quality level index.
 */
#include "NorvixGames/VixGUI/GraphicSettings/QualityLevelUpdater.h"

#include "engine/core/LoadHooks.h"
#include "engine/render/QualitySettings.h"

namespace NorvixGames::VixGUI {

ENGINE_LOAD_HOOK(AfterSceneLoad, &QualityLevelUpdater::Initialize);

void QualityLevelUpdater::UpdateQualityLevel() {
    if (const QualityLevel* option = QualityLevelManager::CurrentQualityLevel())
        Engine::QualitySettings::Instance().SetQualityLevel(option->Level);
}

} // namespace NorvixGames::VixGUI
