/*
 * Fills one legend row from a marker's icon, colour and name; a null marker leaves the row
 * unchanged, and an unassigned image or name field is skipped without affecting the other.
 */
#include "NorvixGames/MinimapSystem/MinimapMarkTableItem.h"

#include "NorvixGames/MinimapSystem/MinimapMarker.h"
#include "engine/localization/LocalizeStringEvent.h"
#include "engine/ui/Image.h"

namespace NorvixGames::MinimapSystem {

void MinimapMarkTableItem::Initialize(MinimapMarker* marker) {
    if (!marker) return;
    if (iconImage) {
        iconImage->SetSprite(marker->Icon.Get());
        iconImage->SetColor(marker->IconColor);
    }
    if (nameString) nameString->SetStringReference(marker->Name);
}

} // namespace NorvixGames::MinimapSystem
