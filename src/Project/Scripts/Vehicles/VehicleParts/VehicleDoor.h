#pragma once
#include "Project/Scripts/Vehicles/VehicleParts/VehicleDoorWindow.h"
#include "Project/Scripts/Vehicles/VehicleParts/VehicleSideMirror.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"

namespace NorvixGames::Vehicle {

// A car door hanging on a hinge joint and driven by its motor: the motor pushes it shut while
// closed, drives it while opening or closing, and is off while it hangs open. The hinge's closed
// end lies at angle 0. Once the joint is gone the door comes off and is switched off 30 s later.
class VehicleDoor : public Engine::Behaviour {
public:
    enum class DoorStates { Opened = 0, Opening = 1, Closed = 2, Closing = 3 };
    // A left door opens toward positive hinge angles, a right door toward negative ones.
    enum class DoorSide { Left = 0, Right = 1 };

    VehicleDoor() = default;
    VehicleDoor(const VehicleDoor& other);

    // Scene data.
    DoorSide Side = DoorSide::Left;
    // Optional: the outer handle, punched when the door opens.
    Engine::Ref<Engine::Transform> handle;
    // Optional: played when the door starts to open, and when it latches.
    Engine::Ref<Engine::AudioSource> openAudio;
    Engine::Ref<Engine::AudioSource> closeAudio;

    DoorStates State() const { return state; }
    // The first of each among the door's children; may be none.
    VehicleSideMirror* Mirror() const { return mirror.Get(); }
    VehicleDoorWindow* Window() const { return window.Get(); }

    // Only from Closed. Nothing once the door has come off.
    void Open();
    // Latches when the door is within 5 degrees of its frame, else drives it shut. Nothing once
    // the door has come off.
    void Close();
    void Toggle();

    // Whether the hinge joint is gone.
    bool IsBreaked() const { return !joint; }
    // The hinge angle in degrees; 0 when it is not a number or the joint is gone.
    float doorAngle() const;
    // The width of the hinge range, signed by side.
    float GetMaxAngle() const;
    // Deactivates the door's object.
    void DisableSceneObject();

    void Awake() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

private:
    float OpeningAngle() const;
    bool InClosedZone() const;
    bool InOpenZone() const;
    void SetDoorVelocity(float velocity);
    void SetBounciness(float bounciness, float minVelocity);
    void SetMotorOn(bool on);

    Engine::Ref<Engine::Rigidbody> rigidBody;
    Engine::Ref<Engine::HingeJoint> joint;
    DoorStates state = DoorStates::Closed;
    Engine::Ref<VehicleSideMirror> mirror;
    Engine::Ref<VehicleDoorWindow> window;
    Engine::Tween handleTween;
};

} // namespace NorvixGames::Vehicle
