/*
 * Keeps a pool of cars circulating around the player and drives each one along its lane.
 * RoadTraffic::Update first switches off cars that are surplus, far away or stuck, then places
 * inactive ones on lanes, calling TrafficVehicle::Follow to hand over the lane and clear the
 * driving state. TrafficVehicle::Update steers at a waypoint ahead, picks a wanted speed from the
 * curve, the passing state and ObstacleAhead, and turns it into throttle or brake. An object's
 * active flag tells whether its car is on the road.
 */
#include "engine/packages/RoadTraffic.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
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

// Clears what the last trip left behind; a stood time carried over could send the car straight
// back to the pool as stuck.
void TrafficVehicle::Follow(RoadTraffic* owner, int laneIndex, int waypointIndex) {
    traffic = owner;
    lane = laneIndex;
    waypoint = waypointIndex;
    offset = 0.f;
    passing = false;
    passingFor = waited = stood = 0.f;
    passed = nullptr;
}

// The lane's point `index`, moved to the left of the driving direction by the present offset.
Vector3 TrafficVehicle::PathPoint(const std::vector<Vector3>& points, int index, float offset) const {
    const int n = static_cast<int>(points.size());
    // The double modulo wraps negative indices too: with 10 points, -1 gives 9 and 10 gives 0. The
    // list must not be empty.
    const Vector3 at = points[static_cast<size_t>(((index % n) + n) % n)];
    if (offset == 0.f) return at;
    const Vector3 ahead = Flat(points[static_cast<size_t>(((index + 1) % n + n) % n)] - at);
    if (ahead.SqrMagnitude() < 1e-6f) return at;
    const Vector3 left = Vector3(-ahead.z, 0.f, ahead.x).Normalized();
    return at + left * offset;
}

// Flat distance from `point` to the path around the car, a few segments back and ahead.
float TrafficVehicle::DistanceToPath(const std::vector<Vector3>& points, Vector3 point) const {
    const Vector3 p = Flat(point);
    float best = Mathf::Infinity;
    // Segments on both sides of the waypoint are measured, since the car is still short of it and
    // the rays can reach past it. PathPoint wraps the indices, so a short lane just repeats
    // segments.
    for (int i = waypoint - 3; i < waypoint + 4; ++i) {
        const Vector3 a = Flat(PathPoint(points, i, offset)), b = Flat(PathPoint(points, i + 1, offset));
        const Vector3 ab = b - a;
        const float length = ab.SqrMagnitude();
        const float t = length > 1e-6f ? Mathf::Clamp01(Vector3::Dot(p - a, ab) / length) : 0.f;
        best = std::min(best, (p - (a + ab * t)).Magnitude());
    }
    return best;
}

float TrafficVehicle::ObstacleAhead(const std::vector<Vector3>& points, Vector3 target, float reach,
                                    Rigidbody*& body) const {
    body = nullptr;
    const auto* t = GetTransform();
    Vector3 direction = Flat(target - t->Position());
    direction = direction.SqrMagnitude() > 1e-4f ? direction.Normalized() : Flat(t->Forward()).Normalized();
    const Vector3 side = Vector3(direction.z, 0.f, -direction.x) * halfWidth;
    const Vector3 nose = t->Position() + t->Forward() * noseOffset + Vector3(0.f, 0.6f, 0.f);
    float nearest = -1.f;
    const Rigidbody* own = controller ? controller->GetRigidbody() : nullptr;
    // Only what stands on the path counts: along a bend the rays reach over into other lanes.
    const float pathHalfWidth = halfWidth + 1.2f;
    for (const Vector3 start : {nose, nose + side, nose - side}) {
        RaycastHit hit;
        if (!Physics::Raycast(start, direction, hit, reach, Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore))
            continue;
        Rigidbody* hitBody = hit.rigidbody.Get();
        // Hits without a rigidbody are not obstacles, nor is the car itself or the body it is
        // going round.
        if (!hitBody || hitBody == own || (passing && hitBody == passed.Get())) continue;
        // With the default halfWidth of 0.9 a hit up to 2.1 m from the path counts.
        if (DistanceToPath(points, hit.point) > pathHalfWidth) continue;
        if (nearest < 0.f || hit.distance < nearest) {
            nearest = hit.distance;
            body = hitBody;
        }
    }
    return nearest;
}

// No car of another lane in the stretch ahead on the left that going round would take.
bool TrafficVehicle::PassingLaneClear() const {
    const auto* owner = traffic.Get();
    if (!owner) return false;
    const auto* t = GetTransform();
    const Vector3 forward = Flat(t->Forward()).Normalized();
    const Vector3 left = Vector3(-forward.z, 0.f, forward.x);
    for (const auto& other : owner->Pool()) {
        if (!other || other.Get() == this || !other->GetSceneObject()->ActiveSelf()) continue;
        const Vector3 to = Flat(other->GetTransform()->Position() - t->Position());
        const float along = Vector3::Dot(to, forward), across = Vector3::Dot(to, left);
        // With the defaults this covers 5 m behind to 60 m ahead and 1.6 to 8 m to the left, so
        // cars in line with this one do not count.
        if (along > -5.f && along < passClearance && across > passOffset * 0.4f && across < passOffset * 2.f) return false;
    }
    return true;
}

