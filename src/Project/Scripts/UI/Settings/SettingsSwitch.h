#pragma once
#include <string>

#include "NorvixGames/VixGUI/MultiSwitch/TextMultiSwitch.h"
#include "engine/core/Component.h"
#include "engine/localization/LocalizedString.h"

namespace Project {

// A settings switch on the TextMultiSwitch of its object. Filling the switch reports the current
// choice at once, so every Initialize (first frame and each language change) writes the setting
// back through its owner and saves it.
class SettingsSwitch : public Engine::Behaviour {
public:
    Engine::Ref<NorvixGames::VixGUI::TextMultiSwitch> multiSwitch;

    virtual void Initialize() = 0;
    virtual void OnSwitch(const std::string& value, int index) = 0;
    void OnLocaleChange() { Initialize(); }

    void Start() override;
    void OnDestroy() override;
};

// A switch between an on text (option 0) and an off text (option 1).
class OnOffSettingsSwitch : public SettingsSwitch {
public:
    // Scene data.
    Engine::LocalizedString openString;
    Engine::LocalizedString closeString;

    void Initialize() override;
    void OnSwitch(const std::string& value, int index) override;

protected:
    virtual bool IsOn() const = 0;
    virtual void Apply(bool on) = 0;
};

} // namespace Project
