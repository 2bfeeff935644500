#pragma once
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace Project {

// The running scores of the player vehicle, each box growing in while its score counts and
// shrinking away after.
class UIVehicleStatisticsPanel : public Engine::Behaviour {
public:
    static constexpr float Smoothing = 20.f;

    // Scene data.
    Engine::Ref<Engine::SceneObject> flyScoreBox;
    Engine::Ref<Engine::Text> flyScoreText;
    Engine::Ref<Engine::SceneObject> driftScoreBox;
    Engine::Ref<Engine::Text> driftScoreText;
    Engine::Ref<Engine::SceneObject> overtakesBox;
    Engine::Ref<Engine::Text> overtakesText;
    Engine::Ref<Engine::SceneObject> highSpeedBox;
    Engine::Ref<Engine::Text> highSpeedText;

    void Update() override;
};

} // namespace Project
