/*
 * Switches the game into and out of a photo mode and applies its camera, colour, vignette, filter
 * and frame settings. Awake gathers the components and saves the camera brain's settings; Activate
 * swaps event systems, camera priority, volume and blit feature together, and uses the saved
 * values to go back. Slider handlers map a slider's position through a MinMax range onto the lens,
 * the camera offset, the volume profile or the vignette image. ResetValues serves activation, the
 * reset input and application quit alike.
 */
#include "NorvixGames/PhotoMode/PhotoMode.h"

#include <cmath>
#include <string>

#include "NorvixGames/PhotoMode/Blit.h"
#include "NorvixGames/PhotoMode/PhotoModeDebugger.h"
#include "NorvixGames/PhotoMode/PhotoModeInputs.h"
#include "NorvixGames/VixGUI/MultiSwitch/TextMultiSwitch.h"
#include "engine/cameras/CameraOffset.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Volume.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace NorvixGames::PhotoMode {

// Copies only the assigned references and ranges. Members left out, such as the components found
// in Awake, the frame list and photoModeOn, start from their defaults, and the copy's own Awake
// fills them. A new setting must be added to this list or copies lose it.
PhotoMode::PhotoMode(const PhotoMode& other)
    : Engine::Behaviour(other), playerObject(other.playerObject), frameGroup(other.frameGroup),
      frameSwitch(other.frameSwitch), photoModeMenus(other.photoModeMenus), photoModeGrid(other.photoModeGrid),
      photoModeVignette(other.photoModeVignette), postProcessingMaterial(other.postProcessingMaterial),
      blit(other.blit), photoModeDebugger(other.photoModeDebugger), fieldOfView(other.fieldOfView),
      viewRoll(other.viewRoll), camDist(other.camDist), focusDistance(other.focusDistance),
      aperture(other.aperture), exposure(other.exposure), contrast(other.contrast), saturation(other.saturation),
      vignette(other.vignette), verticalArm(other.verticalArm), verticalArmSpeed(other.verticalArmSpeed) {}

// Returns the current system unless it is the photo mode's own; then the first other one that is
// active and enabled, or null if there is none.
Engine::EventSystem* PhotoMode::GameEventSystem() const {
    auto* current = Engine::EventSystem::Current();
    if (!current || current != photoModeEventSystem.Get()) return current;
    for (auto* system : Engine::SceneObject::FindObjectsOfType<Engine::EventSystem>())
        if (system != current && system->IsActiveAndEnabled()) return system;
    return nullptr;
}

void PhotoMode::Awake() {
    // The last component to awake becomes the target of the static setters.
    instance = this;
    if (auto* brain = Engine::SceneObject::FindObjectOfType<Engine::CameraBrain>()) {
        projectCameraBrain = brain;
        // Update mode and blend style are read before photo mode changes them, because
        // ProjectCameraBrainConfig and BlendTimeReset restore these values on leaving.
        project_brain_update = brain->UpdateMode();
        project_brain_blend = brain->DefaultBlend().Style;
    }
    // Must come before GameEventSystem(), which compares against this member to tell the two
    // systems apart.
    photoModeEventSystem = GetComponentInChildren<Engine::EventSystem>(true);
    projectEventSystem = GameEventSystem();
    photoModeInputs = GetComponent<PhotoModeInputs>();
    photoModeCamera = GetComponentInChildren<Engine::VirtualCamera>(true);
    if (photoModeCamera) photoModeCameraOffset = photoModeCamera->GetComponent<Engine::CameraOffset>();
    if (auto* ui = GetSceneObject()->FindChild(UIName)) photoModeUI = ui->GetTransform();

    photoModeVolume = GetComponentInChildren<Engine::Volume>(true);
    if (photoModeVolume) {
        // The volume stays off until Activate turns it on, so its effects do not touch the normal
        // game picture.
        photoModeVolume->GetSceneObject()->SetActive(false);
        photoModeVolumeProfile = photoModeVolume->Profile();
    }

    if (photoModeMenus) photoModeMenusCanvas = photoModeMenus->GetComponent<Engine::CanvasGroup>();
    if (photoModeEventSystem && projectEventSystem.Get() != photoModeEventSystem.Get())
        photoModeEventSystem->SetEnabled(false);

    if (photoModeInputs) {
        photoModeInputs->ResetEvent.AddListener(this, &PhotoMode::ResetValues);
        photoModeInputs->ToggleGridEvent.AddListener(this, &PhotoMode::ToggleGrid);
        photoModeInputs->ToggleInterfaceEvent.AddListener(this, &PhotoMode::ToggleUI);
    }
    // Kept for ResetValues, which removes a chosen filter by putting this shader back.
    unlitShader = Engine::Shader::Find(Engine::Shader::UnlitTexture);

    if (auto* debugger = photoModeDebugger.Get()) {
        // The player is reported only when absent; the other three are reported either way.
        if (!playerObject) debugger->PlayerAvailability(false);
        debugger->BlitAvailability(blit.Get() != nullptr);
        debugger->VolumeAvailability(photoModeVolume.Get() != nullptr);
        debugger->CameraOffsetAvailability(photoModeCameraOffset.Get() != nullptr);
    }

    if (photoModeUI && photoModeUI->GetSceneObject()->ActiveSelf()) photoModeUI->GetSceneObject()->SetActive(false);
    // Filled in child order, which makes a position in this list the index that OnFrameSwitch
    // receives.
    frames.clear();
    if (frameGroup)
        for (size_t i = 0; i < frameGroup->GetTransform()->ChildCount(); ++i)
            frames.emplace_back(frameGroup->GetTransform()->GetChild(i)->GetSceneObject());
}

