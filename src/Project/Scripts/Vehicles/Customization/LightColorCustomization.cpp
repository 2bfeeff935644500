/*
 * Gives one colour to a group of lights and stores it as one record; loading ends in SetColor, so
 * the lights match the remembered colour once the slot is initialized.
 */
#include "Project/Scripts/Vehicles/Customization/LightColorCustomization.h"

#include "NorvixGames/QuickDatabase/QuickDB.h"

namespace Project::Vehicles {

using NorvixGames::QuickDatabase::QuickDB;

void LightColorCustomization::SetColor(Engine::Color value) {
    color = value;
    for (auto& light : lights)
        if (auto* l = light.Get()) l->SetColor(color);
}

void LightColorCustomization::Save() { QuickDB::Set(SaveKey(), SaveData{color}); }

std::vector<NorvixGames::CurrencySystem::StoredRecord> LightColorCustomization::SaveRecords() const {
    return {NorvixGames::CurrencySystem::StoredRecord::Of(SaveKey(), SaveData{color})};
}

// Also undoes an unsaved preview; defaultColor is the fallback for the lookup.
void LightColorCustomization::Load() { SetColor(QuickDB::Get(SaveKey(), SaveData{defaultColor}).color); }

void LightColorCustomization::OnInitialize() { Load(); }

} // namespace Project::Vehicles
