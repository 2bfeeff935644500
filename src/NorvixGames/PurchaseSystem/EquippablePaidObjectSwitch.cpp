/*
 * Lets a TextMultiSwitch pick one item and makes the price, buttons and badge follow it. Start
 * finds the switch and hooks up clicks and locale changes, Initialize fills the switch with the
 * item names, and paging, buying or equipping leads back to Refresh. No ownership is kept here:
 * Refresh asks the current item each time. Until Start has found the switch, Initialize only
 * stores the list it is given, and a later call has to show it.
 */
#include "NorvixGames/PurchaseSystem/EquippablePaidObjectSwitch.h"

#include "NorvixGames/Patterns/EventManager.h"
#include "NorvixGames/PurchaseSystem/IPurchasableExtensions.h"
#include "NorvixGames/PurchaseSystem/NotEnoughMoneyEvent.h"
#include "NorvixGames/VixGUI/BuyButton.h"
#include "NorvixGames/VixGUI/Localization/LocalizationManager.h"
#include "engine/core/SceneObject.h"
#include "engine/localization/CultureInfo.h"

namespace NorvixGames::PurchaseSystem {

void EquippablePaidObjectSwitch::Initialize(std::vector<EquippablePaidObject*> newItems) {
    items = std::move(newItems);
    Initialize();
}

void EquippablePaidObjectSwitch::Initialize() {
    if (!multiSwitch) return;
    std::vector<std::string> texts;
    int index = -1;
    // Texts are added in the order of items, because CurrentItem uses the switch's index directly
    // as an index into items. The first equipped item is preselected: if only the second and third
    // of three are equipped, index is 1; if none is, it stays -1.
    for (size_t i = 0; i < items.size(); ++i) {
        texts.push_back(items[i]->Name.GetLocalizedString());
        if (index < 0 && items[i]->IsEquipped()) index = static_cast<int>(i);
    }
    multiSwitch->Initialize(texts, index);
    Refresh();
}

void EquippablePaidObjectSwitch::Start() {
    multiSwitch = GetComponent<VixGUI::TextMultiSwitch>();
    if (multiSwitch) multiSwitch->OnSwitch.Add(this, &EquippablePaidObjectSwitch::Switched);
    if (buyButton) buyButton->OnClick.AddListener(this, &EquippablePaidObjectSwitch::BuyClicked);
    if (equipButton) equipButton->OnClick.AddListener(this, &EquippablePaidObjectSwitch::EquipClicked);
    // The cast picks the overload without arguments, and OnDestroy names the same one to remove
    // it. A locale change rebuilds the texts from the items already held.
    VixGUI::LocalizationManager::OnLocaleChange().Add(
        this, static_cast<void (EquippablePaidObjectSwitch::*)()>(&EquippablePaidObjectSwitch::Initialize));
}

void EquippablePaidObjectSwitch::OnDestroy() {
    // The locale event does not belong to this object, so the subscription has to end with it.
    VixGUI::LocalizationManager::OnLocaleChange().Remove(
        this, static_cast<void (EquippablePaidObjectSwitch::*)()>(&EquippablePaidObjectSwitch::Initialize));
}

EquippablePaidObject* EquippablePaidObjectSwitch::CurrentItem() const {
    if (!multiSwitch) return nullptr;
    const int index = multiSwitch->CurrentItem();
    // The index is checked against items as they are now, since the list is public and can change
    // after the switch was filled. With three items 0 to 2 are valid; -1 or 3 gives null.
    return index >= 0 && index < static_cast<int>(items.size()) ? items[static_cast<size_t>(index)] : nullptr;
}

void EquippablePaidObjectSwitch::Refresh() {
    auto* item = CurrentItem();
    auto* base = currency.GetBase();
    if (!item || !base) return;
    if (currencyIcon) currencyIcon->SetSprite(base->Icon.Get());
    // GetPriceByCurrency throws when the item has no price in this currency, which would leave the
    // buttons and badge below as they were. With a price text set, every item shown needs such a
    // price.
    if (priceText)
        priceText->SetText(
            Engine::CultureInfo::CurrentCulture().Format(IPurchasableExtensions::GetPriceByCurrency(*item, *base), "N0"));
    const bool bought = item->IsPurchased();
    const bool equipped = item->IsEquipped();
    if (buyButton) buyButton->GetSceneObject()->SetActive(!bought);
    // Equipped does not imply bought: an unbought item with equipOnInit and nothing saved shows
    // the buy button and the badge together, but not the equip button.
    if (equipButton) equipButton->GetSceneObject()->SetActive(bought && !equipped);
    if (equippedBadge) equippedBadge->SetActive(equipped);
}

void EquippablePaidObjectSwitch::Switched(const std::string&, int) {
    Refresh();
    OnSwitched.Raise();
}

void EquippablePaidObjectSwitch::BuyClicked() {
    auto* item = CurrentItem();
    auto* base = currency.GetBase();
    if (!item || !base || item->IsPurchased()) return;
    switch (IPurchasableExtensions::PurchaseByCurrency(*item, *base)) {
    case PurchaseResult::NotEnoughMoney:
        Patterns::EventManager<NotEnoughMoneyEvent>::Raise(
            NotEnoughMoneyEvent(static_cast<float>(IPurchasableExtensions::GetPriceByCurrency(*item, *base))));
        // Nothing was bought or taken, so the display still holds and Refresh is skipped.
        return;
    case PurchaseResult::NotSaved: VixGUI::BuyButton::ShowNotSaved(); break;
    default: break;
    }
    Refresh();
}

void EquippablePaidObjectSwitch::EquipClicked() {
    EquippablePaidObject* equipped = nullptr;
    for (auto* item : items)
        if (item->IsEquipped()) {
            equipped = item;
            break;
        }
    auto* current = CurrentItem();
    if (!current || current == equipped || !current->IsPurchased()) return;
    // Unequip is stored before Equip, as two separate writes: if the second throws, neither of
    // these two items is equipped, rather than both.
    if (equipped) equipped->Unequip();
    current->Equip();
    Refresh();
    OnEquipped.Raise();
}

} // namespace NorvixGames::PurchaseSystem
