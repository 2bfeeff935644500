#pragma once
#include <functional>

#include "NorvixGames/CurrencySystem/GameCurrencySettings.h"
#include "NorvixGames/VixGUI/BuyButton.h"
#include "NorvixGames/VixGUI/UIScreen.h"
#include "Project/Scripts/UI/Screens/ScreenNavigation.h"
#include "Project/Scripts/Vehicles/Customization/CustomizationSlotRef.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

namespace Project {

// What every customization editor shares: one slot from its Initialize to the next, the slot's
// preview camera on while the editor shows, a buy button for the slot's price, and the editor's
// closing duties (by default: the stored state replaces an unbought preview). The closing duties
// run when the hide ends, or, when the editor is set to another slot before its hide ended, for
// the previous slot right then, so no slot keeps a preview or a live camera.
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
    // Fills the controls from the slot when the editor starts to show.
    virtual void FillControls() {}
    virtual void CloseSlot(TSlot& current) {
        current.Load();
        SetCamera(current, false);
    }
    virtual void OnBuy() {
        if (auto* current = slot.Get()) current->Save();
        ShowPrice(0);
    }

    // Remembers the slot, first closing the one still open.
    void SetSlot(TSlot* value) {
        if (open) {
            open = false;
            if (auto* previous = slot.Get(); previous && previous != value) CloseSlot(*previous);
            else if (previous) SetCamera(*previous, false);
        }
        slot.Set(value);
    }

    void ShowPrice(int price) {
        auto* currencies = NorvixGames::CurrencySystem::GameCurrencySettings::Instance();
        if (buyButton && currencies) buyButton->Initialize(currencies->Credit, price, [this] { OnBuy(); });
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
    bool open = false;
};

} // namespace Project
