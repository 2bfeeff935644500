#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Engine {
class Camera;
}

namespace NorvixGames::MinimapSystem {

// Draws its camera on demand instead of in the engine's camera pass: `updateRate` times a second
// of real time, every frame at 0, never below 0.
class MapRenderCamera : public Engine::Behaviour {
public:
    int updateRate = 30;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Engine::Routine RenderRoutine();
    void RenderNow();

    Engine::Ref<Engine::Camera> camera;
    Engine::RoutineId routine = 0;
};

} // namespace NorvixGames::MinimapSystem
