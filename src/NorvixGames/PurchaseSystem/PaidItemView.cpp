/*
 * Binds the view to one purchasable at a time: Initialize moves both subscriptions from the old
 * item to the new one, and either event redraws through Refresh. Passing null, as OnDestroy does,
 * unsubscribes and still raises OnItemChanged.
 */
#include "NorvixGames/PurchaseSystem/PaidItemView.h"

#include "NorvixGames/PurchaseSystem/IPurchasableExtensions.h"
#include "engine/core/SceneObject.h"

namespace NorvixGames::PurchaseSystem {

void PaidItemView::Initialize(IPurchasable* newItem) {
    // Item() gives null for a destroyed item, so its events are not touched through the stale
    // pointer.
    IPurchasable* old = Item();
    if (old) {
        old->OnPurchased().Remove(this, &PaidItemView::Refresh);
        old->OnReturned().Remove(this, &PaidItemView::Refresh);
    }
    item = newItem;
    itemLifetime = item ? item->Lifetime() : std::weak_ptr<const void>();
    if (item) {
        item->OnPurchased().Add(this, &PaidItemView::Refresh);
        item->OnReturned().Add(this, &PaidItemView::Refresh);
        Refresh();
    }
    OnItemChanged.Raise(old, newItem);
}

void PaidItemView::Refresh() {
    if (!Item()) return;
    for (auto& element : priceElements) {
        auto* currency = element.Currency.GetBase();
        if (!element.Text || !currency) continue;
        // Throws when the item has no price in this element's currency, before the owned state
        // below is updated.
        const int price = IPurchasableExtensions::GetPriceByCurrency(*item, *currency);
        element.Text->SetText(currency->ToStringVal(static_cast<float>(price), true, true, true));
    }
    const bool bought = item->IsPurchased();
    if (purchasedState) purchasedState->SetActive(bought);
    if (notPurchasedState) notPurchasedState->SetActive(!bought);
}

} // namespace NorvixGames::PurchaseSystem
