#pragma once
#include "NorvixGames/Patterns/IEvent.h"

namespace NorvixGames::PurchaseSystem {

// Raised on the event bus when a price could not be paid.
class NotEnoughMoneyEvent : public Patterns::IEvent {
public:
    explicit NotEnoughMoneyEvent(float totalPrice) : TotalPrice(totalPrice) {}
    float TotalPrice;
};

} // namespace NorvixGames::PurchaseSystem
