#pragma once
#include <string>
#include <vector>

#include "NorvixGames/CurrencySystem/StoredRecord.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Object.h"
#include "engine/localization/LocalizedString.h"
#include "engine/ui/Sprite.h"

namespace Project::Vehicles {

class VehicleCustomizationModule;

// One customization slot of a vehicle: a plain object kept by value inside its module, bound by
// the module at its creation. It applies its value at once and saves it under SaveKey().
class CustomizationType {
public:
    enum class LocationType { Exterior = 0, Interior = 1 };

    CustomizationType() = default;
    CustomizationType(const CustomizationType&) = default;
    CustomizationType& operator=(const CustomizationType&) = default;
    virtual ~CustomizationType() = default;

    // Scene data. Part of every save key of the slot, so it must stay the same across releases.
    std::string Identifier;
    Engine::Ref<Engine::Sprite> Icon;
    Engine::LocalizedString Name;
    // Preview camera, off except while the slot's editor screen is open.
    Engine::Ref<Engine::VirtualCamera> Camera;
    LocationType Location = LocationType::Exterior;

    // The module's vehicle identifier, "-", the slot's identifier.
    std::string SaveKey() const;
    VehicleCustomizationModule* CustomizationModule() const;

    // Stores the module, switches the preview camera off and runs the kind's own set-up.
    void Initialize(VehicleCustomizationModule* module);

    virtual void Save() = 0;
    virtual void Load() = 0;
    // The records Save would store now, for a purchase that saves them with its payment.
    virtual std::vector<NorvixGames::CurrencySystem::StoredRecord> SaveRecords() const = 0;
    // Whether the slot has anything to choose on this vehicle: the menus list only such slots.
    virtual bool HasChoices() const { return true; }

protected:
    virtual void OnInitialize() = 0;
    // The module's vehicle identifier, "-", `identifier`.
    std::string KeyFor(const std::string& identifier) const;

    Engine::Ref<VehicleCustomizationModule> customizationModule;
};

} // namespace Project::Vehicles
