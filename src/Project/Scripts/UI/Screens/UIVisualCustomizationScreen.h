#pragma once
#include "Project/Scripts/UI/Screens/UICustomizationEditorScreen.h"
#include "engine/localization/LocalizedString.h"
#include "engine/ui/Text.h"

namespace Project {

// Browses a slot's alternative parts. An owned part is stored as soon as it is shown; a part not
// owned shows its price, and leaving on it returns to the stored part.
class UIVisualCustomizationScreen : public UICustomizationEditorScreen<Vehicles::VisualCustomization> {
public:
    // Scene data.
    Engine::Ref<Engine::Button> nextButton;
    Engine::Ref<Engine::Button> previousButton;
    // The part shown now: its name, and whether it is owned and equipped.
    Engine::Ref<Engine::Text> itemNameText;
    Engine::Ref<Engine::Text> itemStateText;
    Engine::LocalizedString ownedLabel;
    Engine::LocalizedString equippedLabel;
    Engine::LocalizedString notOwnedLabel;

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
    void ShowItemState();
};

} // namespace Project
