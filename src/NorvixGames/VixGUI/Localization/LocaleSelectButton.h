#pragma once
#include "NorvixGames/FlexAnimation/FlexAnimator.h"
#include "engine/core/Component.h"
#include "engine/localization/Locale.h"
#include "engine/ui/Button.h"

namespace NorvixGames::VixGUI {

// Selects one language when clicked, and while enabled plays its select or deselect animation
// after every language change. Adds a button to its object when there is none.
class LocaleSelectButton : public Engine::Behaviour {
public:
    Engine::LocaleIdentifier locale;
    Engine::Ref<FlexAnimation::FlexAnimator> select;
    Engine::Ref<FlexAnimation::FlexAnimator> deselect;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnClicked();
    void Refresh();

    Engine::Ref<Engine::Button> button;
};

} // namespace NorvixGames::VixGUI
