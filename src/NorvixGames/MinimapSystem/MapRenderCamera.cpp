/*
 * Turns the camera component off and renders it by hand, from a timed routine at a positive rate
 * or from Update() at 0.
 */
#include "NorvixGames/MinimapSystem/MapRenderCamera.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"

namespace NorvixGames::MinimapSystem {

void MapRenderCamera::Awake() {
    camera = GetComponent<Engine::Camera>();
    if (camera) camera->SetEnabled(false);
}

void MapRenderCamera::OnEnable() {
    if (updateRate > 0) routine = StartCoroutine(RenderRoutine());
}

void MapRenderCamera::OnDisable() {
    if (routine) StopCoroutine(routine);
    routine = 0;
}

void MapRenderCamera::Update() {
    if (updateRate == 0) RenderNow();
}

Engine::Routine MapRenderCamera::RenderRoutine() {
    // A rate of 30 waits 1/30 s between draws. It is read once, so a new positive rate applies
    // from the next enable.
    const float interval = 1.f / static_cast<float>(updateRate);
    while (true) {
        RenderNow();
        co_await Engine::WaitForSecondsRealtime(interval);
    }
}

void MapRenderCamera::RenderNow() {
    if (camera) camera->Render();
}

} // namespace NorvixGames::MinimapSystem
