/*
 * Turns a refused purchase into a toast while the component is enabled. The event carries the
 * total price; Message subtracts the current balance, formats the gap and puts it into a localized
 * text.
 */
#include "Project/Scripts/UI/Hud/UINotEnoughMoneyMessage.h"

#include <algorithm>
#include <cmath>

#include "NorvixGames/CurrencySystem/GameCurrencySettings.h"
#include "NorvixGames/Patterns/EventManager.h"
#include "NorvixGames/VixGUI/Toast/ToastManager.h"
#include "engine/localization/LocalizedString.h"

namespace Project {

using NorvixGames::PurchaseSystem::NotEnoughMoneyEvent;
using Events = NorvixGames::Patterns::EventManager<NotEnoughMoneyEvent>;

void UINotEnoughMoneyMessage::OnEnable() { Events::AddListener(this, &UINotEnoughMoneyMessage::OnNotEnoughMoney); }

void UINotEnoughMoneyMessage::OnDisable() { Events::RemoveListener(this, &UINotEnoughMoneyMessage::OnNotEnoughMoney); }

std::string UINotEnoughMoneyMessage::Message(float price) {
    Engine::LocalizedString text("UI", "NotEnoughCredit");
    auto* settings = NorvixGames::CurrencySystem::GameCurrencySettings::Instance();
    if (!settings) {
        // Without currency settings there is no balance to subtract, so the whole price is shown,
        // rounded up: 99.2 gives 100.
        text.AddVariable("amount", std::to_string(static_cast<long long>(std::ceil(price))));
        return text.GetLocalizedString();
    }
    const auto& credit = settings->Credit;
    // Rounded up: the amount shown must be enough to close the gap.
    const float scale = std::pow(10.f, static_cast<float>(std::max(credit.Decimals, 0)));
    // With 2 decimals, a price of 100 and a balance of 87.504 leave 12.496, scaled to 1249.6,
    // raised to 1250 and shown as 12.50. The small amount subtracted keeps float noise such as
    // 1250.0002 from becoming 1251. A balance that already covers the price gives 0.
    const float missing = std::ceil(std::max(price - credit.Value(), 0.f) * scale - 1e-3f) / scale;
    text.AddVariable("amount", credit.ToStringVal(missing, true, true, true));
    return text.GetLocalizedString();
}

void UINotEnoughMoneyMessage::OnNotEnoughMoney(const NotEnoughMoneyEvent& event) {
    NorvixGames::VixGUI::ToastManager::ShowMessage(Message(event.TotalPrice), duration);
}

} // namespace Project
