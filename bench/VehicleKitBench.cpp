#include <benchmark/benchmark.h>

#include "BenchCar.h"

#include <filesystem>
#include <string>
#include <vector>

#include "Project/Scripts/Vehicles/PlayerVehicleController.h"
#include "Project/Scripts/Vehicles/VehicleParts/VehicleLightModule.h"
#include "Project/Scripts/Vehicles/VehicleParts/VehicleWiperModule.h"
#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicles/VehicleController.h"

#include <time.h>

#include <algorithm>
#include <memory>

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/WheelCollider.h"

using namespace Engine;

namespace {

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Wheel rays that see the static world only: the ground the fleet drives on.
class ChassisSkippingRaycaster : public btVehicleRaycaster {
public:
    ChassisSkippingRaycaster(btDynamicsWorld& world, const btCollisionObject* chassis) : world(world), chassis(chassis) {}
    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
        struct Closest : btCollisionWorld::ClosestRayResultCallback {
            const btCollisionObject* skip;
            Closest(const btVector3& a, const btVector3& b, const btCollisionObject* s) : ClosestRayResultCallback(a, b), skip(s) {}
            bool needsCollision(btBroadphaseProxy* proxy) const override {
                const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
                return object != skip && object->isStaticObject() && ClosestRayResultCallback::needsCollision(proxy);
            }
        } closest(from, to, chassis);
        world.rayTest(from, to, closest);
        if (!closest.hasHit()) return nullptr;
        result.m_hitPointInWorld = closest.m_hitPointWorld;
        result.m_hitNormalInWorld = closest.m_hitNormalWorld.normalized();
        result.m_distFraction = closest.m_closestHitFraction;
        return const_cast<btCollisionObject*>(closest.m_collisionObject);
    }

private:
    btDynamicsWorld& world;
    const btCollisionObject* chassis;
};

// The floor for the fleet: the same Bullet world (the cars' bodies, shapes, doors and hinges, the
// ground) stepped by Bullet alone, each car on a plain raycast vehicle with the same wheels,
// driven with the same inputs. Built on the fleet's own world, whose wheels it takes over.
struct RawBulletFleet {
    btDiscreteDynamicsWorld& world;
    std::vector<std::unique_ptr<ChassisSkippingRaycaster>> raycasters;
    std::vector<std::unique_ptr<btRaycastVehicle>> vehicles;

    explicit RawBulletFleet(const std::vector<VehicleController*>& cars) : world(PhysicsWorld::Current().DynamicsWorld()) {
        for (auto* car : cars) {
            btRigidBody* chassis = car->GetRigidbody()->BulletBody();
            chassis->setActivationState(DISABLE_DEACTIVATION);
            raycasters.push_back(std::make_unique<ChassisSkippingRaycaster>(world, chassis));
            btRaycastVehicle::btVehicleTuning tuning;
            auto vehicle = std::make_unique<btRaycastVehicle>(tuning, chassis, raycasters.back().get());
            vehicle->setCoordinateSystem(0, 1, 2);
            const float mass = 1.f / chassis->getInvMass();
            const Transform* body = car->GetTransform();
            const Quaternion toBody = Quaternion::Inverse(body->Rotation());
            const Vector3 com = car->GetRigidbody()->CenterOfMass();
            for (auto* wheel : car->GetComponentsInChildren<WheelCollider>()) {
                Vector3 mount = toBody * (wheel->GetTransform()->Position() - body->Position()) - com;
                btWheelInfo& info = vehicle->addWheel(btVector3(mount.x, mount.y, mount.z), btVector3(0, -1, 0),
                                                      btVector3(-1, 0, 0), wheel->SuspensionDistance(), wheel->Radius(),
                                                      tuning, mount.z > 0.f);
                info.m_suspensionStiffness = wheel->Spring() / mass;
                info.m_wheelsDampingCompression = info.m_wheelsDampingRelaxation = wheel->Damper() / mass;
                info.m_maxSuspensionForce = BT_LARGE_FLOAT;
                info.m_frictionSlip = 1.2f;
                // The engine's rigs stand aside: Bullet drives these wheels now.
                wheel->SetEnabled(false);
            }
            world.addAction(vehicle.get());
            vehicles.push_back(std::move(vehicle));
        }
        Drive();
    }
    ~RawBulletFleet() {
        for (auto& v : vehicles) world.removeAction(v.get());
    }
    void Drive() {
        for (size_t i = 0; i < vehicles.size(); ++i) {
            auto& v = *vehicles[i];
            for (int w = 0; w < v.getNumWheels(); ++w) {
                const bool front = v.getWheelInfo(w).m_bIsFrontWheel;
                v.applyEngineForce(front ? 0.f : 1500.f, w);
                v.setBrake(i % 2 ? 30.f : 0.f, w);
                v.setSteeringValue(front ? 0.1f : 0.f, w);
            }
        }
    }
    void Step(float dt) { world.stepSimulation(dt, 0); }
};

