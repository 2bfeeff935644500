/*
 * Poses the main camera and the sun from the component's framing settings. The settings take
 * effect only when UpdateScene() runs, so recentring or copying them needs a call to it
 * afterwards.
 */
#include "NorvixGames/IconGenerateSystem/IconModel.h"

#include "NorvixGames/Utilities/SceneObjectExtensions.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace NorvixGames::IconCreator {

using Engine::Vector3;

void IconModel::Awake() {
    // A light assigned in the scene wins over the search.
    if (sunLight) return;
    for (auto* light : Engine::SceneObject::FindObjectsOfType<Engine::Light>()) {
        if (light->Type() == Engine::LightType::Directional) {
            sunLight = light;
            return;
        }
    }
}

void IconModel::UpdateScene() {
    if (!mainCamera) mainCamera = Engine::Camera::Main();
    if (auto* camera = mainCamera.Get()) {
        const Engine::Quaternion r = Engine::Quaternion::Euler(cameraRotation);
        // The camera backs away from the framing point along its own view direction. The x shift
        // follows the camera's right axis but the y shift follows world up, so tilting the camera
        // does not tilt the vertical shift. Both are subtracted: the camera moves left and down,
        // and the model appears further right and up.
        const Vector3 position = GetTransform()->Position() + cameraOffset + (r * Vector3::Back()) * cameraDistance -
                                 (r * Vector3::Right()) * cameraViewOffset.x - Vector3::Up() * cameraViewOffset.y;
        camera->GetTransform()->SetPositionAndRotation(position, r);
        camera->SetBackgroundColor(backgroundColor);
        camera->SetClearFlags(cameraClearFlags);
        camera->SetFieldOfView(cameraFieldOfView);
    }
    if (auto* sun = sunLight.Get()) {
        sun->GetTransform()->SetRotation(Engine::Quaternion::Euler(sunDirection));
        sun->SetIntensity(sunIntensity);
        sun->SetColor(sunColor);
    }
}

void IconModel::RecenterCameraView() {
    const Engine::Bounds bounds = Utilities::SceneObjectExtensions::CalculateBounds(GetSceneObject());
    // Stored relative to the model, so the framing survives moving it: a centre at (10,1,0) on a
    // model at (10,0,0) gives (0,1,0).
    cameraOffset = bounds.center - GetTransform()->Position();
}

// The sun reference stays as it was too; a new framing field has to be added here to be copied.
void IconModel::CopySettingsFrom(const IconModel& other) {
    cameraDistance = other.cameraDistance;
    cameraFieldOfView = other.cameraFieldOfView;
    cameraViewOffset = other.cameraViewOffset;
    cameraRotation = other.cameraRotation;
    cameraOffset = other.cameraOffset;
    cameraClearFlags = other.cameraClearFlags;
    backgroundColor = other.backgroundColor;
    sunDirection = other.sunDirection;
    sunIntensity = other.sunIntensity;
    sunColor = other.sunColor;
}

} // namespace NorvixGames::IconCreator
