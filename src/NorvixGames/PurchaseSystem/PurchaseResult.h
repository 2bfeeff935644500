#pragma once
#include <exception>

namespace NorvixGames::PurchaseSystem {

enum class PurchaseResult { Complete = 0, AlreadyPurchased = 1, UnexpectedMoneyType = 2, NotEnoughMoney = 3 };

// A purchasable has no price in the asked currency.
class UnexpectedCurrencyType : public std::exception {
public:
    const char* what() const noexcept override { return "UnexpectedCurrencyType"; }
};

} // namespace NorvixGames::PurchaseSystem
