/*
 * Builds the catalogue's buttons once at the start, then keeps the details area in step with the
 * garage data, which holds the selection. A click changes that selection, the garage raises
 * OnSelectionChanged, and UpdateUI shows the entry of the open tab and binds the buy button to it.
 * The subscription lasts only while the screen is loaded, so each load refreshes everything.
 * Leaving through Back first settles which selection is kept.
 */
#include "Project/Scripts/UI/Screens/UIVehicleSelectMenuScreen.h"

#include "NorvixGames/CurrencySystem/GameCurrencySettings.h"
#include "NorvixGames/Monetization/GlobalInterstitialAdManager.h"
#include "NorvixGames/ReviewSystem/ReviewManager.h"
#include "Project/Scripts/Managers/GameManager.h"
#include "Project/Scripts/UI/Screens/ScreenNavigation.h"
#include "Project/Scripts/UI/Screens/UIMainMenuScreen.h"
#include "engine/core/Log.h"

#include <exception>
#include <string>

namespace Project {

using NorvixGames::Monetization::GlobalInterstitialAdManager;

namespace {

// Clones the hidden template once per catalogue entry, in catalogue order.
template <class TButton, class TEntry>
void BuildButtons(const Engine::Ref<TButton>& templateButton, const Engine::Ref<Engine::RectTransform>& content,
                  const std::vector<TEntry>& entries, std::vector<Engine::Ref<TButton>>& out) {
    // Without a template the tab simply has no buttons.
    if (!templateButton) return;
    templateButton->GetSceneObject()->SetActive(false);
    // With no content set, the clones are placed beside the template.
    auto* parent = content ? content->GetSceneObject() : templateButton->GetTransform()->Parent()->GetSceneObject();
    for (const auto& entry : entries) {
        auto* button = Engine::SceneObject::Instantiate(templateButton.Get(), parent);
        button->GetSceneObject()->SetName(entry.Identifier);
        // The loop takes entries by reference because this address must be that of the element in
        // the list. A copy's address would be dead after its pass.
        button->Initialize(&entry);
        button->GetSceneObject()->SetActive(true);
        out.emplace_back(button);
    }
}

template <class TButton>
void UpdateButtons(const std::vector<Engine::Ref<TButton>>& buttons) {
    for (auto& button : buttons)
        if (button) button->UpdateUI();
}

// Plain scene objects come here, which is why their refs are passed with Get(). The overload below
// takes component refs and switches the object that carries the component.
void SetActive(Engine::SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}
template <class T>
void SetActive(const Engine::Ref<T>& component, bool active) {
    if (component) component->GetSceneObject()->SetActive(active);
}

} // namespace

void UIVehicleSelectMenuScreen::Start() {
    if (previewButton) previewButton->OnClick.AddListener(this, &UIVehicleSelectMenuScreen::Preview);
    if (backButton) backButton->OnClick.AddListener(this, &UIVehicleSelectMenuScreen::Back);
    if (tuneButton) tuneButton->OnClick.AddListener(this, &UIVehicleSelectMenuScreen::TuneCar);
    if (panelManager) panelManager->OnPanelChanged.Add(this, &UIVehicleSelectMenuScreen::OnPanelChanged);
    // The listeners above are added before this check, so the screen can still be left when the
    // catalogue is missing.
    auto* garage = VehicleGarageData::Instance();
    if (!garage) {
        Engine::Log::Error("The vehicle catalogue is missing: the garage shows no entries.");
        return;
    }
    BuildButtons(vehicleButton, vehicleContent, garage->Vehicles(), vehicleButtons);
    BuildButtons(trailerButton, trailerContent, garage->Trailers(), trailerButtons);
}

void UIVehicleSelectMenuScreen::Update() {
    if (IsLoaded() && ScreenNavigation::BackKeyDown()) Back();
}

void UIVehicleSelectMenuScreen::OnScreenLoad() {
    UIScreen::OnScreenLoad();
    Listen(true);
    UpdateUI();
    // Owned marks may have changed elsewhere since the last show.
    UpdateButtons(vehicleButtons);
    UpdateButtons(trailerButtons);
}

void UIVehicleSelectMenuScreen::OnScreenUnload() {
    UIScreen::OnScreenUnload();
    Listen(false);
}

// Covers a screen that is disabled without being unloaded. After a normal unload this call finds
// the flag already false and does nothing.
void UIVehicleSelectMenuScreen::OnDisable() { Listen(false); }

void UIVehicleSelectMenuScreen::Listen(bool on) {
    auto* garage = VehicleGarageData::Instance();
    // The flag pairs each Add with one Remove: a second load in a row cannot subscribe twice,
    // which would run UpdateUI twice per change. Without a garage the flag stays as it was, since
    // nothing was added or removed.
    if (!garage || on == listening) return;
    listening = on;
    if (on) garage->OnSelectionChanged.Add(this, &UIVehicleSelectMenuScreen::UpdateUI);
    else garage->OnSelectionChanged.Remove(this, &UIVehicleSelectMenuScreen::UpdateUI);
}

bool UIVehicleSelectMenuScreen::IsTrailerPanelActive() const {
    return panelManager && panelManager->CurrentIndex() == TrailerTab;
}

// Refreshed at once, so the buy button never stays bound to the other tab's entry.
void UIVehicleSelectMenuScreen::OnPanelChanged(int) { UpdateUI(); }

void UIVehicleSelectMenuScreen::UpdateUI() {
    auto* garage = VehicleGarageData::Instance();
    auto* currencies = NorvixGames::CurrencySystem::GameCurrencySettings::Instance();
    if (!garage) return;
    const bool trailerTab = IsTrailerPanelActive();
    const VehicleGarageData::EntryData* item = nullptr;
    // The two selections have different pointer types, so each branch converts to the common base
    // by itself.
    if (trailerTab) item = garage->SelectedTrailer();
    else item = garage->SelectedVehicle();
    if (buyButton && currencies && item) {
        // The owned flag is saved with the payment, in one step.
        auto owned = [identifier = item->Identifier] {
            // The identifier was captured by value, so the record names the entry the button was
            // set up for and does not depend on `item` later.
            return std::vector{NorvixGames::CurrencySystem::StoredRecord::Of(identifier,
                                                                             VehicleGarageData::EntryData::SaveData{true})};
        };
        // The tab decides the callback as well as the price, so that a purchase marks the entry
        // and refreshes the buttons of the same kind.
        if (trailerTab) buyButton->Initialize(currencies->Credit, item->Price, owned, [this] { OnTrailerBuy(); });
        else buyButton->Initialize(currencies->Credit, item->Price, owned, [this] { OnVehicleBuy(); });
    }
    // No selection counts as not owned. An owned trailer shows only the purchased mark, with
    // price, buy, preview and tune hidden. A vehicle not owned shows price, buy and preview, but
    // no tune button.
    const bool owned = item && item->IsPurchased();
    SetActive(buyButton, !owned);
    SetActive(previewButton, !trailerTab);
    SetActive(purchasedIndicator.Get(), owned);
    SetActive(tuneButton, owned && !trailerTab);
    SetActive(priceBox.Get(), !owned);
    if (previewImage) previewImage->SetSprite(item ? item->Preview.Get() : nullptr);
}

template <class TButton>
void UIVehicleSelectMenuScreen::Buy(const VehicleGarageData::EntryData* entry,
                                    const std::vector<Engine::Ref<TButton>>& buttons) {
    if (!entry) return;
    // Bought through the buy button, the flag is already saved with the payment.
    if (!entry->IsPurchased()) entry->SetIsPurchased(true);
    // The ownership flag is set by now, so both refreshes read the new state: the list its marks,
    // the details the hidden price and buy button.
    UpdateButtons(buttons);
    UpdateUI();
    NorvixGames::ReviewSystem::ReviewManager::OpenReviewDialog();
}

void UIVehicleSelectMenuScreen::OnVehicleBuy() {
    auto* garage = VehicleGarageData::Instance();
    Buy(garage ? garage->SelectedVehicle() : nullptr, vehicleButtons);
}

void UIVehicleSelectMenuScreen::OnTrailerBuy() {
    auto* garage = VehicleGarageData::Instance();
    Buy(garage ? garage->SelectedTrailer() : nullptr, trailerButtons);
}

void UIVehicleSelectMenuScreen::Preview() {
    GlobalInterstitialAdManager::Show();
    // Without a game manager the interstitial is still requested, but the screen stays where it
    // is. TuneCar works the same way.
    if (auto* game = GameManager::Instance()) game->PreviewVehicle(GameManager::PlayerVehicle());
}

void UIVehicleSelectMenuScreen::TuneCar() {
    GlobalInterstitialAdManager::Show();
    if (auto* game = GameManager::Instance()) game->CustomizeVehicle(GameManager::PlayerVehicle());
}

void UIVehicleSelectMenuScreen::Back() {
    // Runs before the main menu opens, so that menu starts from a settled selection and not from
    // an entry that was only looked at.
    CheckVehicle();
    ScreenNavigation::Open<UIMainMenuScreen>();
    GlobalInterstitialAdManager::Show();
}

void UIVehicleSelectMenuScreen::CheckVehicle() {
    auto* garage = VehicleGarageData::Instance();
    if (!garage) return;
    // A selection that cannot be saved is kept for this run; the way out must stay open.
    const auto keep = [](void (VehicleGarageData::*save)() const, VehicleGarageData* data) {
        try {
            (data->*save)();
        } catch (const std::exception& e) {
            Engine::Log::Error(std::string("The garage selection could not be saved: ") + e.what());
        }
    };
    const auto* vehicle = garage->SelectedVehicle();
    // Vehicle and trailer are settled separately. With a vehicle not owned and an owned trailer
    // selected, the vehicle goes back to the saved one while the trailer is saved as the new
    // choice. A failed vehicle save is caught in `keep`, so the trailer still gets its turn.
    if (vehicle && vehicle->IsPurchased()) keep(&VehicleGarageData::SaveVehicle, garage);
    else garage->LoadVehicle();
    const auto* trailer = garage->SelectedTrailer();
    if (trailer && trailer->IsPurchased()) keep(&VehicleGarageData::SaveTrailer, garage);
    else garage->LoadTrailer();
}

} // namespace Project
