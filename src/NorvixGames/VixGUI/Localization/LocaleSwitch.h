#pragma once
#include <string>
#include <vector>

#include "NorvixGames/VixGUI/Localization/LocaleInfo.h"
#include "NorvixGames/VixGUI/MultiSwitch/TextMultiSwitch.h"
#include "engine/core/Component.h"

namespace NorvixGames::VixGUI {

// Steps through the configured languages by name on the TextMultiSwitch of its object. Built once,
// on its first frame, which selects the shown language again.
class LocaleSwitch : public Engine::Behaviour {
public:
    Engine::Ref<TextMultiSwitch> multiSwitch;
    std::vector<LocaleInfo> localeInfos;

    void Start() override;
    void OnDestroy() override;

private:
    void OnSwitch(const std::string& value, int index);
};

} // namespace NorvixGames::VixGUI