void PhotoMode::Start() {
    if (!frameSwitch) return;
    std::vector<std::string> texts;
    // Labels count from one, indexes from zero: three frames read "1", "2", "3", and picking "3"
    // shows frames[2].
    for (size_t i = 0; i < frames.size(); ++i) texts.push_back(std::to_string(i + 1));
    frameSwitch->Initialize(texts, 0);
    // Subscribed only now, so no frame shows before the player picks one.
    frameSwitch->OnSwitch.Add(this, &PhotoMode::OnFrameSwitch);
}

// Undoes the subscriptions of Awake and Start one by one; a listener added there needs its removal
// here.
void PhotoMode::OnDestroy() {
    if (auto* inputs = photoModeInputs.Get()) {
        inputs->ResetEvent.RemoveListener(this, &PhotoMode::ResetValues);
        inputs->ToggleGridEvent.RemoveListener(this, &PhotoMode::ToggleGrid);
        inputs->ToggleInterfaceEvent.RemoveListener(this, &PhotoMode::ToggleUI);
    }
    if (auto* sw = frameSwitch.Get()) sw->OnSwitch.Remove(this, &PhotoMode::OnFrameSwitch);
    // Cleared only if it still points here, so destroying an older component does not unhook a
    // newer one.
    if (instance.Get() == this) instance.Reset();
}

void PhotoMode::OnApplicationQuit() { ResetValues(); }

// Looked up anew on each call; null without a profile or without this effect in it, and the slider
// handlers then do nothing.
Engine::DepthOfField* PhotoMode::Dof() const {
    Engine::DepthOfField* out = nullptr;
    if (auto* profile = photoModeVolumeProfile.Get()) profile->TryGet(out);
    return out;
}

Engine::ColorAdjustments* PhotoMode::ColorAdj() const {
    Engine::ColorAdjustments* out = nullptr;
    if (auto* profile = photoModeVolumeProfile.Get()) profile->TryGet(out);
    return out;
}

void PhotoMode::Activate(bool active) {
    if (photoModeVolume) photoModeVolume->GetSceneObject()->SetActive(active);
    OnPhotoModeActivation.Invoke(active);
    if (photoModeUI) photoModeUI->GetSceneObject()->SetActive(active);
    // Entering twice must not take the photo mode's own system for the game's, or the game's UI
    // would stay switched off after leaving.
    if (active)
        if (auto* game = GameEventSystem()) projectEventSystem = game;
    auto* own = photoModeEventSystem.Get();
    // The game's system is switched opposite to the photo mode's own. The comparison keeps one
    // system from being switched both ways.
    if (auto* game = projectEventSystem.Get(); game && game != own) game->SetEnabled(!active);
    if (own) own->SetEnabled(active);
    ProjectCameraBrainConfig(active);
    // Must run before photoModeOn changes: on leaving, the flag is still true, so ToggleUI inside
    // can bring hidden menus back. On a first entry it is still false and ToggleUI does nothing.
    ResetValues();
    photoModeOn = active;
    if (photoModeCamera) photoModeCamera->SetPriority(active ? ActivePriority : InactivePriority);
    if (blit) blit->SetActive(active);
    if (active)
        if (auto* slider = GetComponentInChildren<Engine::Slider>())
            SetEventSystemSelectedObj(slider->GetSceneObject());
}

