#pragma once
#include <string>
#include <vector>

#include "NorvixGames/Utilities/ReflectionExtensions.h"
#include "Project/Scripts/Vehicles/Customization/CustomizationType.h"
#include "Project/Scripts/Vehicles/Customization/LicensePlateCustomization.h"
#include "Project/Scripts/Vehicles/Customization/LightColorCustomization.h"
#include "Project/Scripts/Vehicles/Customization/MaterialColorCustomization.h"
#include "Project/Scripts/Vehicles/Customization/VehicleSteeringWheelCustomization.h"
#include "Project/Scripts/Vehicles/Customization/VehicleWheelCustomization.h"
#include "Project/Scripts/Vehicles/Customization/VehicleWheelSettingsCustomization.h"
#include "Project/Scripts/Vehicles/Customization/VisualCustomization.h"
#include "engine/core/Component.h"

namespace Project::Vehicles {

// The customization slots of one vehicle. At creation every slot field listed below is found
// through the field list, in declaration order, and bound to the module; a new slot field only
// needs its place in the list.
class VehicleCustomizationModule : public Engine::Behaviour {
public:
    // Scene data: the vehicle's identifier in every save key (and its odometer key).
    std::string VehicleIdentifier;

    MaterialColorCustomization bodyColor;
    LicensePlateCustomization licensePlate;
    LightColorCustomization headLightColor;
    LightColorCustomization ambienceLightColor;
    VehicleWheelSettingsCustomization wheelSettings;
    MaterialColorCustomization neons;
    VehicleWheelCustomization wheels;
    VehicleSteeringWheelCustomization steeringWheels;
    VisualCustomization interiorAccessories;
    VisualCustomization interiorLeftConsole;
    VisualCustomization interiorCenterConsole;
    VisualCustomization interiorRightConsole;
    VisualCustomization interiorMirrorAccessories;
    VisualCustomization interiorRightSeatAccessory;
    VisualCustomization interiorRightGround;
    VisualCustomization seats;
    VisualCustomization frontBumperAccessories;
    VisualCustomization frontBumperLights;
    VisualCustomization hoods;
    VisualCustomization hoodTipAccessories;
    VisualCustomization fenderFrontLeftAccessories;
    VisualCustomization fenderFrontRightAccessories;
    VisualCustomization mudguards;
    VisualCustomization mirrors;
    VisualCustomization sideSkirts;
    VisualCustomization roofs;
    VisualCustomization roofLights;
    VisualCustomization antennas;
    VisualCustomization fenderRearLeftAccessories;
    VisualCustomization fenderRearRightAccessories;
    VisualCustomization trunks;
    VisualCustomization spoilers;
    VisualCustomization rearBumperAccessories;
    VisualCustomization exhausts;

    // Every slot, in declaration order; filled at creation.
    const std::vector<CustomizationType*>& CustomizationTypes() const { return customizationTypes.items; }
    MaterialColorCustomization& BodyColor() { return bodyColor; }
    VehicleSteeringWheelCustomization& SteeringWheels() { return steeringWheels; }

    // Every slot in CustomizationTypes() order.
    void Save();
    void Load();

    void Awake() override;

    ENGINE_FIELDS(VehicleIdentifier, bodyColor, licensePlate, headLightColor, ambienceLightColor, wheelSettings,
                  neons, wheels, steeringWheels, interiorAccessories, interiorLeftConsole, interiorCenterConsole,
                  interiorRightConsole, interiorMirrorAccessories, interiorRightSeatAccessory, interiorRightGround,
                  seats, frontBumperAccessories, frontBumperLights, hoods, hoodTipAccessories,
                  fenderFrontLeftAccessories, fenderFrontRightAccessories, mudguards, mirrors, sideSkirts, roofs,
                  roofLights, antennas, fenderRearLeftAccessories, fenderRearRightAccessories, trunks, spoilers,
                  rearBumperAccessories, exhausts)

private:
    // Points into the module's own slots: a copy starts empty and binds its own at its creation.
    struct SlotList {
        std::vector<CustomizationType*> items;
        SlotList() = default;
        SlotList(const SlotList&) {}
        SlotList& operator=(const SlotList&) {
            items.clear();
            return *this;
        }
    };
    SlotList customizationTypes;
};

} // namespace Project::Vehicles
