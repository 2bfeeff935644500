/*
 * Turns a wheel's braking into a glow on one of a renderer's materials. Start registers the disc
 * with a module found among its parents, and the module calls back into Initialize with a wheel
 * and the heat settings. From then on Update adds up the heat each frame and writes the matching
 * gradient colour.
 */
#include "Project/Scripts/Vehicles/VehicleParts/VehicleBrakeDisc.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"

namespace NorvixGames::Vehicle {

void VehicleBrakeDisc::Initialize(std::shared_ptr<VehicleBrakeDiscHeatModule::BrakeWheel> brakeWheel, float heatRate,
                                  float coolingRate, const Engine::Gradient& gradient) {
    wheel = std::move(brakeWheel);
    heatSpeed = heatRate;
    coolingSpeed = coolingRate;
    heatColorGradient = gradient;
}

Engine::Material* VehicleBrakeDisc::DiscMaterial() const {
    auto* renderer = rendererComponent.Get();
    if (!renderer || material < 0) return nullptr;
    const auto& materials = renderer->Materials();
    return static_cast<size_t>(material) < materials.size() ? materials[static_cast<size_t>(material)].Get() : nullptr;
}

void VehicleBrakeDisc::Start() {
    if (auto* m = DiscMaterial()) m->EnableKeyword(emissionKeyword);
    // Cleared before registering, so the disc stays unlinked, and Update does nothing, when no
    // module or wheel is found.
    wheel.reset();
    brakeDiscHeatModule = GetComponentInParent<VehicleBrakeDiscHeatModule>(true);
    if (auto* module = brakeDiscHeatModule.Get()) module->RegisterBrakeDisc(this);
}

void VehicleBrakeDisc::Update() {
    if (!wheel) return;
    const float dt = Engine::Time::DeltaTime();
    const float angularSpeed = Engine::Mathf::Abs(wheel->AngularVelocity());
    const float brakeTorque = wheel->BrakeTorque();
    // With both multipliers at 1, rates 0.3 and 0.5, a 0.02 s frame, 1000 Nm and 50 rad/s, this
    // adds 3 and the cooling below takes off 0.5.
    if (brakeTorque > 0.f) heat += heatSpeedMultiplier * heatSpeed * dt * (brakeTorque * angularSpeed * 0.01f);
    heat -= coolingSpeedMultiplier * coolingSpeed * dt * Engine::Mathf::Max(angularSpeed, 5.f);
    // Clamped before the colour is read, so the gradient is evaluated within 0..1.
    heat = Engine::Mathf::Clamp(heat, 0.f, maxHeat);
    if (auto* m = DiscMaterial())
        m->SetColor(emissionColorKeyword, heatColorGradient.Evaluate(maxHeat > 0.f ? heat / maxHeat : 0.f));
}

void VehicleBrakeDisc::OnDestroy() {
    if (auto* module = brakeDiscHeatModule.Get()) module->UnregisterBrakeDisc(this);
}

} // namespace NorvixGames::Vehicle
