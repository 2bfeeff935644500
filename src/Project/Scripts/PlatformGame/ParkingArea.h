#pragma once
#include "Project/Scripts/InteractionAreas/PlayerVehicleDetectionArea.h"
#include "Project/Scripts/Vehicles/PlayerVehicleController.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Renderer;
}

namespace Project {

// A parking bay: completes once the player vehicle has stood on its point, facing along its axis
// either way, for one second without a break. The painted bay shows how it goes.
class ParkingArea : public PlayerVehicleDetectionArea {
public:
    static constexpr float MaxDistance = 0.5f;
    static constexpr float MaxAngle = 15.f;
    static constexpr float HoldTime = 1.f;
    static constexpr float ColorFadeSpeed = 5.f;

    // Scene data.
    Engine::Color defaultColor = Engine::Color::White();
    Engine::Color detectionColor = Engine::Color::Yellow();
    Engine::Color completeColor = Engine::Color::Green();
    Engine::Ref<Engine::Renderer> areaSprite;
    // The bay's axis, in its local space.
    Engine::Vector3 forwardVector = Engine::Vector3(0.f, 0.f, 1.f);

    Engine::Event<> OnParkingComplete;

    bool IsParkingCompleted() const { return parkingCompleted; }
    float Timer() const { return timer; }
    PlayerVehicleController* PlayerVehicle() const;
    // Open again for a new run of its level.
    void ResetCompletion();

    // The vehicle inside stands on the bay's point along its axis. An axis of zero length never
    // counts as parked.
    bool CheckComplete() const;

    void Update() override;
    void OnDisable() override;

protected:
    void OnPlayerVehicleEnter(PlayerVehicleController* vehicle) override;
    void OnPlayerVehicleExit(PlayerVehicleController* vehicle) override;

private:
    bool parkingCompleted = false;
    Engine::Ref<PlayerVehicleController> playerVehicle;
    float timer = 0.f;
    Engine::Color areaColor = Engine::Color(0.f, 0.f, 0.f, 0.f);
};

} // namespace Project
