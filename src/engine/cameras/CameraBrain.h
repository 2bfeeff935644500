#pragma once
#include <cstdint>

#include "engine/cameras/CameraBlendDefinition.h"
#include "engine/cameras/CameraBlenderSettings.h"
#include "engine/cameras/CameraState.h"
#include "engine/core/Component.h"

namespace Engine {

class Camera;
class VirtualCamera;

// When a brain updates its cameras. Smart updates run with the frame, as LateUpdate does.
enum class BrainUpdateMode { FixedUpdate, LateUpdate, SmartUpdate };

// A blend in progress from the camera that was live to the one that is live now.
struct CameraBlend {
    // The outgoing camera; its pose is followed while it stays enabled and frozen otherwise.
    Ref<VirtualCamera> From;
    Ref<VirtualCamera> To;
    CameraBlendDefinition Definition;
    float TimeInBlend = 0.f;
    CameraState FromState;

    float Duration() const { return Definition.Time; }
    // Weight of the incoming camera.
    float Weight() const { return Definition.Evaluate(Duration() > 0.f ? TimeInBlend / Duration() : 1.f); }
};

// On the object of a real camera (the main camera, as a rule): shows the live virtual camera,
// blending from the previous one, and writes the resulting pose to its transform and the lens to
// its Camera.
class CameraBrain : public Behaviour {
public:
    // Enabled brains, in the order they were enabled; none past the end.
    static int ActiveBrainCount();
    static CameraBrain* GetActiveBrain(int index);

    // The Camera on the brain's object, or none.
    Camera* OutputCamera() const;

    BrainUpdateMode UpdateMode() const { return updateMode; }
    void SetUpdateMode(BrainUpdateMode mode) { updateMode = mode; }
    // Blends and camera updates run on unscaled frame time (fixed-update brains keep the physics step).
    bool IgnoreTimeScale() const { return ignoreTimeScale; }
    void SetIgnoreTimeScale(bool value) { ignoreTimeScale = value; }

    const CameraBlendDefinition& DefaultBlend() const { return defaultBlend; }
    void SetDefaultBlend(const CameraBlendDefinition& blend) { defaultBlend = blend; }
    // Blends by camera names that take the place of the default blend; none when unset.
    CameraBlenderSettings* CustomBlends() const { return customBlends.Get(); }
    void SetCustomBlends(CameraBlenderSettings* settings) { customBlends = settings; }
    // The custom blend for the pair of camera names, else the default blend.
    CameraBlendDefinition LookupBlend(std::string_view from, std::string_view to) const;

    VirtualCamera* ActiveVirtualCamera() const;
    bool IsBlending() const { return blending; }
    // None while no blend runs.
    const CameraBlend* ActiveBlend() const { return blending ? &blend : nullptr; }
    bool IsLive(const VirtualCamera* camera) const;

    // The pose and lens last written to the camera (its own pose until a virtual camera is live).
    const CameraState& CurrentCameraState() const { return output; }
    Vector3 Position() const { return output.Position; }
    Quaternion Rotation() const { return output.Rotation; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CameraService;
    void Tick(float deltaTime, bool fixedTick, uint64_t tick);
    void ChooseCamera(VirtualCamera* top);
    void Write() const;

    BrainUpdateMode updateMode = BrainUpdateMode::LateUpdate;
    bool ignoreTimeScale = false;
    CameraBlendDefinition defaultBlend;
    Ref<CameraBlenderSettings> customBlends;

    Ref<VirtualCamera> active;
    bool blending = false;
    bool blendStarted = false;
    // The outgoing camera keeps moving during the blend; an interrupted blend is frozen instead.
    bool followSource = false;
    CameraBlend blend;
    CameraState output;
};

} // namespace Engine
