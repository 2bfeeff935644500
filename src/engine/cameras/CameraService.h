#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/RuntimeService.h"

namespace Engine {

class VirtualCamera;
class CameraBrain;

// Keeps the enabled virtual cameras and brains and runs the brains: after every physics step for
// brains in fixed-update mode, and after LateUpdate, animation and tweens for the others.
class CameraService : public RuntimeService {
public:
    static CameraService& Get();

    // After the animation and tween services (priority 0) in the same phase.
    int Priority() const override { return 100; }
    void OnFixedStep(float deltaTime) override;
    void OnLateFrame() override;

    // Enabled ones, in the order they were enabled.
    const std::vector<Ref<VirtualCamera>>& VirtualCameras() const { return cameras; }
    const std::vector<Ref<CameraBrain>>& Brains() const { return brains; }

    // The enabled virtual camera of highest priority; of equal ones the most recently enabled.
    VirtualCamera* TopCamera() const;

private:
    friend class VirtualCamera;
    friend class CameraBrain;
    void Add(VirtualCamera* camera);
    void Remove(VirtualCamera* camera);
    void Add(CameraBrain* brain);
    void Remove(CameraBrain* brain);

    std::vector<Ref<VirtualCamera>> cameras;
    std::vector<Ref<CameraBrain>> brains;
    uint64_t nextActivation = 0;
};

} // namespace Engine
