#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"

namespace Engine {

class RoadTraffic;
class Transform;
class VehicleController;

// One driving lane of a road: waypoints in driving order, closed back to the first point.
struct TrafficLane {
    std::string name;
    std::vector<Vector3> waypoints;
};

// Marks a traffic car and drives it: it steers its VehicleController along its lane towards a
// point ahead, holds a cruising speed (slower in curves) and brakes for whatever stands ahead.
class TrafficVehicle : public Behaviour {
public:
    // Template data.
    float cruiseSpeed = 12.f;      // m/s
    float lookAhead = 9.f;         // metres to the point steered at
    float noseOffset = 2.4f;       // metres from the root to the front, where obstacles are looked for

    VehicleController* Controller() const;
    int LaneIndex() const { return lane; }
    int WaypointIndex() const { return waypoint; }

    void Awake() override;
    void Update() override;

private:
    friend class RoadTraffic;
    void Follow(RoadTraffic* owner, int laneIndex, int waypointIndex);

    Ref<VehicleController> controller;
    Ref<RoadTraffic> traffic;
    int lane = -1;
    int waypoint = 0;
};

// Road traffic around the player: a pool of traffic cars made from templates, of which a chosen
// number drive the lanes. Cars are put on a lane out of the player's immediate reach and taken
// back into the pool when they fall too far behind, to come back elsewhere.
class RoadTraffic : public Behaviour {
public:
    // Scene data.
    std::vector<TrafficLane> lanes;
    // Stored templates carrying a TrafficVehicle and a VehicleController; used in turn.
    std::vector<Ref<SceneObject>> vehicleTemplates;
    Ref<Transform> playerTransform;
    float minSpawnDistance = 40.f;
    float maxSpawnDistance = 160.f;
    float despawnDistance = 220.f;
    // Least distance between two cars of one lane put on the road.
    float spawnSpacing = 15.f;

    // The size of the pool.
    int VehicleCount() const { return vehicleCount; }
    void SetVehicleCount(int count);
    // How many pooled cars drive; clamped to 0..VehicleCount().
    int ActiveVehicleCount() const { return activeCount; }
    void SetActiveVehicleCount(int count);
    // The cars on the road now (the wanted count may wait for room near the player).
    int VehiclesOnRoad() const;
    const std::vector<Ref<TrafficVehicle>>& Pool() const { return pool; }

    void Start() override;
    void Update() override;

private:
    void FillPool();
    Vector3 PlayerPosition() const;
    bool TryPlace(TrafficVehicle* vehicle);

    int vehicleCount = 10;
    int activeCount = 0;
    std::vector<Ref<TrafficVehicle>> pool;
    // Where the next search for a free waypoint begins, so that cars spread along the lanes.
    size_t searchStart = 0;
};

} // namespace Engine
