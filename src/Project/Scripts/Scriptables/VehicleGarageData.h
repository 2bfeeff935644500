#pragma once
#include <string>
#include <vector>

#include "NorvixGames/Patterns/SingletonSettingsAsset.h"
#include "engine/assets/AssetReference.h"
#include "engine/core/Event.h"
#include "engine/core/Json.h"
#include "engine/core/Object.h"

namespace Engine {
class Sprite;
}

namespace Project {

// The catalogue of vehicles and trailers the player can drive, the current selection and each
// entry's owned flag. Loaded from the resources as "VehicleGarageData" and shared for the run.
class VehicleGarageData : public NorvixGames::Patterns::SingletonSettingsAsset<VehicleGarageData> {
public:
    struct SaveData {
        std::string selectedVehicle;
        std::string selectedTrailer;
        ENGINE_FIELDS(selectedVehicle, selectedTrailer)
    };
    static constexpr const char* VehicleSaveKey = "garage";
    static constexpr const char* TrailerSaveKey = "garage2";

    // One catalogue entry; its identifier is also the key of its owned flag.
    struct EntryData {
        struct SaveData {
            bool isPurchased = false;
            ENGINE_FIELDS(isPurchased)
        };

        std::string Identifier;
        int Price = 0;
        // Not part of the asset file: set by whoever draws the catalogue.
        Engine::Ref<Engine::Sprite> Preview;
        bool IsNew = false;
        Engine::TemplateReference Template;

        // Owned when stored so; an entry never stored is owned exactly when it is free.
        bool IsPurchased() const;
        void SetIsPurchased(bool value) const;

        ENGINE_FIELDS(Identifier, Price, IsNew, Template)
    };
    // The template carries a PlayerVehicleController.
    struct VehicleData : EntryData {
        ENGINE_FIELDS_WITH_BASE(EntryData)
    };
    // The template carries a PlayerTrailerController.
    struct TrailerData : EntryData {
        ENGINE_FIELDS_WITH_BASE(EntryData)
    };

    Engine::Event<> OnSelectionChanged;

    const std::vector<VehicleData>& Vehicles() const { return vehicles; }
    const std::vector<TrailerData>& Trailers() const { return trailers; }
    const VehicleData* SelectedVehicle() const { return selectedVehicle; }
    const TrailerData* SelectedTrailer() const { return selectedTrailer; }

    // The saved selection, or the default entry when none is saved or it names no entry.
    void LoadVehicle();
    void LoadTrailer();
    void SaveVehicle() const;
    void SaveTrailer() const;

    // The first entry whose identifier equals `identifier` exactly, or none.
    const VehicleData* FindVehicle(const std::string& identifier) const;
    const TrailerData* FindTrailer(const std::string& identifier) const;

    // Only an element of the catalogue itself (by identity) that is not already selected changes
    // the selection and raises OnSelectionChanged.
    void SelectVehicle(const VehicleData* vehicle);
    void SelectVehicle(int index);
    void SelectTrailer(const TrailerData* trailer);
    void SelectTrailer(int index);

    ENGINE_FIELDS(defaultVehicle, defaultTrailer, vehicles, trailers)

private:
    void CheckIdentifiers();

    int defaultVehicle = 0;
    int defaultTrailer = 0;
    std::vector<VehicleData> vehicles;
    std::vector<TrailerData> trailers;
    const VehicleData* selectedVehicle = nullptr;
    const TrailerData* selectedTrailer = nullptr;
    bool identifiersChecked = false;
};

} // namespace Project
