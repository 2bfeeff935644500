#include "content/Scenes/MapCameras.h"

#include "NorvixGames/Cameras/CameraTransitionBlender.h"
#include "NorvixGames/Cameras/FreeCamera.h"
#include "NorvixGames/Cameras/FreeCameraStandardInputProvider.h"
#include "NorvixGames/Cameras/IsometricCamera.h"
#include "Project/Scripts/Managers/GameManager.h"
#include "Project/Scripts/Vehicles/PlayerVehicleController.h"
#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/CameraNoise.h"
#include "engine/cameras/ThirdPersonFollow.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/OwnedAssets.h"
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

void Blend(SceneObject* from, VirtualCamera* to);
void BuildRigs(Transform* car, Transform* garage);

// Waits for the spawner's vehicle, then builds the rigs on it; a later vehicle (a swap) takes the
// free-follow rig with it.
class RigsOnPlayerVehicle : public Behaviour {
public:
    Ref<Transform> garage;

    void Update() override {
        auto* vehicle = Project::GameManager::PlayerVehicle();
        if (!vehicle || vehicle == current.Get()) return;
        current = vehicle;
        Transform* car = vehicle->GetTransform();
        if (!rig) {
            if (!garage) return;
            BuildRigs(car, garage.Get());
            rig = SceneObject::Find(MapCameras::FreeFollowRigName)->GetComponent<NorvixGames::Cameras::FreeCamera>();
            return;
        }
        rig->GetVirtualCamera()->SetFollow(car);
        rig->pivot.SetTransform(car);
    }

private:
    Ref<Project::PlayerVehicleController> current;
    Ref<NorvixGames::Cameras::FreeCamera> rig;
};

// The player's view, kept beside the walking body rather than under it: the body is switched off
// while it jumps out of a car, and the view must follow the eyes through that move.
class EyesView : public Behaviour {
public:
    Ref<Transform> eyes;

    void LateUpdate() override {
        auto* view = GetComponent<VirtualCamera>();
        auto* source = eyes.Get();
        if (!view) return;
        const bool shown = source && source->GetSceneObject()->ActiveSelf();
        if (view->Enabled() != shown) view->SetEnabled(shown);
        if (shown) GetTransform()->SetPositionAndRotation(source->Position(), source->Rotation());
    }
};

void Blend(SceneObject* from, VirtualCamera* to) {
    auto* blender = from->AddComponent<CameraTransitionBlender>();
    blender->findSettingsFromMainCamera = true;
    blender->transitions = {{to, CameraBlendDefinition(CameraBlendStyle::EaseInOut, MapCameras::RigBlendSeconds)}};
}

// Built inactive and woken once whole, so each part wakes with its settings and its partner in place.
void BuildRigs(Transform* car, Transform* garage) {
    auto* follow = SceneObject::Create(MapCameras::FreeFollowRigName);
    follow->SetActive(false);
    auto* followView = follow->AddComponent<VirtualCamera>();
    followView->SetPriority(MapCameras::FreeFollowPriority);
    followView->SetFollow(car);
    follow->AddComponent<ThirdPersonFollow>();
    follow->AddComponent<CameraNoise>();
    follow->AddComponent<NorvixGames::Cameras::FreeCameraStandardInputProvider>();
    follow->AddComponent<NorvixGames::Cameras::FreeCamera>()->pivot.SetTransform(car);

    // Beside the building, not under it: a box's own scale would stretch the offset.
    auto* forecourt = SceneObject::Create("GarageView", garage->GetSceneObject()->Parent())->GetTransform();
    forecourt->SetPosition(Vector3(garage->Position().x, 0.f, garage->Position().z) + GarageViewOffset);
    auto* overview = SceneObject::Create(MapCameras::IsometricRigName);
    overview->SetActive(false);
    auto* overviewView = overview->AddComponent<VirtualCamera>();
    overviewView->SetPriority(MapCameras::IsometricPriority);
    auto* isometric = overview->AddComponent<NorvixGames::Cameras::IsometricCamera>();
    isometric->pivot = forecourt;
    isometric->distance = 40.f;
    isometric->minDistance = 20.f;
    isometric->maxDistance = 60.f;
    isometric->topLimit = isometric->bottomLimit = isometric->leftLimit = isometric->rightLimit = 30.f;

    Blend(follow, overviewView);
    Blend(overview, followView);
    follow->SetActive(true);
    overview->SetActive(true);
}

} // namespace

void MapCameras::AddMainCamera() {
    auto* main = SceneObject::Create(MainCameraName);
    main->SetTag(Camera::MainCameraTag);
    main->AddComponent<Camera>()->SetFieldOfView(70.f);
    auto* brain = main->AddComponent<CameraBrain>();
    // Switching between the player's and the car's views is a cut; the rigs bring their own blends.
    brain->SetDefaultBlend({CameraBlendStyle::Cut, 0.f});
    brain->SetCustomBlends(OwnedAssets::Own(main, Runtime::Current().CreateAsset<CameraBlenderSettings>()));
}

void MapCameras::AddPlayerView(SceneObject* player, SceneObject* eyes) {
    auto* object = SceneObject::Create(PlayerViewName, player);
    object->SetActive(false);
    object->GetTransform()->SetPositionAndRotation(eyes->GetTransform()->Position(), eyes->GetTransform()->Rotation());
    auto* view = object->AddComponent<VirtualCamera>();
    view->SetFieldOfView(70.f);
    view->SetPriority(PlayerViewPriority);
    object->AddComponent<EyesView>()->eyes = eyes->GetTransform();
    object->SetActive(true);
}

void MapCameras::AddRigs(Transform* garage) {
    SceneObject::Create("MapCameraRigs")->AddComponent<RigsOnPlayerVehicle>()->garage = garage;
}

} // namespace Content
