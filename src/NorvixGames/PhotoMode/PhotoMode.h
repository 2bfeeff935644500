#pragma once
#include <vector>

#include "NorvixGames/PhotoMode/MinMax.h"
#include "engine/cameras/CameraBlendDefinition.h"
#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/CameraOffset.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Volume.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

namespace Engine {
class Material;
class Shader;
class Slider;
} // namespace Engine

namespace NorvixGames::VixGUI {
class TextMultiSwitch;
}

namespace NorvixGames::PhotoMode {

class Blit;
class PhotoModeDebugger;
class PhotoModeInputs;

using PhotoModeEvent = Engine::NoticeList<bool>;

// The scene's photo mode: its own virtual camera, volume, overlay "PhotoMode_UI" and event system,
// and the filter pass. Activating it cuts to its camera, runs the game's camera brain on unscaled
// time and resets every slider; deactivating reverses it.
class PhotoMode : public Engine::Behaviour {
public:
    static constexpr const char* UIName = "PhotoMode_UI";
    static constexpr int ActivePriority = 99;
    static constexpr int InactivePriority = 1;

    static PhotoMode* Instance() { return instance.Get(); }

    // Scene data.
    Engine::Ref<Engine::SceneObject> playerObject;
    Engine::Ref<Engine::SceneObject> frameGroup;
    Engine::Ref<VixGUI::TextMultiSwitch> frameSwitch;
    Engine::Ref<Engine::SceneObject> photoModeMenus;
    Engine::Ref<Engine::SceneObject> photoModeGrid;
    Engine::Ref<Engine::Image> photoModeVignette;
    Engine::Ref<Engine::Material> postProcessingMaterial;
    Engine::Ref<Blit> blit;
    Engine::Ref<PhotoModeDebugger> photoModeDebugger;
    float photoModeCameraXAxis = 0.f;
    float photoModeCameraYAxis = 0.f;
    MinMax fieldOfView{30.f, 90.f};
    MinMax viewRoll{-90.f, 90.f};
    MinMax camDist{3.f, -3.f};
    MinMax focusDistance{0.1f, 20.f};
    MinMax aperture{1.f, 32.f};
    MinMax exposure{-3.f, 3.f};
    MinMax contrast{-50.f, 50.f};
    MinMax saturation{-100.f, 100.f};
    MinMax vignette{-1.f, 1.f};
    MinMax verticalArm{-1.f, 1.f};
    float verticalArmSpeed = 0.01f;

    // Raised by Activate with the new state.
    PhotoModeEvent OnPhotoModeActivation;

    PhotoMode() = default;
    // A copy is not the scene's photo mode until it is created.
    PhotoMode(const PhotoMode& other);
    PhotoMode& operator=(const PhotoMode&) = delete;

    void Activate(bool active);
    static void SetPositionAndRotation(const Engine::Vector3& position, const Engine::Quaternion& rotation);
    static void SetPlayerObject(Engine::SceneObject* player);

    // Slider handlers: each maps the slider's place in its range onto its output range.
    void FieldOfView(const Engine::Slider* slider);
    void ViewRoll(const Engine::Slider* slider);
    void CameraDistance(const Engine::Slider* slider);
    void FocusDistance(const Engine::Slider* slider);
    void Aperture(const Engine::Slider* slider);
    void Exposure(const Engine::Slider* slider);
    void Contrast(const Engine::Slider* slider);
    void Saturation(const Engine::Slider* slider);
    void Vignette(const Engine::Slider* slider);

    void ChangeFilter(const Engine::Shader* shader);
    void ChangeFrame(Engine::SceneObject* frame);
    void ResetFrame();
    void OnFrameSwitch(const std::string& value, int index);
    void ResetValues();
    void ToggleUI();
    void ToggleGrid();
    void CraneCamera(float value);
    void SetEventSystemSelectedObj(Engine::SceneObject* object);

    bool PhotoModeOn() const { return photoModeOn; }
    Engine::VirtualCamera* PhotoModeCamera() const { return photoModeCamera.Get(); }
    Engine::CameraOffset* PhotoModeCameraOffset() const { return photoModeCameraOffset.Get(); }
    Engine::Transform* PhotoModeUI() const { return photoModeUI.Get(); }
    Engine::Volume* PhotoModeVolume() const { return photoModeVolume.Get(); }
    // The overrides of the volume's profile, none once it is gone.
    Engine::DepthOfField* Dof() const;
    Engine::ColorAdjustments* ColorAdj() const;
    Engine::EventSystem* ProjectEventSystem() const { return projectEventSystem.Get(); }
    Engine::EventSystem* PhotoModeEventSystem() const { return photoModeEventSystem.Get(); }
    Engine::SceneObject* PhotoModeFrame() const { return photoModeFrame.Get(); }
    Engine::Color VignetteColor() const { return vignetteColor; }
    const std::vector<Engine::Ref<Engine::SceneObject>>& Frames() const { return frames; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    void ProjectCameraBrainConfig(bool active);
    Engine::Routine BlendTimeReset(bool active);
    // The current event system unless it is the photo mode's own: then another enabled one.
    Engine::EventSystem* GameEventSystem() const;
    // The slider's place in its range; false for an empty range.
    static bool Fraction(const Engine::Slider* slider, float& t);

    static inline Engine::Ref<PhotoMode> instance;

    Engine::Ref<Engine::EventSystem> projectEventSystem;
    Engine::Ref<Engine::CameraBrain> projectCameraBrain;
    Engine::BrainUpdateMode project_brain_update = Engine::BrainUpdateMode::LateUpdate;
    Engine::CameraBlendStyle project_brain_blend = Engine::CameraBlendStyle::EaseInOut;
    Engine::Ref<Engine::EventSystem> photoModeEventSystem;
    Engine::Ref<PhotoModeInputs> photoModeInputs;
    Engine::Ref<Engine::VirtualCamera> photoModeCamera;
    Engine::Ref<Engine::CameraOffset> photoModeCameraOffset;
    Engine::Ref<Engine::Transform> photoModeUI;
    Engine::Ref<Engine::SceneObject> photoModeFrame;
    Engine::Ref<Engine::Volume> photoModeVolume;
    Engine::Ref<Engine::VolumeProfile> photoModeVolumeProfile;
    Engine::Ref<Engine::CanvasGroup> photoModeMenusCanvas;
    const Engine::Shader* unlitShader = nullptr;
    bool photoModeOn = false;
    Engine::Color vignetteColor = Engine::Color(0.f, 0.f, 0.f, 0.f);
    std::vector<Engine::Ref<Engine::SceneObject>> frames;
};

} // namespace NorvixGames::PhotoMode
