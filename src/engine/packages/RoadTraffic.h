#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"

namespace Engine {

class RoadTraffic;
class Rigidbody;
class Transform;
class VehicleController;

// One driving lane of a road: waypoints in driving order, closed back to the first point.
struct TrafficLane {
    std::string name;
    std::vector<Vector3> waypoints;
};

// Marks a traffic car and drives it: it steers its VehicleController along its lane towards a
// point ahead, holds a cruising speed (slower in curves) and slows for whatever stands in its lane
// so that it stops a gap short of it and holds there on the brake. Behind something that stays
// put it waits a moment, then goes round it on the left once the way is clear.
class TrafficVehicle : public Behaviour {
public:
    // Template data.
    float cruiseSpeed = 12.f;      // m/s
    float lookAhead = 9.f;         // metres to the point steered at
    float noseOffset = 2.4f;       // metres from the root to the front, where obstacles are looked for
    float halfWidth = 0.9f;        // metres from the middle to each side, where obstacles are looked for
    float stopGap = 4.f;           // metres kept from the front to what stands ahead
    float passWait = 3.f;          // seconds stood behind something still before going round it
    float passOffset = 4.f;        // metres to the left of the lane while going round
    float passClearance = 60.f;    // metres ahead that other lanes' cars must leave free to go round

    VehicleController* Controller() const;
    int LaneIndex() const { return lane; }
    int WaypointIndex() const { return waypoint; }
    bool IsPassing() const { return passing; }
    // Seconds it has stood still on the road, for the traffic to take back a car that is stuck.
    float StoodSeconds() const { return stood; }

    void Awake() override;
    void Update() override;

private:
    friend class RoadTraffic;
    void Follow(RoadTraffic* owner, int laneIndex, int waypointIndex);
    // Metres to the nearest body in the car's path within `reach`, or a negative value.
    float ObstacleAhead(const std::vector<Vector3>& points, Vector3 target, float reach, Rigidbody*& body) const;
    float DistanceToPath(const std::vector<Vector3>& points, Vector3 point) const;
    // The lane's point `index`, moved `offset` metres to the left of the driving direction.
    Vector3 PathPoint(const std::vector<Vector3>& points, int index, float offset) const;
    bool PassingLaneClear() const;

    Ref<VehicleController> controller;
    Ref<RoadTraffic> traffic;
    int lane = -1;
    int waypoint = 0;
    float offset = 0.f;
    bool passing = false;
    float passingFor = 0.f;
    float waited = 0.f;
    float stood = 0.f;
    Ref<Rigidbody> passed;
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
    // A car stuck this long out of the player's immediate reach goes back into the pool.
    float stuckSeconds = 30.f;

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
    bool TryPlaceOnLane(TrafficVehicle* vehicle, int laneIndex, Vector3 player);

    int vehicleCount = 10;
    int activeCount = 0;
    std::vector<Ref<TrafficVehicle>> pool;
    // Per lane, where the next search for a free waypoint begins, so that cars spread along it.
    std::vector<size_t> searchStart;
};

} // namespace Engine
