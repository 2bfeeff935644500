#include "Project/Scripts/Scriptables/VehicleGarageData.h"

#include <set>

#include "NorvixGames/QuickDatabase/QuickDB.h"
#include "engine/core/Log.h"

namespace Project {

using NorvixGames::QuickDatabase::QuickDB;

namespace {

template <class Entry>
const Entry* FindIn(const std::vector<Entry>& entries, const std::string& identifier) {
    for (const auto& entry : entries)
        if (entry.Identifier == identifier) return &entry;
    return nullptr;
}

template <class Entry>
const Entry* At(const std::vector<Entry>& entries, int index) {
    if (index < 0 || index >= static_cast<int>(entries.size())) return nullptr;
    return &entries[static_cast<size_t>(index)];
}

template <class Entry>
bool Contains(const std::vector<Entry>& entries, const Entry* entry) {
    for (const auto& element : entries)
        if (&element == entry) return true;
    return false;
}

template <class Entry>
void LogDuplicates(const std::vector<Entry>& entries, const char* kind) {
    std::set<std::string> seen;
    for (const auto& entry : entries)
        if (!seen.insert(entry.Identifier).second)
            Engine::Log::Error(std::string("Garage catalogue: duplicate ") + kind + " identifier '" + entry.Identifier +
                               "'; the first entry is used");
}

} // namespace

bool VehicleGarageData::EntryData::IsPurchased() const {
    return QuickDB::Get<SaveData>(Identifier, SaveData{Price == 0}).isPurchased;
}

void VehicleGarageData::EntryData::SetIsPurchased(bool value) const { QuickDB::Set<SaveData>(Identifier, SaveData{value}); }

void VehicleGarageData::CheckIdentifiers() {
    if (identifiersChecked) return;
    identifiersChecked = true;
    LogDuplicates(vehicles, "vehicle");
    LogDuplicates(trailers, "trailer");
}

void VehicleGarageData::LoadVehicle() {
    CheckIdentifiers();
    const VehicleData* fallback = At(vehicles, defaultVehicle);
    if (!fallback) {
        Engine::Log::Error("Garage catalogue: the default vehicle is not an entry of the catalogue");
        return;
    }
    auto saved = QuickDB::Get<SaveData>(VehicleSaveKey, SaveData{fallback->Identifier, {}});
    const VehicleData* vehicle = FindVehicle(saved.selectedVehicle);
    SelectVehicle(vehicle ? vehicle : fallback);
}

void VehicleGarageData::LoadTrailer() {
    CheckIdentifiers();
    const TrailerData* fallback = At(trailers, defaultTrailer);
    if (!fallback) {
        Engine::Log::Error("Garage catalogue: the default trailer is not an entry of the catalogue");
        return;
    }
    auto saved = QuickDB::Get<SaveData>(TrailerSaveKey, SaveData{{}, fallback->Identifier});
    const TrailerData* trailer = FindTrailer(saved.selectedTrailer);
    SelectTrailer(trailer ? trailer : fallback);
}

void VehicleGarageData::SaveVehicle() const {
    QuickDB::Set<SaveData>(VehicleSaveKey, SaveData{selectedVehicle ? selectedVehicle->Identifier : std::string(),
                                                    selectedTrailer ? selectedTrailer->Identifier : std::string()});
}

void VehicleGarageData::SaveTrailer() const {
    QuickDB::Set<SaveData>(TrailerSaveKey, SaveData{{}, selectedTrailer ? selectedTrailer->Identifier : std::string()});
}

const VehicleGarageData::VehicleData* VehicleGarageData::FindVehicle(const std::string& identifier) const {
    return FindIn(vehicles, identifier);
}

const VehicleGarageData::TrailerData* VehicleGarageData::FindTrailer(const std::string& identifier) const {
    return FindIn(trailers, identifier);
}

void VehicleGarageData::SelectVehicle(const VehicleData* vehicle) {
    if (!vehicle || vehicle == selectedVehicle || !Contains(vehicles, vehicle)) return;
    selectedVehicle = vehicle;
    OnSelectionChanged.Raise();
}

void VehicleGarageData::SelectVehicle(int index) { SelectVehicle(At(vehicles, index)); }

void VehicleGarageData::SelectTrailer(const TrailerData* trailer) {
    if (!trailer || trailer == selectedTrailer || !Contains(trailers, trailer)) return;
    selectedTrailer = trailer;
    OnSelectionChanged.Raise();
}

void VehicleGarageData::SelectTrailer(int index) { SelectTrailer(At(trailers, index)); }

} // namespace Project
