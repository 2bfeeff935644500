/*
 * Scales the scene's traffic by a saved density. Creation doubles the vehicle pool, and SetDensity
 * then activates a share of it, counted from the undoubled size. A second after Start the saved
 * density is applied, while Update keeps the traffic centred on the current main camera.
 */
#include "Project/Scripts/Managers/TrafficManager.h"

#include <cmath>

#include "NorvixGames/QuickDatabase/QuickDB.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/packages/RoadTraffic.h"
#include "engine/render/Camera.h"

namespace Project {

using NorvixGames::QuickDatabase::QuickDB;

float TrafficManager::GetDensity() { return QuickDB::Get<TrafficData>(SaveKey, TrafficData{}).Density; }

void TrafficManager::SetDensity(float density) {
    // NaN or infinity would reach the pool as an undefined count; treat them like a negative value.
    float d = std::isfinite(density) ? std::max(density, 0.f) : 0.f;
    // Saved before the manager is looked up, so a density set where no traffic exists still counts
    // later.
    QuickDB::Set<TrafficData>(SaveKey, TrafficData{d});
    auto* manager = Instance();
    auto* traffic = manager ? manager->trafficComponent.Get() : nullptr;
    if (!traffic) return;
    // Undoes the doubling from OnCreated. With 20 configured the pool is 40: density 1.5 activates
    // 30, and density 3 asks for 60 but is capped at 40.
    int configured = traffic->VehicleCount() / 2;
    // Capped before the conversion: a huge density still means the whole pool.
    float active = std::min(Engine::Mathf::Round(d * static_cast<float>(configured)), static_cast<float>(traffic->VehicleCount()));
    traffic->SetActiveVehicleCount(static_cast<int>(active));
}

void TrafficManager::OnCreated() {
    trafficComponent = GetComponent<Engine::RoadTraffic>();
    if (auto* traffic = trafficComponent.Get()) {
        if (auto* camera = Engine::Camera::Main()) traffic->playerTransform = camera->GetTransform();
        // Leaves room for densities up to 2. SetDensity halves the count again, so the two factors
        // must change together.
        traffic->SetVehicleCount(traffic->VehicleCount() * 2);
    } else {
        Engine::Log::Error("TrafficManager: no road traffic on its object");
    }
    SingletonComponent::OnCreated();
}

void TrafficManager::Update() {
    auto* traffic = trafficComponent.Get();
    auto* camera = Engine::Camera::Main();
    if (traffic && camera && traffic->playerTransform.Get() != camera->GetTransform())
        traffic->playerTransform = camera->GetTransform();
}

void TrafficManager::Start() { StartCoroutine(ApplySavedDensity()); }

Engine::Routine TrafficManager::ApplySavedDensity() {
    co_await Engine::WaitForSeconds{1.f};
    SetDensity(GetDensity());
}

} // namespace Project
