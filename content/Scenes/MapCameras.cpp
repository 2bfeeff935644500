#include "content/Scenes/MapCameras.h"

#include "NorvixGames/Cameras/CameraTransitionBlender.h"
#include "NorvixGames/Cameras/FreeCamera.h"
#include "NorvixGames/Cameras/FreeCameraStandardInputProvider.h"
#include "NorvixGames/Cameras/IsometricCamera.h"
#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/CameraNoise.h"
#include "engine/cameras/ThirdPersonFollow.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace Content {

namespace {

using namespace Engine;
using NorvixGames::Cameras::CameraTransitionBlender;

// The overview looks at the garage's forecourt, south of the building.
constexpr Vector3 GarageViewOffset{0.f, 0.f, -12.f};

void Blend(SceneObject* from, VirtualCamera* to) {
    auto* blender = from->AddComponent<CameraTransitionBlender>();
    blender->findSettingsFromMainCamera = true;
    blender->transitions = {{to, CameraBlendDefinition(CameraBlendStyle::EaseInOut, MapCameras::RigBlendSeconds)}};
}

} // namespace

void MapCameras::AddMainCamera() {
    auto* main = SceneObject::Create(MainCameraName);
    main->SetTag(Camera::MainCameraTag);
    main->AddComponent<Camera>()->SetFieldOfView(70.f);
    auto* brain = main->AddComponent<CameraBrain>();
    // Switching between the player's and the car's views is a cut; the rigs bring their own blends.
    brain->SetDefaultBlend({CameraBlendStyle::Cut, 0.f});
    brain->SetCustomBlends(Runtime::Current().CreateAsset<CameraBlenderSettings>());
}

void MapCameras::AddPlayerView(SceneObject* eyes) {
    auto* view = eyes->AddComponent<VirtualCamera>();
    view->SetFieldOfView(70.f);
    view->SetPriority(PlayerViewPriority);
}

void MapCameras::AddRigs(Transform* car, Transform* garage) {
    auto* free = SceneObject::Create(FreeFollowRigName);
    auto* freeView = free->AddComponent<VirtualCamera>();
    freeView->SetPriority(FreeFollowPriority);
    freeView->SetFollow(car);
    free->AddComponent<ThirdPersonFollow>();
    free->AddComponent<CameraNoise>();
    free->AddComponent<NorvixGames::Cameras::FreeCameraStandardInputProvider>();
    free->AddComponent<NorvixGames::Cameras::FreeCamera>()->pivot.SetTransform(car);

    // Beside the building, not under it: a box's own scale would stretch the offset.
    auto* forecourt = SceneObject::Create("GarageView", garage->GetSceneObject()->Parent())->GetTransform();
    forecourt->SetPosition(Vector3(garage->Position().x, 0.f, garage->Position().z) + GarageViewOffset);
    auto* overview = SceneObject::Create(IsometricRigName);
    auto* overviewView = overview->AddComponent<VirtualCamera>();
    overviewView->SetPriority(IsometricPriority);
    auto* isometric = overview->AddComponent<NorvixGames::Cameras::IsometricCamera>();
    isometric->pivot = forecourt;
    isometric->distance = 40.f;
    isometric->minDistance = 20.f;
    isometric->maxDistance = 60.f;
    isometric->topLimit = isometric->bottomLimit = isometric->leftLimit = isometric->rightLimit = 30.f;

    Blend(free, overviewView);
    Blend(overview, freeView);
}

} // namespace Content
