/*
 * Puts the newly switched text into the text element, or does nothing without one.
 */
#include "NorvixGames/VixGUI/MultiSwitch/TextMultiSwitch.h"

namespace NorvixGames::VixGUI {

void TextMultiSwitch::OnChange(const std::string& value) {
    if (valueText) valueText->SetText(value);
}

} // namespace NorvixGames::VixGUI
