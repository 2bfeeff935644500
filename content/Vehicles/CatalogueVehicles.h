#pragma once
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace Engine {
class SceneObject;
}

namespace Content {

// The garage catalogue's vehicles and trailers as object templates in the asset system, by
// address; the catalogue asset (Resources/VehicleGarageData.json) names them and sets the prices.
class CatalogueVehicles {
public:
    static constexpr const char* HatchbackAddress = "Vehicles/Hatchback";
    static constexpr const char* CoupeAddress = "Vehicles/Coupe";
    static constexpr const char* PickupAddress = "Vehicles/Pickup";
    static constexpr const char* VanAddress = "Vehicles/Van";
    static constexpr const char* RoadsterAddress = "Vehicles/Roadster";
    static constexpr const char* FlatbedTrailerAddress = "Trailers/Flatbed";
    static constexpr const char* BoxTrailerAddress = "Trailers/Box";
    static constexpr const char* HatchbackIdentifier = "vehicle_hatchback";
    static constexpr const char* CoupeIdentifier = "vehicle_coupe";
    static constexpr const char* FlatbedTrailerIdentifier = "trailer_flatbed";
    static constexpr const char* BoxTrailerIdentifier = "trailer_box";

    // A box added to the kit's car, in its own colour.
    struct Part {
        const char* name;
        Engine::Vector3 position;
        Engine::Vector3 size;
        Engine::Color color;
    };

    // What sets one catalogue car apart from the others: its look and how it drives.
    struct Model {
        const char* name;
        const char* identifier;
        const char* address;
        Engine::Color paint;
        float mass;             // kg
        float driveForce;       // N at full throttle in first gear
        float maxSpeed;         // m/s
        float finalDrive;
        float grip;             // tyre friction, along and across
        float spring;           // N/m per wheel
        float damper;           // N s/m per wheel
        float suspensionDistance;
        std::vector<Part> parts;
    };

    // Every catalogue car, in catalogue order.
    static const std::vector<Model>& Models();
    // The paint of a catalogue car or trailer by identifier; grey for any other.
    static Engine::Color PaintOf(const std::string& identifier);

    // Each returns a stored template; the asset system calls them on first use.
    static Engine::SceneObject* BuildCar(const Model& model);
    static Engine::SceneObject* BuildHatchback();
    static Engine::SceneObject* BuildFlatbedTrailer();
    static Engine::SceneObject* BuildBoxTrailer();
};

} // namespace Content
