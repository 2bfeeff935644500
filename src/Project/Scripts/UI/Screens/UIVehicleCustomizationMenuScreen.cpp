/*
 * Fills two lists with buttons cloned from one hidden template, one for each customization slot
 * that has choices, and sends the back button and the back key through the same Back. Initialize
 * may run again for another vehicle: the earlier buttons are destroyed first, and a null module
 * leaves both lists empty.
 */
#include "Project/Scripts/UI/Screens/UIVehicleCustomizationMenuScreen.h"

#include <string>

#include "NorvixGames/Monetization/GlobalInterstitialAdManager.h"
#include "NorvixGames/ReviewSystem/ReviewManager.h"
#include "Project/Scripts/UI/Screens/ScreenNavigation.h"
#include "Project/Scripts/UI/Screens/UIVehicleSelectMenuScreen.h"
#include "engine/core/Log.h"

namespace Project {

using Vehicles::CustomizationType;

void UIVehicleCustomizationMenuScreen::Start() {
    if (backButton) backButton->OnClick.AddListener(this, &UIVehicleCustomizationMenuScreen::Back);
    if (buttonTemplate) buttonTemplate->GetSceneObject()->SetActive(false);
}

void UIVehicleCustomizationMenuScreen::Update() {
    if (IsLoaded() && ScreenNavigation::BackKeyDown()) Back();
}

void UIVehicleCustomizationMenuScreen::Back() {
    ScreenNavigation::Open<UIVehicleSelectMenuScreen>();
    NorvixGames::ReviewSystem::ReviewManager::OpenReviewDialog();
    NorvixGames::Monetization::GlobalInterstitialAdManager::Show();
}

void UIVehicleCustomizationMenuScreen::Initialize(Vehicles::VehicleCustomizationModule* module) {
    customizationModule = module;
    // Buttons that are already gone test false and are skipped. Clearing the vector afterwards
    // keeps Buttons() from handing out destroyed ones.
    for (auto& button : buttons)
        if (button) Engine::Object::Destroy(button->GetSceneObject());
    buttons.clear();
    if (!module || !buttonTemplate) return;
    // Hidden before the first clone, so no clone wakes as a visible template copy.
    buttonTemplate->GetSceneObject()->SetActive(false);
    for (auto* slot : module->CustomizationTypes()) {
        // A slot with nothing to choose on this vehicle would open an empty editor.
        if (!slot->HasChoices()) continue;
        Engine::RectTransform* parent = nullptr;
        switch (slot->Location) {
        case CustomizationType::LocationType::Exterior: parent = exteriorButtonContent.Get(); break;
        case CustomizationType::LocationType::Interior: parent = interiorButtonContent.Get(); break;
        }
        // Also reached when the location is a known one but the scene sets no content for it. With
        // an exterior slot, an unplaced slot and an interior slot in that order, only the first
        // gets a button.
        if (!parent) {
            Engine::Log::Error("Customization '" + slot->Identifier + "' has no list for its location " +
                               std::to_string(static_cast<int>(slot->Location)) + ".");
            return;
        }
        auto* button = Engine::SceneObject::Instantiate(buttonTemplate.Get(), parent->GetSceneObject());
        button->GetSceneObject()->SetName(slot->Identifier.empty() ? buttonTemplate->Name() : slot->Identifier);
        // The clone gets its slot while still inactive and is shown only after that, so it never
        // appears without its data.
        button->Initialize(module->GetSceneObject(), slot);
        button->GetSceneObject()->SetActive(true);
        buttons.emplace_back(button);
    }
}

} // namespace Project
