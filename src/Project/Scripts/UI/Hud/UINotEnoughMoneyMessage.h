#pragma once
#include <string>

#include "NorvixGames/PurchaseSystem/NotEnoughMoneyEvent.h"
#include "engine/core/Component.h"

namespace Project {

// Tells the player, as a toast, how much Credit a refused purchase still lacks.
class UINotEnoughMoneyMessage : public Engine::Behaviour {
public:
    // Seconds the toast stays.
    float duration = 3.f;

    void OnEnable() override;
    void OnDisable() override;

    // The text for a price the balance does not cover, in the selected language.
    static std::string Message(float price);

private:
    void OnNotEnoughMoney(const NorvixGames::PurchaseSystem::NotEnoughMoneyEvent& event);
};

} // namespace Project
