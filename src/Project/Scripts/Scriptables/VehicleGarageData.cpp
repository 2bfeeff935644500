/*
 * Restores, changes and stores the garage selection, and keeps an owned flag for each entry
 * through QuickDB. Loading reads a saved identifier, looks it up in the catalogue and passes the
 * entry found, or the default, to the same Select methods that other callers use. A selection is a
 * plain pointer into the catalogue vector, so those vectors must not be resized or reordered while
 * something is selected. Saving is a separate step: selecting an entry writes nothing to the
 * database.
 */
#include "Project/Scripts/Scriptables/VehicleGarageData.h"

#include <set>

#include "NorvixGames/QuickDatabase/QuickDB.h"
#include "engine/core/Log.h"

namespace Project {

using NorvixGames::QuickDatabase::QuickDB;

namespace {

template <class Entry>
const Entry* FindIn(const std::vector<Entry>& entries, const std::string& identifier) {
    // Scans from the front, so the earliest of several equal identifiers wins. The result points
    // into the vector and lives only as long as that element stays in place.
    for (const auto& entry : entries)
        if (entry.Identifier == identifier) return &entry;
    return nullptr;
}

template <class Entry>
const Entry* At(const std::vector<Entry>& entries, int index) {
    // The size is cast to int so that a negative index is compared as signed and rejected here.
    if (index < 0 || index >= static_cast<int>(entries.size())) return nullptr;
    return &entries[static_cast<size_t>(index)];
}

template <class Entry>
bool Contains(const std::vector<Entry>& entries, const Entry* entry) {
    // Compares addresses, so a copy of an entry does not count even when its identifier is equal.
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

// The entry named by the record under `key`, else the default entry; none when the default is
// no entry either.
template <class Entry>
const Entry* SavedOrDefault(const std::vector<Entry>& entries, int defaultIndex, const char* key,
                            std::string VehicleGarageData::SaveData::*field, const char* kind) {
    // Resolved before the record is read: with a default index out of range the result is none,
    // even if a valid identifier is saved.
    const Entry* fallback = At(entries, defaultIndex);
    if (!fallback) {
        Engine::Log::Error(std::string("Garage catalogue: the default ") + kind + " is not an entry of the catalogue");
        return nullptr;
    }
    // The fallback's identifier serves as the database default, so a record never stored leads to
    // the default entry by the same lookup.
    VehicleGarageData::SaveData defaults;
    defaults.*field = fallback->Identifier;
    const Entry* saved = FindIn(entries, QuickDB::Get<VehicleGarageData::SaveData>(key, defaults).*field);
    // A saved identifier that has since left the catalogue is not found and ends at the fallback.
    return saved ? saved : fallback;
}

// Moves `selected` to `entry` when it is another element of `entries`; tells whether it moved.
template <class Entry>
bool Select(const std::vector<Entry>& entries, const Entry*& selected, const Entry* entry) {
    if (!entry || entry == selected || !Contains(entries, entry)) return false;
    selected = entry;
    return true;
}

} // namespace

bool VehicleGarageData::EntryData::IsPurchased() const {
    // The price decides only the value used when nothing is stored: an entry priced 0 starts
    // owned, one priced 500 starts not owned.
    return QuickDB::Get<SaveData>(Identifier, SaveData{Price == 0}).isPurchased;
}

void VehicleGarageData::EntryData::SetIsPurchased(bool value) const { QuickDB::Set<SaveData>(Identifier, SaveData{value}); }

void VehicleGarageData::CheckIdentifiers() {
    // Both load methods call this, and the flag keeps the duplicates from being logged again on
    // later loads.
    if (identifiersChecked) return;
    identifiersChecked = true;
    LogDuplicates(vehicles, "vehicle");
    LogDuplicates(trailers, "trailer");
}

void VehicleGarageData::LoadVehicle() {
    CheckIdentifiers();
    // A null result leaves the current selection as it is; a different entry raises
    // OnSelectionChanged during loading too.
    SelectVehicle(SavedOrDefault(vehicles, defaultVehicle, VehicleSaveKey, &SaveData::selectedVehicle, "vehicle"));
}

void VehicleGarageData::LoadTrailer() {
    CheckIdentifiers();
    SelectTrailer(SavedOrDefault(trailers, defaultTrailer, TrailerSaveKey, &SaveData::selectedTrailer, "trailer"));
}

void VehicleGarageData::SaveVehicle() const {
    // LoadVehicle takes only the vehicle from this record; LoadTrailer reads the one under
    // TrailerSaveKey.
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
    if (Select(vehicles, selectedVehicle, vehicle)) OnSelectionChanged.Raise();
}

// An index out of range becomes null in At, which Select ignores without raising the event.
void VehicleGarageData::SelectVehicle(int index) { SelectVehicle(At(vehicles, index)); }

void VehicleGarageData::SelectTrailer(const TrailerData* trailer) {
    if (Select(trailers, selectedTrailer, trailer)) OnSelectionChanged.Raise();
}

void VehicleGarageData::SelectTrailer(int index) { SelectTrailer(At(trailers, index)); }

} // namespace Project
