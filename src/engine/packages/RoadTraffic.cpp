#include "engine/packages/RoadTraffic.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicles/VehicleController.h"

namespace Engine {

namespace {

Vector3 Flat(Vector3 v) { return {v.x, 0.f, v.z}; }

} // namespace

VehicleController* TrafficVehicle::Controller() const { return controller.Get(); }

void TrafficVehicle::Awake() { controller = GetComponent<VehicleController>(); }

void TrafficVehicle::Follow(RoadTraffic* owner, int laneIndex, int waypointIndex) {
    traffic = owner;
    lane = laneIndex;
    waypoint = waypointIndex;
}

void TrafficVehicle::Update() {
    auto* car = controller.Get();
    auto* owner = traffic.Get();
    if (!car || !owner || lane < 0 || lane >= static_cast<int>(owner->lanes.size())) return;
    const auto& points = owner->lanes[static_cast<size_t>(lane)].waypoints;
    if (points.empty()) return;

    auto* t = GetTransform();
    Vector3 position = t->Position();
    // Steer at the first waypoint at least lookAhead away, counting on from the one passed last.
    const int n = static_cast<int>(points.size());
    for (int i = 0; i < n && (Flat(points[static_cast<size_t>(waypoint)] - position)).Magnitude() < lookAhead; ++i)
        waypoint = (waypoint + 1) % n;
    Vector3 forward = Flat(t->Forward());
    Vector3 toTarget = Flat(points[static_cast<size_t>(waypoint)] - position);
    float angle = Vector3::SignedAngle(forward, toTarget, Vector3::Up());
    float maxSteer = std::max(car->Tuning().maxSteerAngle, 1.f);
    car->SetSteerInput(Mathf::Clamp(angle / maxSteer, -1.f, 1.f));

    float speed = car->Speed();
    float wanted = cruiseSpeed * Mathf::Clamp(1.f - std::abs(angle) / 90.f, 0.4f, 1.f);
    // Something ahead within the stopping distance: brake for it.
    float reach = 4.f + std::max(speed, 0.f) * 1.2f;
    RaycastHit hit;
    Vector3 nose = position + t->Forward() * noseOffset + Vector3(0.f, 0.6f, 0.f);
    if (Physics::Raycast(nose, t->Forward(), hit, reach, Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore) && hit.rigidbody && hit.rigidbody.Get() != car->GetRigidbody())
        wanted = 0.f;

    if (speed < wanted - 0.5f) {
        car->SetThrottleInput(Mathf::Clamp((wanted - speed) * 0.25f, 0.2f, 1.f));
        car->SetBrakeInput(0.f);
    } else if (speed > wanted + 1.f) {
        car->SetThrottleInput(0.f);
        car->SetBrakeInput(wanted == 0.f ? 1.f : 0.3f);
    } else {
        car->SetThrottleInput(0.1f);
        car->SetBrakeInput(0.f);
    }
}

void RoadTraffic::SetVehicleCount(int count) {
    vehicleCount = std::max(count, 0);
    activeCount = std::min(activeCount, vehicleCount);
}

void RoadTraffic::SetActiveVehicleCount(int count) { activeCount = std::clamp(count, 0, vehicleCount); }

int RoadTraffic::VehiclesOnRoad() const {
    int on = 0;
    for (const auto& vehicle : pool)
        if (vehicle && vehicle->GetSceneObject()->ActiveSelf()) ++on;
    return on;
}

void RoadTraffic::Start() { FillPool(); }

void RoadTraffic::FillPool() {
    if (vehicleTemplates.empty()) return;
    while (static_cast<int>(pool.size()) < vehicleCount) {
        const auto& original = vehicleTemplates[pool.size() % vehicleTemplates.size()];
        if (!original) return;
        auto* object = SceneObject::Instantiate(original.Get(), nullptr);
        object->SetName(original->Name() + " " + std::to_string(pool.size()));
        auto* vehicle = object->GetComponent<TrafficVehicle>();
        if (!vehicle) vehicle = object->AddComponent<TrafficVehicle>();
        object->SetActive(false);
        pool.emplace_back(vehicle);
    }
}

Vector3 RoadTraffic::PlayerPosition() const {
    return playerTransform ? playerTransform->Position() : GetTransform()->Position();
}

bool RoadTraffic::TryPlace(TrafficVehicle* vehicle) {
    const Vector3 player = Flat(PlayerPosition());
    size_t total = 0;
    for (const auto& lane : lanes) total += lane.waypoints.size();
    if (total == 0) return false;
    for (size_t k = 0; k < total; ++k) {
        size_t flat = (searchStart + k) % total;
        int laneIndex = 0;
        while (flat >= lanes[static_cast<size_t>(laneIndex)].waypoints.size()) {
            flat -= lanes[static_cast<size_t>(laneIndex)].waypoints.size();
            ++laneIndex;
        }
        const auto& points = lanes[static_cast<size_t>(laneIndex)].waypoints;
        Vector3 at = points[flat];
        float distance = (Flat(at) - player).Magnitude();
        if (distance < minSpawnDistance || distance > std::min(maxSpawnDistance, despawnDistance)) continue;
        bool crowded = false;
        for (const auto& other : pool)
            if (other && other.Get() != vehicle && other->GetSceneObject()->ActiveSelf() && other->lane == laneIndex &&
                (other->GetTransform()->Position() - at).Magnitude() < spawnSpacing) {
                crowded = true;
                break;
            }
        if (crowded) continue;
        size_t next = (flat + 1) % points.size();
        Vector3 heading = Flat(points[next] - at);
        Quaternion rotation = Quaternion::LookRotation(heading.SqrMagnitude() > 1e-6f ? heading : Vector3::Forward());
        auto* object = vehicle->GetSceneObject();
        object->GetTransform()->SetPositionAndRotation(at + Vector3(0.f, 0.5f, 0.f), rotation);
        vehicle->Follow(this, laneIndex, static_cast<int>(next));
        object->SetActive(true);
        if (auto* body = object->GetComponent<Rigidbody>()) {
            body->SetVelocity(rotation * Vector3::Forward() * (vehicle->cruiseSpeed * 0.5f));
            body->SetAngularVelocity(Vector3::Zero());
        }
        // The next car is looked for a stretch further on, not right behind this one.
        searchStart = (searchStart + k + 3) % total;
        return true;
    }
    return false;
}

void RoadTraffic::Update() {
    FillPool();
    const Vector3 player = Flat(PlayerPosition());
    int on = 0;
    for (auto& vehicle : pool) {
        if (!vehicle) continue;
        auto* object = vehicle->GetSceneObject();
        if (!object->ActiveSelf()) continue;
        // Beyond the wanted count, or left far behind: back into the pool.
        bool far = (Flat(vehicle->GetTransform()->Position()) - player).Magnitude() > despawnDistance;
        if (on >= activeCount || far) {
            object->SetActive(false);
            continue;
        }
        ++on;
    }
    for (auto& vehicle : pool) {
        if (on >= activeCount) break;
        if (!vehicle || vehicle->GetSceneObject()->ActiveSelf()) continue;
        if (!TryPlace(vehicle.Get())) break;
        ++on;
    }
}

} // namespace Engine
