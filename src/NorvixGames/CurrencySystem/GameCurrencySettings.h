#pragma once
#include <string>
#include <vector>

#include "NorvixGames/CurrencySystem/GameCurrency.h"
#include "NorvixGames/Patterns/SingletonSettingsAsset.h"

namespace NorvixGames::CurrencySystem {

// Owns the game's currency, loaded from the resources as "GameCurrencySettings".
class GameCurrencySettings : public Patterns::SingletonSettingsAsset<GameCurrencySettings> {
public:
    GameCurrency Credit;

    // A new list at each call; empty when the asset is missing.
    static std::vector<GameCurrency*> Currencies();
    static GameCurrency* FindCurrency(const std::string& identifier);

    ENGINE_FIELDS(Credit)
};

// Names a currency by its identifier; resolved on demand and cached.
class GameCurrencyRef {
public:
    GameCurrencyRef() = default;
    explicit GameCurrencyRef(std::string id) : identifier(std::move(id)) {}

    std::string identifier;

    // Nothing when no currency has the identifier; looked up again next time.
    GameCurrency* GetBase();

    ENGINE_FIELDS(identifier)

private:
    GameCurrency* currency = nullptr;
    Engine::Ref<GameCurrencySettings> owner;
};

// Loads every currency's saved value before the splash screen.
class GameCurrencyInitialize {
public:
    static void Init();
};

} // namespace NorvixGames::CurrencySystem