// Median thread CPU seconds of a raw Bullet step of `cars`, measured over `steps` steps; without
// `vehicles` the bodies coast on their own and the step is Bullet's world step alone.
double RawBulletStep(const std::vector<VehicleController*>& cars, float dt, bool vehicles, int steps = 600) {
    RawBulletFleet raw(cars);
    if (!vehicles)
        for (auto& v : raw.vehicles) raw.world.removeAction(v.get());
    for (int i = 0; i < 50; ++i) raw.Step(dt);
    std::vector<double> times;
    for (int i = 0; i < steps; ++i) {
        double t0 = ThreadSeconds();
        raw.Step(dt);
        times.push_back(ThreadSeconds() - t0);
    }
    std::nth_element(times.begin(), times.begin() + steps / 2, times.end());
    return times[static_cast<size_t>(steps / 2)];
}

// A car of the game's template: with the kit's per-frame work running (indicator flashing, head
// lamps on, wipers going, the cockpit following the drive), or stripped to its physics.
VehicleController* MakeCar(const Vector3& position, int index, bool kit) {
    auto* controller = Bench::MakeCar("car-" + std::to_string(index), position);
    if (!kit) {
        Bench::StripToPhysics(controller);
        return controller;
    }
    auto* car = controller->GetComponent<Project::PlayerVehicleController>();
    if (auto* lights = car->LightModule.Get()) {
        lights->SetBlinkerLeft(true);
        lights->SetHeadLight(true);
    }
    if (auto* wipers = car->WiperModule.Get()) wipers->SetIsRunning(true);
    return controller;
}

// Twenty cars on a flat box, driving in circles with a touch of brake; every 500 steps (outside
// the timing) they are put back where they started. Afterwards the same world is stepped by raw
// Bullet as the floor the frame is measured against.
void FrameWith20Cars(benchmark::State& state, bool kit) {
    auto dir = std::filesystem::temp_directory_path() / "drive-bench-kit";
    Application::SetPersistentDataPath(dir);
    {
        Runtime runtime;
        auto* ground = SceneObject::Create("ground");
        ground->GetTransform()->SetPosition({0.f, -0.5f, 0.f});
        ground->AddComponent<BoxCollider>()->SetSize({600.f, 1.f, 600.f});
        std::vector<VehicleController*> cars;
        std::vector<Vector3> starts;
        for (int i = 0; i < 20; ++i) {
            Vector3 start((i % 5) * 60.f - 120.f, 0.6f, (i / 5) * 60.f - 90.f);
            cars.push_back(MakeCar(start, i, kit));
            starts.push_back(start);
        }
        for (size_t i = 0; i < cars.size(); ++i) {
            cars[i]->SetThrottleInput(0.4f);
            cars[i]->SetSteerInput(0.3f);
            cars[i]->SetBrakeInput(i % 2 ? 0.1f : 0.f);
        }
        for (int i = 0; i < 100; ++i) runtime.Step(runtime.fixedDeltaTime);
        int steps = 0;
        std::vector<double> frames;
        for (auto _ : state) {
            double t0 = ThreadSeconds();
            runtime.Step(runtime.fixedDeltaTime);
            frames.push_back(ThreadSeconds() - t0);
            if (++steps % 500 == 0) {
                state.PauseTiming();
                for (size_t i = 0; i < cars.size(); ++i) {
                    Rigidbody* body = cars[i]->GetRigidbody();
                    body->SetPosition(starts[i]);
                    body->SetRotation(Quaternion::Identity());
                    body->SetVelocity(Vector3::Zero());
                    body->SetAngularVelocity(Vector3::Zero());
                }
                state.ResumeTiming();
            }
        }
        std::nth_element(frames.begin(), frames.begin() + static_cast<long>(frames.size() / 2), frames.end());
        const double frame = frames.empty() ? 0. : frames[frames.size() / 2];
        // The same world, now stepped by Bullet alone.
        const double raw = RawBulletStep(cars, runtime.fixedDeltaTime, true);
        const double worldStep = RawBulletStep(cars, runtime.fixedDeltaTime, false);
        state.counters["frame_us"] = frame * 1e6;
        state.counters["raw_bullet_us"] = raw * 1e6;
        state.counters["x_raw_bullet"] = raw > 0. ? frame / raw : 0.;
        state.counters["bullet_world_step_us"] = worldStep * 1e6;
    }
    Application::SetPersistentDataPath({});
    std::filesystem::remove_all(dir);
}

// A frame holding one physics step of twenty cars, with and without the kit's per-frame work.
void BM_FrameWith20KitCars(benchmark::State& state) { FrameWith20Cars(state, true); }
void BM_FrameWith20BareCars(benchmark::State& state) { FrameWith20Cars(state, false); }
BENCHMARK(BM_FrameWith20KitCars)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWith20BareCars)->Unit(benchmark::kMicrosecond);

} // namespace
