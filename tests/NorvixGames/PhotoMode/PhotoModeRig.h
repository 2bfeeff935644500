/*
 * Builds a scene in code for photo mode tests: a main camera with a brain, a game camera that wins
 * by priority, and an inactive-by-default photo mode hierarchy with its own camera, volume, event
 * system and overlay. A derived fixture calls BuildPhotoMode() once, then drives the photo mode
 * through the protected pointers it fills. Slider changes travel from a slider's listener to the
 * matching PhotoMode member function. The objects are created first, wired to the photo mode's
 * public fields next, and switched on last, followed by one frame.
 */
#pragma once
#include <array>
#include <string>

#include "NorvixGames/PhotoMode/Blit.h"
#include "NorvixGames/PhotoMode/PhotoMode.h"
#include "NorvixGames/PhotoMode/PhotoModeInputs.h"
#include "TestSupport/UITest.h"
#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/CameraOffset.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderService.h"
#include "engine/render/Volume.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace TestSupport {

// A main camera with a brain blending 2 s, a game camera of priority 10, and a photo mode with
// its camera, volume, overlay (nine -1..1 sliders bound to the handlers), event system, grid,
// vignette and filter pass. Call BuildPhotoMode() from SetUp.
class PhotoModeRig : public UITest {
protected:
    using PhotoMode = NorvixGames::PhotoMode::PhotoMode;
    using Handler = void (PhotoMode::*)(const Engine::Slider*);
    // The position in this array ties a handler to its slider: sliders[i] calls Handlers[i]. Tests
    // index sliders by the same order, so a reordering here must be matched in their case tables.
    static constexpr std::array<Handler, 9> Handlers{
        &PhotoMode::FieldOfView, &PhotoMode::ViewRoll, &PhotoMode::CameraDistance, &PhotoMode::FocusDistance,
        &PhotoMode::Aperture,    &PhotoMode::Exposure, &PhotoMode::Contrast,       &PhotoMode::Saturation,
        &PhotoMode::Vignette};

    Engine::Camera* mainCamera = nullptr;
    Engine::CameraBrain* brain = nullptr;
    Engine::VirtualCamera* gameCamera = nullptr;
    PhotoMode* photo = nullptr;
    NorvixGames::PhotoMode::PhotoModeInputs* inputs = nullptr;
    Engine::VirtualCamera* photoCamera = nullptr;
    Engine::CameraOffset* offset = nullptr;
    Engine::Volume* volume = nullptr;
    Engine::CanvasGroup* menus = nullptr;
    std::array<Engine::Slider*, 9> sliders{};
    Engine::EventSystem* photoEvents = nullptr;
    Engine::Material* filter = nullptr;
    NorvixGames::PhotoMode::Blit* blit = nullptr;
    Engine::SceneObject* root = nullptr;

    void BuildPhotoMode() {
        auto* cameraObject = Make("Main Camera");
        cameraObject->SetTag(Engine::Camera::MainCameraTag);
        mainCamera = cameraObject->AddComponent<Engine::Camera>();
        brain = cameraObject->AddComponent<Engine::CameraBrain>();
        brain->SetDefaultBlend({Engine::CameraBlendStyle::EaseInOut, 2.f});
        gameCamera = Make("Game Camera")->AddComponent<Engine::VirtualCamera>();
        gameCamera->SetPriority(10);

        root = Make("PhotoMode");
        // The root stays inactive while its components, children and fields are put in place, so
        // the photo mode becomes active only when its wiring is complete.
        root->SetActive(false);
        inputs = root->AddComponent<NorvixGames::PhotoMode::PhotoModeInputs>();
        photo = root->AddComponent<PhotoMode>();
        auto* cam = Make("Photo Camera", root);
        photoCamera = cam->AddComponent<Engine::VirtualCamera>();
        // With 1 against the game camera's 10, the brain keeps the game camera until the photo
        // mode raises this priority on entry.
        photoCamera->SetPriority(1);
        offset = cam->AddComponent<Engine::CameraOffset>();
        volume = Make("Volume", root)->AddComponent<Engine::Volume>();
        auto* profile = runtime->CreateAsset<Engine::VolumeProfile>();
        profile->Add<Engine::DepthOfField>();
        profile->Add<Engine::ColorAdjustments>();
        volume->SetProfile(profile);
        photoEvents = Engine::UI::CreateEventSystem("PhotoEvents", root);

        auto* ui = Engine::UI::CreateCanvas(PhotoMode::UIName, Engine::Canvas::Mode::ScreenSpaceOverlay, root);
        auto* menuObject = Engine::UI::CreateUIObject("Menus", ui->GetSceneObject())->GetSceneObject();
        menus = menuObject->AddComponent<Engine::CanvasGroup>();
        for (size_t i = 0; i < sliders.size(); ++i) {
            auto* s = Engine::UI::CreateSlider("Slider " + std::to_string(i), menuObject);
            s->SetMinValue(-1.f);
            s->SetMaxValue(1.f);
            // Starting at 0.5 instead of 0 lets a test see that entry resets the sliders. No
            // handler runs here.
            s->SetValueWithoutNotify(0.5f);
            // The slider and the handler are copied because they are loop locals, while the photo
            // mode is held through a Ref that is checked first, so a slider that changes after the
            // photo mode is destroyed calls nothing.
            s->OnValueChanged.AddListener([p = Engine::Ref<PhotoMode>(photo), s, h = Handlers[i]](float) {
                if (p) (p.Get()->*h)(s);
            });
            sliders[i] = s;
        }
        photo->photoModeMenus = menuObject;
        photo->photoModeGrid = Engine::UI::CreateUIObject("Grid", ui->GetSceneObject())->GetSceneObject();
        photo->photoModeVignette = Engine::UI::CreateUIObject("Vignette", ui->GetSceneObject())
                                       ->GetSceneObject()
                                       ->AddComponent<Engine::Image>();
        filter = runtime->CreateAsset<Engine::Material>(std::string(Engine::Shader::UnlitTexture));
        photo->postProcessingMaterial = filter;
        blit = runtime->CreateAsset<NorvixGames::PhotoMode::Blit>();
        blit->SetName("Photo Filter");
        blit->blitMaterial = filter;
        // The pass starts off, so a test that finds it active knows that entering the photo mode
        // switched it on.
        blit->SetActive(false);
        Engine::RenderService::Get().AddRendererFeature(blit);
        photo->blit = blit;
        root->SetActive(true);
        // One frame lets the brain pick its camera, so a test can rely on the game camera being
        // active as soon as set-up ends.
        Step();
    }
};

} // namespace TestSupport
