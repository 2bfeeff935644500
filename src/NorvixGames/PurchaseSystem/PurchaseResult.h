#pragma once
#include <exception>

namespace NorvixGames::PurchaseSystem {

// NotSaved: the payment and the owned state could not be saved; nothing was taken or given.
enum class PurchaseResult { Complete = 0, AlreadyPurchased = 1, UnexpectedMoneyType = 2, NotEnoughMoney = 3, NotSaved = 4 };

// A purchasable has no price in the asked currency.
class UnexpectedCurrencyType : public std::exception {
public:
    const char* what() const noexcept override { return "UnexpectedCurrencyType"; }
};

} // namespace NorvixGames::PurchaseSystem
