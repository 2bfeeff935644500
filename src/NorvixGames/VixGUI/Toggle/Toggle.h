#pragma once
#include "NorvixGames/FlexAnimation/FlexAnimator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/IPointerClickHandler.h"

namespace NorvixGames::VixGUI {

// An on/off switch with an animation per state; a pointer click inverts it. Every switch plays
// the state's animation and every notified switch raises the state's notice, also when the state
// does not change.
class Toggle : public Engine::Behaviour, public Engine::IPointerClickHandler {
public:
    // Scene data: the state the next click inverts.
    bool isOn = false;
    Engine::Ref<FlexAnimation::FlexAnimator> switchOn;
    Engine::Ref<FlexAnimation::FlexAnimator> switchOff;
    Engine::NoticeList<> onSwitchOn;
    Engine::NoticeList<> onSwitchOff;

    // False until the first switch.
    bool IsOn() const { return on; }

    void SetOnWithoutNotify(bool value);
    void SetOn(bool value);

    void OnPointerClick(const Engine::PointerEventData& eventData) override;

private:
    bool on = false;
};

} // namespace NorvixGames::VixGUI
