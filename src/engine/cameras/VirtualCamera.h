#pragma once
#include <cstdint>

#include "engine/cameras/CameraState.h"
#include "engine/cameras/LensSettings.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace Engine {

class CameraBrain;

// A camera pose a brain may show. Among the enabled virtual cameras the brain shows the one with
// the highest priority; the most recently enabled wins a tie. Each update the pose starts from the
// object's own transform and runs the pipeline components on the object; when a body or aim
// moved it, the object's transform takes that pose (before dutch, noise and extensions).
class VirtualCamera : public Behaviour {
public:
    int Priority() const { return priority; }
    void SetPriority(int value) { priority = value; }

    Transform* Follow() const { return follow.Get(); }
    void SetFollow(Transform* target) { follow = target; }
    Transform* LookAt() const { return lookAt.Get(); }
    void SetLookAt(Transform* target) { lookAt = target; }

    const LensSettings& Lens() const { return lens; }
    void SetLens(const LensSettings& value) { lens = value; }
    float FieldOfView() const { return lens.FieldOfView; }
    void SetFieldOfView(float degrees) { lens.FieldOfView = degrees; }
    float Dutch() const { return lens.Dutch; }
    void SetDutch(float degrees) { lens.Dutch = degrees; }

    // The pose and lens of the last update.
    const CameraState& State() const { return state; }
    // Whether an enabled brain shows this camera now, alone or as part of a blend.
    bool IsLive() const;

    // Recomputes State(); a negative deltaTime snaps every damped component to its target.
    void UpdateCameraState(float deltaTime);
    // The next update snaps instead of continuing from the last one.
    void InvalidatePreviousState() { previousStateValid = false; }

    // Order of enabling among all virtual cameras of the runtime; later is larger.
    uint64_t ActivationSequence() const { return activationSequence; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CameraBrain;
    friend class CameraService;
    // Once per tick of a brain; a gap since the last tick of the same kind snaps.
    void UpdateForTick(float deltaTime, bool fixedTick, uint64_t tick);
    void RunStage(int stage, CameraState& s, float deltaTime, bool& moved);

    int priority = 10;
    Ref<Transform> follow;
    Ref<Transform> lookAt;
    LensSettings lens;
    CameraState state;
    bool previousStateValid = false;
    bool lastTickFixed = false;
    uint64_t lastTick = UINT64_MAX;
    uint64_t activationSequence = 0;
};

} // namespace Engine
