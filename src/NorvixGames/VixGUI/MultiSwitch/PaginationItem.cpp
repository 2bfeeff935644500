/*
 * Switches a dot's two look objects in opposite directions, skipping a reference that is not set.
 */
#include "NorvixGames/VixGUI/MultiSwitch/PaginationItem.h"

#include "engine/core/SceneObject.h"

namespace NorvixGames::VixGUI {

void PaginationItem::SetStatus(bool isSelected) {
    if (selected) selected->SetActive(isSelected);
    if (notSelected) notSelected->SetActive(!isSelected);
}

} // namespace NorvixGames::VixGUI
