#pragma once
#include <memory>

#include "NorvixGames/VixGUI/Viewport.h"
#include "Project/Scripts/Vehicles/Customization/CustomizationSlotRef.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace Project {

// A customization slot's button in the tuning menu: opens the editor of the slot's kind.
class UICustomizationTypeButton : public Engine::Behaviour {
public:
    static constexpr const char* NotFoundMessage = "Customization Screen Not Found";

    // Scene data.
    Engine::Ref<Engine::Text> labelText;
    Engine::Ref<Engine::Text> numberText;

    Engine::SceneObject* Vehicle() const { return vehicle.Get(); }
    Vehicles::CustomizationType* CustomizationType() const { return customizationType.Get(); }

    void Initialize(Engine::SceneObject* vehicleObject, Vehicles::CustomizationType* slot);
    // A viewport of the editor of the slot's kind, the editor already set to the slot; a kind
    // without an editor (or no slot) throws std::runtime_error NotFoundMessage.
    // A click opens that viewport; the error is logged there and nothing opens.
    std::shared_ptr<NorvixGames::VixGUI::Viewport> GetCustomizationScreenViewport() const;
    void OnClick();

    void Awake() override;

private:
    Engine::Ref<Engine::SceneObject> vehicle;
    Vehicles::CustomizationSlotRef<Vehicles::CustomizationType> customizationType;
};

} // namespace Project
