#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Gradient.h"
#include "engine/math/Vector3.h"
#include "engine/physics/WheelCollider.h"

namespace NorvixGames::Vehicle {

class VehicleBrakeDisc;

// Links the brake discs of a vehicle to its braked wheels and hands them the heat settings. The
// wheel list holds every wheel of the vehicle's controller, taken at creation, before any disc
// registers on its first frame.
class VehicleBrakeDiscHeatModule : public Engine::Behaviour {
public:
    // One wheel collider as the discs read it.
    class BrakeWheel {
    public:
        explicit BrakeWheel(Engine::WheelCollider* collider) : collider(collider) {}

        Engine::WheelCollider* Collider() const { return collider.Get(); }
        // The collider's transform (none once it is gone).
        Engine::Transform* Pivot() const;
        // Newton metres, now; 0 once the collider is gone.
        float BrakeTorque() const;
        float MotorTorque() const;
        // Radians per second, signed.
        float AngularVelocity() const;

    private:
        Engine::Ref<Engine::WheelCollider> collider;
    };

    VehicleBrakeDiscHeatModule() : heatColorGradient(DefaultHeatColorGradient()) {}
    // A copy links its own discs.
    VehicleBrakeDiscHeatModule(const VehicleBrakeDiscHeatModule& other);

    // Handed to every disc at registration.
    float heatSpeed = 0.3f;
    float coolingSpeed = 0.5f;
    Engine::Gradient heatColorGradient;

    // Dark up to half heat, then red, then a bright red above 1 at full heat.
    static Engine::Gradient DefaultHeatColorGradient();

    // Links the disc to its nearest wheel; a module without wheels leaves it unlinked.
    void RegisterBrakeDisc(VehicleBrakeDisc* disc);
    void UnregisterBrakeDisc(VehicleBrakeDisc* disc);
    // The wheel whose collider is nearest (the earlier one on a tie), or none without wheels.
    std::shared_ptr<BrakeWheel> GetNearestWheel(const Engine::Vector3& position) const;
    size_t BrakeDiscCount() const { return brakeDiscs.size(); }

    void Awake() override;

protected:
    const std::vector<std::shared_ptr<BrakeWheel>>& Wheels() const { return wheels; }

    std::vector<std::shared_ptr<BrakeWheel>> wheels;

private:
    std::vector<std::pair<Engine::Ref<VehicleBrakeDisc>, std::shared_ptr<BrakeWheel>>> brakeDiscs;
};

} // namespace NorvixGames::Vehicle
