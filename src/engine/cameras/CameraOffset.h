#pragma once
#include "engine/cameras/VirtualCameraComponent.h"
#include "engine/math/Vector3.h"

namespace Engine {

// Extension: moves the finished camera by an offset in its own axes (x right, y up, z forward).
class CameraOffset : public VirtualCameraComponent {
public:
    CameraStage Stage() const override { return CameraStage::Finalize; }
    void MutateCameraState(const VirtualCamera& camera, CameraState& state, float deltaTime) override;

    Vector3 Offset() const { return offset; }
    void SetOffset(const Vector3& value) { offset = value; }

private:
    Vector3 offset;
};

} // namespace Engine
