#pragma once

namespace Engine {
class SceneObject;
}

namespace Content {

// The garage catalogue's vehicles and trailer as object templates in the asset system, by
// address; the catalogue asset (Resources/VehicleGarageData.json) names them.
class CatalogueVehicles {
public:
    static constexpr const char* HatchbackAddress = "Vehicles/Hatchback";
    static constexpr const char* CoupeAddress = "Vehicles/Coupe";
    static constexpr const char* FlatbedTrailerAddress = "Trailers/Flatbed";
    static constexpr const char* HatchbackIdentifier = "vehicle_hatchback";
    static constexpr const char* CoupeIdentifier = "vehicle_coupe";
    static constexpr const char* FlatbedTrailerIdentifier = "trailer_flatbed";

    // Each returns a stored template; the asset system calls them on first use.
    static Engine::SceneObject* BuildHatchback();
    static Engine::SceneObject* BuildCoupe();
    static Engine::SceneObject* BuildFlatbedTrailer();
};

} // namespace Content
