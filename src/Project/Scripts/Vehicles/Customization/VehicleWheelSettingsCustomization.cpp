/*
 * Moves wheel colliders for ride height and track offset and sets the camber of the controller's
 * wheels, axle by axle. Initialize first sorts an axle's colliders by side and finds its key;
 * loading then applies the stored values through the clamping setters. Height and offset are
 * relative moves, so the remembered value must always equal the shift now applied to the
 * colliders. Each axle has its own record, and the slot only loops over them.
 */
#include "Project/Scripts/Vehicles/Customization/VehicleWheelSettingsCustomization.h"

#include <algorithm>

#include "NorvixGames/QuickDatabase/QuickDB.h"
#include "Project/Scripts/Vehicles/Customization/VehicleCustomizationModule.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace Project::Vehicles {

using NorvixGames::QuickDatabase::QuickDB;

namespace {
// The delta is added in the space of each collider's parent, on top of wherever the collider now
// stands.
void MoveLocal(const std::vector<Engine::Ref<Engine::WheelCollider>>& colliders, Engine::Vector3 delta) {
    for (auto& collider : colliders)
        if (auto* c = collider.Get()) {
            auto* transform = c->GetTransform();
            transform->SetLocalPosition(transform->LocalPosition() + delta);
        }
}
} // namespace

// The lists are emptied before anything is added, so a second call does not enter a wheel twice.
void VehicleWheelSettingsCustomization::WheelAxle::Initialize(VehicleCustomizationModule* module) {
    saveKey = (module ? module->VehicleIdentifier : std::string()) + "-" + Identifier;
    wheelRefs.clear();
    leftWheels.clear();
    rightWheels.clear();
    vehicleController = module ? module->GetComponent<Engine::VehicleController>() : nullptr;
    if (auto* controller = vehicleController.Get())
        for (auto& wheel : controller->Wheels())
            if (wheel.wheelCollider && std::find(wheels.begin(), wheels.end(), wheel.wheelCollider) != wheels.end())
                wheelRefs.push_back(wheel.wheelCollider);
    if (!module) return;
    const auto* centre = module->GetTransform();
    for (auto& collider : wheels) {
        auto* c = collider.Get();
        if (!c) continue;
        // A collider exactly on the centre line joins neither side: height and camber still reach
        // it, but offset does not.
        const float x = centre->InverseTransformPoint(c->GetTransform()->Position()).x;
        if (x < 0.f) leftWheels.push_back(collider);
        else if (x > 0.f) rightWheels.push_back(collider);
    }
}

void VehicleWheelSettingsCustomization::WheelAxle::SetHeight(float value) {
    // Takes back the old shift before the new one is stored. With height 0.05 and a maximum of
    // 0.1, SetHeight(0.2) moves up 0.05, clamps to 0.1 and moves down 0.1, a net 0.05 down.
    MoveLocal(wheels, Engine::Vector3(0.f, height, 0.f));
    height = Engine::Mathf::Clamp(value, MinHeight, MaxHeight);
    MoveLocal(wheels, Engine::Vector3(0.f, -height, 0.f));
}

void VehicleWheelSettingsCustomization::WheelAxle::SetOffset(float value) {
    // The two sides move in opposite directions. Going from offset 0.02 to 0.05, a left wheel
    // moves by +0.02 and then -0.05, ending 0.03 further left, and a right wheel mirrors it.
    MoveLocal(leftWheels, Engine::Vector3(offset, 0.f, 0.f));
    MoveLocal(rightWheels, Engine::Vector3(-offset, 0.f, 0.f));
    offset = Engine::Mathf::Clamp(value, MinOffset, MaxOffset);
    MoveLocal(leftWheels, Engine::Vector3(-offset, 0.f, 0.f));
    MoveLocal(rightWheels, Engine::Vector3(offset, 0.f, 0.f));
}

void VehicleWheelSettingsCustomization::WheelAxle::SetCamber(float value) {
    // Camber is assigned, not added, so there is no earlier value to undo. It is remembered even
    // when there is no controller to receive it.
    camber = Engine::Mathf::Clamp(value, MinCamber, MaxCamber);
    auto* controller = vehicleController.Get();
    if (!controller) return;
    for (auto& wheel : controller->Wheels())
        if (std::find(wheelRefs.begin(), wheelRefs.end(), wheel.wheelCollider) != wheelRefs.end())
            wheel.camber = camber;
}

void VehicleWheelSettingsCustomization::WheelAxle::Load() {
    const SaveData data = QuickDB::Get(saveKey, SaveData{defaultHeight, defaultOffset, defaultCamber});
    // The setters clamp again, so a stored value outside the axle's present limits is pulled in
    // and the next Save writes the clamped one.
    SetHeight(data.height);
    SetOffset(data.offset);
    SetCamber(data.camber);
}

void VehicleWheelSettingsCustomization::WheelAxle::Save() { QuickDB::Set(saveKey, SaveData{height, offset, camber}); }

NorvixGames::CurrencySystem::StoredRecord VehicleWheelSettingsCustomization::WheelAxle::SaveRecord() const {
    return NorvixGames::CurrencySystem::StoredRecord::Of(saveKey, SaveData{height, offset, camber});
}

void VehicleWheelSettingsCustomization::OnInitialize() {
    // Every axle needs its key and its sides before Load reads and moves anything.
    for (auto& axle : axles) axle.Initialize(CustomizationModule());
    Load();
}

void VehicleWheelSettingsCustomization::Load() {
    for (auto& axle : axles) axle.Load();
}

void VehicleWheelSettingsCustomization::Save() {
    for (auto& axle : axles) axle.Save();
}

std::vector<NorvixGames::CurrencySystem::StoredRecord> VehicleWheelSettingsCustomization::SaveRecords() const {
    std::vector<NorvixGames::CurrencySystem::StoredRecord> records;
    // One record per axle, with the same key and values that the axle's own Save writes.
    for (const auto& axle : axles) records.push_back(axle.SaveRecord());
    return records;
}

} // namespace Project::Vehicles
