#pragma once
#include "NorvixGames/Patterns/SingletonComponent.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace NorvixGames::Navigators {
class OnScreenNavigationMarkerObject;
}

namespace Project {

// The garage's guidance: on foot a screen-edge icon leads to the driver's seat; seated, it leads
// to the exit, whose map-selection area opens only then.
class GarageSceneManager : public NorvixGames::Patterns::SingletonComponent<GarageSceneManager> {
public:
    // Scene data.
    Engine::Ref<NorvixGames::Navigators::OnScreenNavigationMarkerObject> sitMarker;
    Engine::Ref<NorvixGames::Navigators::OnScreenNavigationMarkerObject> exitMarker;
    Engine::Ref<Engine::SceneObject> mapSelectionArea;

    // After every Update, so a get-on or get-off of this frame shows in this frame.
    void LateUpdate() override;

private:
    void ShowMarker(NorvixGames::Navigators::OnScreenNavigationMarkerObject* marker, bool show);
};

} // namespace Project
