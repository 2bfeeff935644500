/*
 * Loads saved balances through a hook that runs before the splash screen, and turns identifiers
 * into pointers to currencies inside the settings asset.
 */
#include "NorvixGames/CurrencySystem/GameCurrencySettings.h"

#include "engine/core/LoadHooks.h"

namespace NorvixGames::CurrencySystem {

ENGINE_LOAD_HOOK(BeforeSplashScreen, &GameCurrencyInitialize::Init);

std::vector<GameCurrency*> GameCurrencySettings::Currencies() {
    auto* settings = Instance();
    if (!settings) return {};
    // Points into the asset itself, so changes reach the shared currency, and the pointer dangles
    // once the asset is destroyed.
    return {&settings->Credit};
}

GameCurrency* GameCurrencySettings::FindCurrency(const std::string& identifier) {
    for (auto* currency : Currencies())
        if (currency->Identifier == identifier) return currency;
    return nullptr;
}

GameCurrency* GameCurrencyRef::GetBase() {
    // The cache is only good while the asset that holds the currency lives.
    if (!currency || !owner) {
        currency = GameCurrencySettings::FindCurrency(identifier);
        owner = currency ? GameCurrencySettings::Instance() : nullptr;
    }
    return currency;
}

void GameCurrencyInitialize::Init() {
    // With the asset missing the list is empty and nothing is loaded.
    for (auto* currency : GameCurrencySettings::Currencies()) currency->LoadValue();
}

} // namespace NorvixGames::CurrencySystem