void PhotoMode::ProjectCameraBrainConfig(bool active) {
    auto* brain = projectCameraBrain.Get();
    if (!brain) return;
    // Lets the camera keep moving while the game's time scale is zero.
    brain->SetIgnoreTimeScale(active);
    brain->SetUpdateMode(active ? Engine::BrainUpdateMode::SmartUpdate : project_brain_update);
    StartCoroutine(BlendTimeReset(active));
}

// Sets the blend time to zero until the end of the frame, so the camera change caused by the new
// priority does not glide. A blend time of 2 becomes 0 for that frame and then 2 again, while the
// style stays as set here.
Engine::Routine PhotoMode::BlendTimeReset(bool active) {
    Engine::Ref<Engine::CameraBrain> brain = projectCameraBrain;
    if (!brain) co_return;
    auto blend = brain->DefaultBlend();
    const float keptTime = blend.Time;
    blend.Time = 0.f;
    blend.Style = active ? Engine::CameraBlendStyle::Cut : project_brain_blend;
    brain->SetDefaultBlend(blend);
    co_await Engine::WaitForEndOfFrame{};
    // The brain may have been destroyed during the wait, so the weak reference is tested again.
    if (!brain) co_return;
    // Read again rather than reusing the old copy, so other blend changes made during the wait
    // survive.
    blend = brain->DefaultBlend();
    blend.Time = keptTime;
    brain->SetDefaultBlend(blend);
}

// Does nothing when no photo mode is alive or it has no camera.
void PhotoMode::SetPositionAndRotation(const Engine::Vector3& position, const Engine::Quaternion& rotation) {
    auto* self = instance.Get();
    if (!self || !self->photoModeCamera) return;
    self->photoModeCamera->GetTransform()->SetPositionAndRotation(position, rotation);
}

void PhotoMode::SetPlayerObject(Engine::SceneObject* player) {
    auto* self = instance.Get();
    if (!self || !player || !self->photoModeCamera) return;
    self->playerObject = player;
    // Only the position is taken over; the camera keeps its rotation.
    self->photoModeCamera->GetTransform()->SetPosition(player->GetTransform()->Position());
}

// False for a missing slider or one whose ends are equal, where a fraction has no meaning. In that
// case t is left unset, so callers must test the result before reading it.
bool PhotoMode::Fraction(const Engine::Slider* slider, float& t) {
    if (!slider || slider->MinValue() == slider->MaxValue()) return false;
    t = slider->NormalizedValue();
    return true;
}

// Unlike the other handlers this does not go through Fraction, so a slider with equal ends is not
// rejected.
void PhotoMode::FieldOfView(const Engine::Slider* slider) {
    if (!slider || !photoModeCamera) return;
    auto lens = photoModeCamera->Lens();
    // With a range of 60 to 20, for example, a slider at a quarter gives 60 + 0.25 * (20 - 60) =
    // 50.
    lens.FieldOfView = fieldOfView.Lerp(slider->NormalizedValue());
    photoModeCamera->SetLens(lens);
}

void PhotoMode::ViewRoll(const Engine::Slider* slider) {
    float t;
    if (!Fraction(slider, t) || !photoModeCamera) return;
    auto lens = photoModeCamera->Lens();
    lens.Dutch = viewRoll.Lerp(t);
    photoModeCamera->SetLens(lens);
}

void PhotoMode::CameraDistance(const Engine::Slider* slider) {
    float t;
    if (!Fraction(slider, t) || !photoModeCameraOffset) return;
    // The offset is read, changed in one part and written back, because its y belongs to
    // CraneCamera.
    auto offset = photoModeCameraOffset->Offset();
    offset.z = camDist.Lerp(t);
    photoModeCameraOffset->SetOffset(offset);
}

void PhotoMode::FocusDistance(const Engine::Slider* slider) {
    float t;
    // The effect is tested first and Fraction second, so t is filled in before Lerp uses it.
    if (auto* d = Dof(); d && Fraction(slider, t)) d->focusDistance.Override(focusDistance.Lerp(t));
}

void PhotoMode::Aperture(const Engine::Slider* slider) {
    float t;
    if (auto* d = Dof(); d && Fraction(slider, t)) d->aperture.Override(aperture.Lerp(t));
}

void PhotoMode::Exposure(const Engine::Slider* slider) {
    float t;
    if (auto* c = ColorAdj(); c && Fraction(slider, t)) c->postExposure.Override(exposure.Lerp(t));
}

void PhotoMode::Contrast(const Engine::Slider* slider) {
    float t;
    if (auto* c = ColorAdj(); c && Fraction(slider, t)) c->contrast.Override(contrast.Lerp(t));
}

