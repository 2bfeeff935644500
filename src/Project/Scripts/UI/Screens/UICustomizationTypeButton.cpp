/*
 * Sets up a slot's button and, on a click, finds the editor for the slot's kind by trying casts in
 * turn. The matching editor gets its slot while its viewport is still being built, and only then
 * does the click handler make that viewport the current one. Initialize must have stored a slot
 * first, as a click without one ends in the logged error.
 */
#include "Project/Scripts/UI/Screens/UICustomizationTypeButton.h"

#include <stdexcept>
#include <string>

#include "NorvixGames/Utilities/ComponentExtensions.h"
#include "NorvixGames/VixGUI/ViewportManager.h"
#include "Project/Scripts/UI/Screens/UILicensePlateCustomizationScreen.h"
#include "Project/Scripts/UI/Screens/UILightColorCustomizationScreen.h"
#include "Project/Scripts/UI/Screens/UIMaterialColorCustomizationScreen.h"
#include "Project/Scripts/UI/Screens/UIVisualCustomizationScreen.h"
#include "Project/Scripts/UI/Screens/UIWheelSettingsCustomizationScreen.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/localization/LocalizeStringEvent.h"
#include "engine/ui/Button.h"

namespace Project {

using NorvixGames::VixGUI::Viewport;
using NorvixGames::VixGUI::ViewportManager;

namespace {

// A viewport of the editor `TScreen` alone, the editor handed to `fill` for its slot.
template <class TScreen, class F>
std::shared_ptr<Viewport> EditorViewport(F&& fill) {
    auto viewport = Viewport::Create<TScreen>(0);
    // The slot is set before the viewport is shown: an editor based on UICustomizationEditorScreen
    // fills nothing in OnScreenLoad while it has no slot.
    fill(*viewport->template GetScreen<TScreen>());
    return viewport;
}

} // namespace

void UICustomizationTypeButton::Awake() {
    if (auto* button = GetComponent<Engine::Button>()) button->OnClick.AddListener(this, &UICustomizationTypeButton::OnClick);
    else Engine::Log::Error("'" + Name() + "' needs a button on its object.");
}

void UICustomizationTypeButton::Initialize(Engine::SceneObject* vehicleObject, Vehicles::CustomizationType* slot) {
    vehicle = vehicleObject;
    customizationType.Set(slot);
    if (labelText && slot)
        NorvixGames::Utilities::ComponentExtensions::GetOrAddLocalizedTextEvent(labelText.Get())
            ->SetStringReference(slot->Name);
    // The number is the button's place among its siblings at this moment, so the button must be in
    // its final place before Initialize runs.
    if (numberText) numberText->SetText(std::to_string(GetTransform()->SiblingIndex()));
}

std::shared_ptr<Viewport> UICustomizationTypeButton::GetCustomizationScreenViewport() const {
    using namespace Vehicles;
    // A null slot fails each cast and reaches the throw, like a kind that has no branch here.
    auto* slot = customizationType.Get();
    // The light editor is the only one that is also given the vehicle.
    if (auto* light = dynamic_cast<LightColorCustomization*>(slot))
        return EditorViewport<UILightColorCustomizationScreen>([&](auto& editor) { editor.Initialize(vehicle.Get(), light); });
    if (auto* material = dynamic_cast<MaterialColorCustomization*>(slot))
        return EditorViewport<UIMaterialColorCustomizationScreen>([&](auto& editor) { editor.Initialize(material); });
    if (auto* visual = dynamic_cast<VisualCustomization*>(slot))
        return EditorViewport<UIVisualCustomizationScreen>([&](auto& editor) { editor.Initialize(visual); });
    if (auto* wheels = dynamic_cast<VehicleWheelSettingsCustomization*>(slot))
        return EditorViewport<UIWheelSettingsCustomizationScreen>([&](auto& editor) { editor.Initialize(wheels); });
    if (auto* plate = dynamic_cast<LicensePlateCustomization*>(slot))
        return EditorViewport<UILicensePlateCustomizationScreen>([&](auto& editor) { editor.SetLicensePlate(plate); });
    throw std::runtime_error(NotFoundMessage);
}

// A kind without an editor must not take the whole frame down with it: logged, nothing opens.
void UICustomizationTypeButton::OnClick() {
    std::shared_ptr<Viewport> viewport;
    try {
        // The current viewport stays untouched until this has succeeded. Only std::runtime_error
        // is caught; other exceptions pass on to the caller.
        viewport = GetCustomizationScreenViewport();
    } catch (const std::runtime_error& error) {
        Engine::Log::Error(std::string(error.what()) + " for '" + Name() + "'.");
        return;
    }
    ViewportManager::ChangeViewport(viewport, true);
}

} // namespace Project
