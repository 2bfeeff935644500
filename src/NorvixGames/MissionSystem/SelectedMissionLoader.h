#pragma once
#include "engine/core/Component.h"

namespace NorvixGames::MissionSystem {

// Loads whatever mission is selected: at its creation and on each selection. When it goes, the
// selected mission goes too (also one still loading, once its load ends).
class SelectedMissionLoader : public Engine::Behaviour {
public:
    static constexpr const char* NOT_SELECTED_WARNING = "Any mission not selected";

    bool loadOnCreate = true;
    bool loadOnSelect = true;

    void Load();

    void Awake() override;
    void OnDestroy() override;
};

} // namespace NorvixGames::MissionSystem
