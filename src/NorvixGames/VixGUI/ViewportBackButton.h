#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"

namespace NorvixGames::VixGUI {

class UIScreen;

// Goes back from the nearest screen on its object or above it. A click disables the button
// (no double back); it is usable again when that screen is shown again.
class ViewportBackButton : public Engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;

    Engine::Button* GetButton() const { return button.Get(); }

protected:
    virtual void OnClicked();

private:
    // Re-enables the button whenever this screen starts to show.
    void FollowScreen(UIScreen* target);

    Engine::Ref<Engine::Button> button;
    Engine::Ref<UIScreen> screen;
    uint64_t showToken = 0;
};

} // namespace NorvixGames::VixGUI