void TrafficVehicle::Update() {
    auto* car = controller.Get();
    auto* owner = traffic.Get();
    if (!car || !owner || lane < 0 || lane >= static_cast<int>(owner->lanes.size())) return;
    const auto& points = owner->lanes[static_cast<size_t>(lane)].waypoints;
    if (points.empty()) return;
    const float dt = Time::DeltaTime();

    // Going round: the path moves to the left, and back once the car left behind is well behind.
    if (passing) {
        passingFor += dt;
        const Rigidbody* other = passed.Get();
        // A passed body that no longer exists counts as behind; otherwise it must be more than 6 m
        // back along the heading. The 30 s limit ends a pass that does not get by.
        const bool behind = !other || Vector3::Dot(Flat(other->Position() - GetTransform()->Position()),
                                                   Flat(GetTransform()->Forward())) < -6.f;
        if (behind || passingFor > 30.f) {
            passing = false;
            passed = nullptr;
        }
    }
    const float wantedOffset = passing ? passOffset : 0.f;
    // The offset slides at 2 m/s, so the default 4 m takes two seconds each way. Obstacle checks
    // use this present offset, while steering aims at the wanted one at once.
    offset = Mathf::MoveTowards(offset, wantedOffset, 2.f * dt);
    // Pulling out from right behind what it goes round, the car steers at a nearer point.
    const bool pullingOut = passing && offset < passOffset * 0.8f;

    auto* t = GetTransform();
    Vector3 position = t->Position();
    // Steer at the first waypoint at least lookAhead away, counting on from the one passed last.
    const int n = static_cast<int>(points.size());
    // Progress is measured on the unshifted lane, so passing does not change which waypoint is
    // reached. The count stops at n, or a loop lying wholly within lookAhead would spin for ever.
    for (int i = 0; i < n && (Flat(PathPoint(points, waypoint, 0.f) - position)).Magnitude() < lookAhead; ++i)
        waypoint = (waypoint + 1) % n;
    Vector3 target = PathPoint(points, waypoint, wantedOffset);
    if (pullingOut) {
        // The car's position is projected onto the shifted segment and the target is set half of
        // lookAhead further on, 4.5 m by default, which turns the car out more sharply than a
        // distant waypoint would.
        const Vector3 near = PathPoint(points, waypoint - 1, wantedOffset);
        const Vector3 chord = Flat(target - near);
        const float along = Vector3::Dot(Flat(position - near), chord.SqrMagnitude() > 1e-6f ? chord.Normalized() : chord);
        target = near + (chord.SqrMagnitude() > 1e-6f ? chord.Normalized() : chord) * (along + lookAhead * 0.5f);
    }
    Vector3 forward = Flat(t->Forward());
    Vector3 toTarget = Flat(target - position);
    float angle = Vector3::SignedAngle(forward, toTarget, Vector3::Up());
    float maxSteer = std::max(car->Tuning().maxSteerAngle, 1.f);
    car->SetSteerInput(Mathf::Clamp(angle / maxSteer, -1.f, 1.f));

    float speed = car->Speed();
    // A target 45 degrees off halves the cruise speed, 12 to 6 m/s by default, and the factor does
    // not drop below 0.4.
    float wanted = cruiseSpeed * Mathf::Clamp(1.f - std::abs(angle) / 90.f, 0.4f, 1.f);
    if (passing || offset != 0.f) wanted = std::min(wanted, cruiseSpeed * 0.5f);
    if (pullingOut) wanted = std::min(wanted, 2.f);
    // What stands in the path: slow so as to stop a gap short of it.
    constexpr float Deceleration = 3.5f;
    // The reach grows with speed: at 12 m/s with the default gap it is 4 + 4 + 14.4 + 20.6, about
    // 43 m. The last term is the braking distance.
    const float reach = stopGap + 4.f + std::max(speed, 0.f) * 1.2f + speed * speed / (2.f * Deceleration);
    Rigidbody* obstacle = nullptr;
    const float distance = ObstacleAhead(points, target, reach, obstacle);
    // This is the speed from which the deceleration stops the car at the gap: an obstacle 11 m
    // ahead allows sqrt(7 * 7) = 7 m/s, and one at stopGap or nearer allows 0.
    if (distance >= 0.f)
        wanted = std::min(wanted, Mathf::Sqrt(std::max(0.f, 2.f * Deceleration * (distance - stopGap))));

    // Stood behind something that stays put, and not a traffic car that waits itself: go round.
    const bool blockedByStill = obstacle && distance < stopGap + 3.f && obstacle->Velocity().Magnitude() < 0.5f &&
                                !obstacle->GetSceneObject()->GetComponent<TrafficVehicle>();
    // Moving again or losing the obstacle restarts the wait, so only an unbroken stand longer than
    // passWait leads to a pass.
    waited = blockedByStill && std::abs(speed) < 0.5f ? waited + dt : 0.f;
    if (!passing && waited > passWait && PassingLaneClear()) {
        passing = true;
        passingFor = 0.f;
        passed = obstacle;
        waited = 0.f;
    }
    stood = std::abs(speed) < 0.5f ? stood + dt : 0.f;

    if (wanted < 0.3f) {
        // Held on the brake: a car that stops must not creep on into what it stopped for.
        car->SetThrottleInput(0.f);
        car->SetBrakeInput(1.f);
    } else if (speed < wanted - 0.5f) {
        // From 0.5 below to 1 above the wanted speed the last branch lets the car roll, so the
        // pedals do not flip from frame to frame. Being 4 m/s or more too slow gives full
        // throttle.
        car->SetThrottleInput(Mathf::Clamp((wanted - speed) * 0.25f, 0.2f, 1.f));
        car->SetBrakeInput(0.f);
    } else if (speed > wanted + 1.f) {
        car->SetThrottleInput(0.f);
        car->SetBrakeInput(Mathf::Clamp((speed - wanted) * 0.3f, 0.2f, 1.f));
    } else {
        car->SetThrottleInput(wanted > 2.f ? 0.1f : 0.f);
        car->SetBrakeInput(0.f);
    }
}

