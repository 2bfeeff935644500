#pragma once
#include "Project/Scripts/UI/Screens/UICustomizationEditorScreen.h"

namespace Project {

// Browses a slot's alternative parts. An owned part is stored as soon as it is shown; a part not
// owned shows its price, and leaving on it returns to the stored part.
class UIVisualCustomizationScreen : public UICustomizationEditorScreen<Vehicles::VisualCustomization> {
public:
    // Scene data.
    Engine::Ref<Engine::Button> nextButton;
    Engine::Ref<Engine::Button> previousButton;

    void Initialize(Vehicles::VisualCustomization* visualCustomization);
    // No wrap at either end.
    void NextItem();
    void PreviousItem();
    // Runs on every change of the slot's current part.
    void InitializeItem();

    void OnDestroy() override;

protected:
    void BindControls() override;
    void CloseSlot(Vehicles::VisualCustomization& current) override;
    void OnBuy() override;
    bool OffersChanges() const override { return false; }
    std::vector<NorvixGames::CurrencySystem::StoredRecord> PurchaseRecords() const override;

private:
    void Unlisten();
};

} // namespace Project
