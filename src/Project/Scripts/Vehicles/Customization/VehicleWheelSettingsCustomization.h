#pragma once
#include <string>
#include <vector>

#include "Project/Scripts/Vehicles/Customization/CustomizationType.h"
#include "engine/core/Json.h"
#include "engine/localization/LocalizedString.h"
#include "engine/physics/WheelCollider.h"
#include "engine/vehicles/VehicleController.h"

namespace Project::Vehicles {

// Ride height, track offset and camber, per axle.
class VehicleWheelSettingsCustomization : public CustomizationType {
public:
    // The wheels of one axle and their settings. Each change first undoes the previous one, so
    // repeated loads and previews never add up.
    class WheelAxle {
    public:
        struct SaveData {
            float height = 0.f;
            float offset = 0.f;
            float camber = 0.f;
            ENGINE_FIELDS(height, offset, camber)
        };

        // Scene data. Part of the axle's save key, so it must stay the same across releases.
        std::string Identifier;
        Engine::LocalizedString Name;
        // Scene data: the colliders of this axle.
        std::vector<Engine::Ref<Engine::WheelCollider>> wheels;
        // Metres.
        float MinHeight = -0.1f;
        float MaxHeight = 0.1f;
        float defaultHeight = 0.f;
        // Degrees.
        float MinCamber = -10.f;
        float MaxCamber = 10.f;
        float defaultCamber = 0.f;
        // Metres.
        float MinOffset = -0.1f;
        float MaxOffset = 0.1f;
        float defaultOffset = 0.f;

        float Height() const { return height; }
        float Offset() const { return offset; }
        float Camber() const { return camber; }

        // Finds the axle's physics wheels and its left and right side, relative to the module.
        void Initialize(VehicleCustomizationModule* module);
        // Clamped; a positive height lowers the wheels, which lifts the body.
        void SetHeight(float value);
        // Clamped; a positive offset widens the track.
        void SetOffset(float value);
        // Clamped; given to the axle's wheels in the physics package.
        void SetCamber(float value);

        void Load();
        void Save();
        NorvixGames::CurrencySystem::StoredRecord SaveRecord() const;
        const std::string& SaveKey() const { return saveKey; }

    private:
        float height = 0.f;
        float offset = 0.f;
        float camber = 0.f;
        Engine::Ref<Engine::VehicleController> vehicleController;
        std::vector<Engine::Ref<Engine::WheelCollider>> wheelRefs;
        std::string saveKey;
        std::vector<Engine::Ref<Engine::WheelCollider>> leftWheels;
        std::vector<Engine::Ref<Engine::WheelCollider>> rightWheels;
    };

    // Credits.
    int Price = 0;
    std::vector<WheelAxle> axles;

    std::vector<WheelAxle>& Axles() { return axles; }
    const std::vector<WheelAxle>& Axles() const { return axles; }

    void Save() override;
    void Load() override;
    std::vector<NorvixGames::CurrencySystem::StoredRecord> SaveRecords() const override;
    bool HasChoices() const override { return !axles.empty(); }

protected:
    void OnInitialize() override;
};

} // namespace Project::Vehicles