// Lowering the count cuts the active count too but destroys nothing: the pool keeps the cars it
// has. A higher count is met by FillPool on the next Update.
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
        // Templates take turns by pool size: with 3 templates, the car at index 4 uses template 1.
        // An empty slot stops the filling there until it is set.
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
    searchStart.resize(lanes.size(), 0);
    // The lanes with the fewest cars first, so that every lane carries its share.
    std::vector<int> order(lanes.size());
    std::vector<int> carsIn(lanes.size(), 0);
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    for (const auto& other : pool)
        if (other && other.Get() != vehicle && other->GetSceneObject()->ActiveSelf() && other->lane >= 0 &&
            other->lane < static_cast<int>(lanes.size()))
            ++carsIn[static_cast<size_t>(other->lane)];
    // The stable sort keeps lanes with equal counts in their listed order: counts 2, 0, 1, 0 give
    // lanes 1, 3, 2, 0.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return carsIn[static_cast<size_t>(a)] < carsIn[static_cast<size_t>(b)]; });
    for (int laneIndex : order)
        if (TryPlaceOnLane(vehicle, laneIndex, player)) return true;
    return false;
}

bool RoadTraffic::TryPlaceOnLane(TrafficVehicle* vehicle, int laneIndex, Vector3 player) {
    const auto& points = lanes[static_cast<size_t>(laneIndex)].waypoints;
    const size_t total = points.size();
    size_t& start = searchStart[static_cast<size_t>(laneIndex)];
    for (size_t k = 0; k < total; ++k) {
        const size_t flat = (start + k) % total;
        Vector3 at = points[flat];
        float distance = (Flat(at) - player).Magnitude();
        // The far limit is capped by despawnDistance too, or Update would take a car placed beyond
        // it straight back into the pool.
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
        // The lane is handed over while the object is still inactive, so the car has its path
        // before it starts to run.
        vehicle->Follow(this, laneIndex, static_cast<int>(next));
        object->SetActive(true);
        if (auto* body = object->GetComponent<Rigidbody>()) {
            body->SetVelocity(rotation * Vector3::Forward() * (vehicle->cruiseSpeed * 0.5f));
            body->SetAngularVelocity(Vector3::Zero());
        }
        // The next car is looked for a stretch further on, not right behind this one.
        start = (start + k + 3) % total;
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
        // Beyond the wanted count, left far behind, or stuck where the player does not see it come
        // back: back into the pool.
        const float distance = (Flat(vehicle->GetTransform()->Position()) - player).Magnitude();
        const bool far = distance > despawnDistance;
        const bool stuck = vehicle->StoodSeconds() > stuckSeconds && distance > minSpawnDistance;
        // Cars kept so far are counted in pool order, so when activeCount drops the ones later in
        // the pool go first.
        if (on >= activeCount || far || stuck) {
            object->SetActive(false);
            continue;
        }
        ++on;
    }
    for (auto& vehicle : pool) {
        if (on >= activeCount) break;
        if (!vehicle || vehicle->GetSceneObject()->ActiveSelf()) continue;
        // No waypoint was free for this car, and none would be for the next one in the same frame,
        // so the rest wait.
        if (!TryPlace(vehicle.Get())) break;
        ++on;
    }
}

} // namespace Engine
