#pragma once
#include "NorvixGames/Patterns/SingletonComponent.h"
#include "engine/core/Json.h"
#include "engine/core/Routine.h"

namespace Engine {
class RoadTraffic;
}

namespace Project {

// Adapts the scene's road traffic: doubles its pool, spawns it around the main camera and keeps
// the number of active cars at the player's saved density.
class TrafficManager : public NorvixGames::Patterns::SingletonComponent<TrafficManager> {
public:
    struct TrafficData {
        float Density = 1.f;
        ENGINE_FIELDS(Density)
    };
    static constexpr const char* SaveKey = "traffic_data";

    static float GetDensity();
    // Stores the density (a negative or non-finite one as 0) and applies it when a manager is
    // present: the configured count times the density, rounded half to even.
    static void SetDensity(float density);

    Engine::RoadTraffic* TrafficComponent() const { return trafficComponent.Get(); }

    void Start() override;
    // Traffic stays around whichever camera is the main one now (on foot, or the car's).
    void Update() override;

protected:
    void OnCreated() override;

private:
    Engine::Routine ApplySavedDensity();

    Engine::Ref<Engine::RoadTraffic> trafficComponent;
};

} // namespace Project
