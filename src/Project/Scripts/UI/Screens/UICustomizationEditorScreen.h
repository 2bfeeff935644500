#pragma once
#include <functional>
#include <vector>

#include "NorvixGames/CurrencySystem/GameCurrencySettings.h"
#include "NorvixGames/VixGUI/BuyButton.h"
#include "NorvixGames/VixGUI/UIScreen.h"
#include "Project/Scripts/UI/Screens/ScreenNavigation.h"
#include "Project/Scripts/Vehicles/Customization/CustomizationSlotRef.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

namespace Project {

// What every customization editor shares: one slot from its Initialize to the next, the slot's
// preview camera on while the editor shows, a buy button for the slot's price, offered only while
// the slot differs from what is stored, and the editor's closing duties (by default: the stored
// state replaces an unbought preview). A purchase saves the slot with its payment, in one step.
// The closing duties run when the hide ends, or, when the editor is set to another slot before its
// hide ended, for the previous slot right then, so no slot keeps a preview or a live camera.
template <class TSlot>
class UICustomizationEditorScreen : public NorvixGames::VixGUI::UIScreen {
public:
    // Scene data.
    Engine::Ref<Engine::Button> backButton;
    Engine::Ref<NorvixGames::VixGUI::BuyButton> buyButton;
    Engine::Ref<Engine::SceneObject> buyButtonPanel;

    TSlot* Slot() const { return slot.Get(); }

    void Start() override {
        if (backButton) backButton->OnClick.AddListener(this, &UICustomizationEditorScreen::BackPreviousScreen);
        BindControls();
    }
    void Update() override {
        if (IsLoaded() && ScreenNavigation::BackKeyDown()) BackPreviousScreen();
    }

protected:
    virtual void BindControls() {}
    // Whether the buy button offers the slot's price for a change (rather than per item).
    virtual bool OffersChanges() const { return true; }
    // Fills the controls from the slot when the editor starts to show.
    virtual void FillControls() {}
    virtual void CloseSlot(TSlot& current) {
        current.Load();
        SetCamera(current, false);
    }
    // Runs once the purchase, with the slot's records, is saved.
    virtual void OnBuy() {
        if (auto* current = slot.Get()) stored = current->SaveRecords();
        Offer(0);
    }
    // What buying the slot as it is now stores.
    virtual std::vector<NorvixGames::CurrencySystem::StoredRecord> PurchaseRecords() const {
        auto* current = slot.Get();
        return current ? current->SaveRecords() : std::vector<NorvixGames::CurrencySystem::StoredRecord>{};
    }

    // The slot's price while it differs from what is stored; otherwise nothing to buy.
    void OfferChange() {
        if constexpr (requires(const TSlot& priced) { priced.Price; }) {
            auto* current = slot.Get();
            Offer(current && Differs(*current) ? current->Price : 0);
        }
    }

    // Remembers the slot, first closing the one still open.
    void SetSlot(TSlot* value) {
        if (open) {
            open = false;
            if (auto* previous = slot.Get(); previous && previous != value) CloseSlot(*previous);
            else if (previous) SetCamera(*previous, false);
        }
        slot.Set(value);
        stored = value ? value->SaveRecords() : std::vector<NorvixGames::CurrencySystem::StoredRecord>{};
    }

    void ShowPrice(int price) {
        auto* currencies = NorvixGames::CurrencySystem::GameCurrencySettings::Instance();
        if (buyButton && currencies)
            buyButton->Initialize(currencies->Credit, price, [this] { return PurchaseRecords(); }, [this] { OnBuy(); });
    }
    // The price on the buy button, which shows only when there is something to pay.
    void Offer(int price) {
        ShowPrice(price);
        if (buyButtonPanel) buyButtonPanel->SetActive(price != 0);
    }

    static void SetCamera(TSlot& current, bool on) {
        if (auto* camera = current.Camera.Get()) camera->GetSceneObject()->SetActive(on);
    }

    void OnScreenLoad() override {
        NorvixGames::VixGUI::UIScreen::OnScreenLoad();
        auto* current = slot.Get();
        if (!current) return;
        open = true;
        FillControls();
        // Filling a colour picker can move the colour by a rounding step: that is still the look
        // the car has, and nothing to sell.
        if (OffersChanges()) {
            stored = current->SaveRecords();
            OfferChange();
        }
        SetCamera(*current, true);
    }
    void OnScreenUnload() override {
        NorvixGames::VixGUI::UIScreen::OnScreenUnload();
        if (!open) return;
        open = false;
        if (auto* current = slot.Get()) CloseSlot(*current);
    }

    Vehicles::CustomizationSlotRef<TSlot> slot;

private:
    // Compared as saved text: a change that would store the same records is no change.
    bool Differs(const TSlot& current) const {
        const auto now = current.SaveRecords();
        if (now.size() != stored.size()) return true;
        for (size_t i = 0; i < now.size(); ++i)
            if (now[i].key != stored[i].key || now[i].data != stored[i].data) return true;
        return false;
    }

    bool open = false;
    // The slot's records as they were stored when the editor took it, or at its last purchase.
    std::vector<NorvixGames::CurrencySystem::StoredRecord> stored;
};

} // namespace Project
