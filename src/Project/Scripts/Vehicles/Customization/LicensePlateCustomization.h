#pragma once
#include <string>
#include <vector>

#include "Project/Scripts/Vehicles/Customization/CustomizationType.h"
#include "engine/core/Json.h"
#include "engine/ui/RichText.h"

namespace Project::Vehicles {

// The text shown on the licence plates.
class LicensePlateCustomization : public CustomizationType {
public:
    struct SaveData {
        std::string text;
        ENGINE_FIELDS(text)
    };

    std::string defaultText = "Tarmavo";
    // Scene data: the text elements on the plates.
    std::vector<Engine::Ref<Engine::RichText>> licensePlates;

    const std::string& Text() const { return text; }
    // Shows the text on every plate; not saved.
    void SetText(std::string value);

    void Save() override;
    void Load() override;
    std::vector<NorvixGames::CurrencySystem::StoredRecord> SaveRecords() const override;
    bool HasChoices() const override { return !licensePlates.empty(); }

protected:
    void OnInitialize() override;

private:
    std::string text;
};

} // namespace Project::Vehicles
