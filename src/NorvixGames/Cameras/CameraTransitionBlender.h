#pragma once
#include <vector>

#include "engine/cameras/CameraBlendDefinition.h"
#include "engine/cameras/CameraBlenderSettings.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Component.h"

namespace NorvixGames::Cameras {

// Adds blends from the virtual camera on its object to other cameras into the brain's custom
// blends when the scene starts. The settings asset is shared, so the additions hold for every
// user of it for the rest of the run.
class CameraTransitionBlender : public Engine::Behaviour {
public:
    struct CameraTransitionSettings {
        Engine::Ref<Engine::VirtualCamera> camera;
        Engine::CameraBlendDefinition blend;
    };

    // Scene data.
    bool findSettingsFromMainCamera = false;
    Engine::Ref<Engine::CameraBlenderSettings> blenderSettings;
    std::vector<CameraTransitionSettings> transitions;

    void Awake() override;
};

} // namespace NorvixGames::Cameras
