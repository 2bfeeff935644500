#pragma once
#include "engine/core/Component.h"
#include "engine/ui/FloatingNumber.h"

namespace Project {

// Pops up every change of the credit as a rising number: gains from one effect, losses from the
// other.
class UICreditBox : public Engine::Behaviour {
public:
    // Scene data: templates, each placed where its numbers appear.
    Engine::Ref<Engine::FloatingNumber> increaseEffect;
    Engine::Ref<Engine::FloatingNumber> decreaseEffect;

    void OnCreditChange(float oldValue, float newValue);
    void TestIncrease();
    void TestDecrease();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static void Spawn(const Engine::FloatingNumber* effect, float value);
};

} // namespace Project
