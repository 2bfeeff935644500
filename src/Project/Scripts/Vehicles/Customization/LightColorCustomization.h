#pragma once
#include <vector>

#include "Project/Scripts/Vehicles/Customization/CustomizationType.h"
#include "engine/core/Json.h"
#include "engine/math/Color.h"
#include "engine/render/Light.h"

namespace Project::Vehicles {

// The colour of a group of lights (head lights, interior ambience).
class LightColorCustomization : public CustomizationType {
public:
    struct SaveData {
        Engine::Color color;
        ENGINE_FIELDS(color)
    };

    // Credits.
    int Price = 0;
    Engine::Color defaultColor = Engine::Color::White();
    // Scene data.
    std::vector<Engine::Ref<Engine::Light>> lights;

    Engine::Color Color() const { return color; }
    // Every light takes the colour; not saved.
    void SetColor(Engine::Color value);

    void Save() override;
    void Load() override;
    std::vector<NorvixGames::CurrencySystem::StoredRecord> SaveRecords() const override;
    bool HasChoices() const override { return !lights.empty(); }

protected:
    void OnInitialize() override;

private:
    Engine::Color color = Engine::Color::White();
};

} // namespace Project::Vehicles
