#pragma once
#include <memory>
#include <string>

#include "Project/Scripts/Vehicles/VehicleParts/VehicleBrakeDiscHeatModule.h"
#include "engine/core/Component.h"
#include "engine/math/Gradient.h"
#include "engine/render/Renderer.h"

namespace NorvixGames::Vehicle {

// A brake disc that glows with heat: its wheel's braking heats it in proportion to brake torque
// and wheel speed, and it always cools, at least as fast as at 5 rad/s.
class VehicleBrakeDisc : public Engine::Behaviour {
public:
    float heatSpeedMultiplier = 1.f;
    float coolingSpeedMultiplier = 1.f;
    // Index of the disc among the renderer's materials.
    int material = 0;
    Engine::Ref<Engine::Renderer> rendererComponent;
    std::string emissionKeyword = "_EMISSION";
    std::string emissionColorKeyword = "_EmissionColor";
    // Replaced by the module's at registration.
    Engine::Gradient heatColorGradient;
    float maxHeat = 500.f;

    float Heat() const { return heat; }
    // The wheel whose brake heats this disc, or none while unlinked.
    const std::shared_ptr<VehicleBrakeDiscHeatModule::BrakeWheel>& Wheel() const { return wheel; }

    void Initialize(std::shared_ptr<VehicleBrakeDiscHeatModule::BrakeWheel> brakeWheel, float heatRate,
                    float coolingRate, const Engine::Gradient& gradient);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Material* DiscMaterial() const;

    float heat = 0.f;
    float heatSpeed = 0.f;
    float coolingSpeed = 0.f;
    Engine::Ref<VehicleBrakeDiscHeatModule> brakeDiscHeatModule;
    std::shared_ptr<VehicleBrakeDiscHeatModule::BrakeWheel> wheel;
};

} // namespace NorvixGames::Vehicle
