#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"

namespace NorvixGames::IconCreator {

// Frames a model for an icon picture: places the main camera and the sun around it.
class IconModel : public Engine::Behaviour {
public:
    // Scene data. The name under which the icon tool stores the picture.
    std::string saveFile;
    float cameraDistance = 2.f;
    float cameraFieldOfView = 40.f;
    // Framing point relative to the model's position, world axes.
    Engine::Vector3 cameraOffset;
    // Sideways and vertical shift of the camera.
    Engine::Vector2 cameraViewOffset;
    // Degrees.
    Engine::Vector3 cameraRotation;
    Engine::CameraClearFlags cameraClearFlags = Engine::CameraClearFlags::SolidColor;
    Engine::Color backgroundColor{0.f, 0.f, 0.f, 0.f};
    Engine::Color sunColor = Engine::Color::White();
    float sunIntensity = 3.f;
    // Degrees.
    Engine::Vector3 sunDirection{30.f, 50.f, 0.f};
    // The scene's main camera, found on first use.
    Engine::Ref<Engine::Camera> mainCamera;
    // The scene's sun; when unset at creation, the first directional light of the scene.
    Engine::Ref<Engine::Light> sunLight;

    void UpdateScene();
    // Aims the framing point at the centre of the renderers under the model.
    void RecenterCameraView();
    // The framing settings of `other`, not its save file or camera.
    void CopySettingsFrom(const IconModel& other);

    void Awake() override;
};

} // namespace NorvixGames::IconCreator
