#pragma once
#include "engine/cameras/CameraState.h"
#include "engine/core/Component.h"

namespace Engine {

class VirtualCamera;

// The order in which a virtual camera runs the components on its object: the body places the
// camera, the aim turns it, then the lens's dutch is applied, then noise, then the finishing
// extensions.
enum class CameraStage { Body, Aim, Noise, Finalize };

// A step of a virtual camera's pipeline, on the camera's own object. Switched off, it is skipped.
class VirtualCameraComponent : public Behaviour {
public:
    virtual CameraStage Stage() const = 0;
    // A negative deltaTime means there is no previous frame to continue from: damping snaps.
    virtual void MutateCameraState(const VirtualCamera& camera, CameraState& state, float deltaTime) = 0;

    // Share of the remaining way to cover in deltaTime so that about 99% is covered in dampTime
    // seconds; 1 without damping or previous frame.
    static float DampFraction(float dampTime, float deltaTime);
    // `current` moved towards `desired`, damped per axis of the frame `axes`.
    static Vector3 DampTowards(const Vector3& current, const Vector3& desired, const Quaternion& axes,
                               const Vector3& damping, float deltaTime);
};

} // namespace Engine
