#pragma once
#include "Project/Scripts/UI/Screens/UICustomizationEditorScreen.h"
#include "engine/ui/InputField.h"

namespace Project {

// The licence plate's text: every keystroke shows on the plates, the text is stored (for free)
// once the editor has finished hiding.
class UILicensePlateCustomizationScreen : public UICustomizationEditorScreen<Vehicles::LicensePlateCustomization> {
public:
    // Scene data.
    Engine::Ref<Engine::InputField> inputField;

    Vehicles::LicensePlateCustomization* LicensePlate() const { return Slot(); }
    // How the tuning menu hands the slot over.
    void SetLicensePlate(Vehicles::LicensePlateCustomization* customization) { SetSlot(customization); }
    // The same; no caller opens the editor this way.
    void Initialize(Vehicles::LicensePlateCustomization* customization) { SetSlot(customization); }
    void OnValueChanged(std::string text);

protected:
    void BindControls() override;
    void FillControls() override;
    void CloseSlot(Vehicles::LicensePlateCustomization& current) override;
};

} // namespace Project
