/*
 * Puts one text on the plate elements and keeps it as a single record. Loading goes through
 * SetText, so the remembered text and the plates change together.
 */
#include "Project/Scripts/Vehicles/Customization/LicensePlateCustomization.h"

#include "NorvixGames/QuickDatabase/QuickDB.h"

namespace Project::Vehicles {

using NorvixGames::QuickDatabase::QuickDB;

void LicensePlateCustomization::SetText(std::string value) {
    text = std::move(value);
    for (auto& plate : licensePlates)
        if (auto* element = plate.Get()) element->SetText(text);
}

void LicensePlateCustomization::Save() { QuickDB::Set(SaveKey(), SaveData{text}); }

std::vector<NorvixGames::CurrencySystem::StoredRecord> LicensePlateCustomization::SaveRecords() const {
    return {NorvixGames::CurrencySystem::StoredRecord::Of(SaveKey(), SaveData{text})};
}

// Also drops a previewed text that was not saved; defaultText is the fallback for the lookup.
void LicensePlateCustomization::Load() { SetText(QuickDB::Get(SaveKey(), SaveData{defaultText}).text); }

void LicensePlateCustomization::OnInitialize() { Load(); }

} // namespace Project::Vehicles
