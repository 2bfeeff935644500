#pragma once
#include <string>

#include "NorvixGames/VixGUI/MultiSwitch/MultiSwitchBase.h"
#include "engine/ui/RichText.h"

namespace NorvixGames::VixGUI {

// A switch over texts, shown in its text element.
class TextMultiSwitch : public MultiSwitchBase<std::string> {
public:
    Engine::Ref<Engine::RichText> valueText;

protected:
    void OnChange(const std::string& value) override;
};

} // namespace NorvixGames::VixGUI