void PhotoMode::Saturation(const Engine::Slider* slider) {
    float t;
    if (auto* c = ColorAdj(); c && Fraction(slider, t)) c->saturation.Override(saturation.Lerp(t));
}

void PhotoMode::Vignette(const Engine::Slider* slider) {
    float t;
    if (!Fraction(slider, t)) return;
    // The sign picks the colour and the size gives the opacity. With slider and range both -1 to
    // 1, a value of -0.5 is fraction 0.25, Lerp gives -0.5, and the result is black at alpha 0.5;
    // at 0 the overlay is fully transparent.
    Engine::Color color = slider->Value() > 0.f ? Engine::Color::White() : Engine::Color(0.f, 0.f, 0.f, 1.f);
    color.a = std::abs(vignette.Lerp(t));
    vignetteColor = color;
    if (photoModeVignette) photoModeVignette->SetColor(color);
}

void PhotoMode::ChangeFilter(const Engine::Shader* shader) {
    if (postProcessingMaterial && shader) postProcessingMaterial->SetShader(shader);
}

void PhotoMode::ChangeFrame(Engine::SceneObject* frame) {
    // The old frame is hidden before the new one is shown, so picking the same frame again leaves
    // it visible. A null frame just hides the old one.
    ResetFrame();
    photoModeFrame = frame;
    if (frame) frame->SetActive(true);
}

void PhotoMode::ResetFrame() {
    if (auto* frame = photoModeFrame.Get()) frame->SetActive(false);
}

void PhotoMode::OnFrameSwitch(const std::string&, int index) {
    // The text is ignored; an index outside the list leaves the present frame as it is.
    if (index < 0 || static_cast<size_t>(index) >= frames.size()) return;
    ChangeFrame(frames[static_cast<size_t>(index)].Get());
}

void PhotoMode::ResetValues() {
    if (photoModeCameraOffset) photoModeCameraOffset->SetOffset(Engine::Vector3(0.f, 0.f, 0.f));
    // This is slider value 0, not fraction 0: on a slider from -1 to 1 it is the middle, where
    // handlers would see 0.5.
    if (photoModeMenus)
        for (auto* slider : photoModeMenus->GetComponentsInChildren<Engine::Slider>()) slider->SetValue(0.f);
    if (photoModeMenusCanvas && photoModeMenusCanvas->Alpha() == 0.f) ToggleUI();
    if (postProcessingMaterial && unlitShader) postProcessingMaterial->SetShader(unlitShader);
    if (auto* current = Engine::EventSystem::Current()) SetEventSystemSelectedObj(current->CurrentSelectedObject());
}

void PhotoMode::ToggleUI() {
    if (!photoModeOn || !photoModeMenusCanvas) return;
    // Hides through alpha, so the menu objects stay active. Only exactly 0 counts as hidden: an
    // alpha of 0.4 goes to 0, not to 1.
    photoModeMenusCanvas->SetAlpha(photoModeMenusCanvas->Alpha() == 0.f ? 1.f : 0.f);
}

void PhotoMode::ToggleGrid() {
    if (!photoModeOn || !photoModeGrid) return;
    photoModeGrid->SetActive(!photoModeGrid->ActiveSelf());
}

void PhotoMode::Update() {
    if (photoModeOn && photoModeInputs) CraneCamera(photoModeInputs->modifier2_value);
}

void PhotoMode::CraneCamera(float value) {
    // An infinite input would otherwise drive the offset to infinity, from where no finite step
    // brings it back.
    if (!photoModeCameraOffset || !std::isfinite(value)) return;
    auto offset = photoModeCameraOffset->Offset();
    // Unscaled time keeps the arm moving while the game is paused. Input 0.5 at speed 2 over 0.02
    // seconds gives a step of 0.02.
    const float step = std::abs(value) * verticalArmSpeed * Engine::Time::UnscaledDeltaTime();
    // The limit is compared with the height before the step, and each direction has its own limit,
    // so an arm at one end can still move back.
    if (value < 0.f && offset.y > verticalArm.min) offset.y -= step;
    else if (value > 0.f && offset.y < verticalArm.max) offset.y += step;
    else return;
    photoModeCameraOffset->SetOffset(offset);
}

void PhotoMode::SetEventSystemSelectedObj(Engine::SceneObject* object) {
    auto* current = Engine::EventSystem::Current();
    if (!current) return;
    // Clearing first makes even an already selected object go through a fresh selection, which
    // ResetValues relies on.
    current->SetSelectedObject(nullptr);
    current->SetSelectedObject(object);
}

} // namespace NorvixGames::PhotoMode
