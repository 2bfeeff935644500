#pragma once

namespace Project::Vehicles {
class VehicleCustomizationModule;
}

namespace Content {

// The customization slots of a catalogue car: each slot's identifier, name, place (outside or
// inside) and preview camera, and what the slots paint, light, move or swap on the car.
class CarCustomization {
public:
    // The name table of the slots' and axles' names.
    static constexpr const char* Table = "Customization";
    // Above the showroom's orbit view (40), so an open editor's camera is the live one.
    static constexpr int PreviewCameraPriority = 60;

    // `module` sits on the car's root, with every part of the car in place.
    static void Configure(Project::Vehicles::VehicleCustomizationModule& module);
};

} // namespace Content
