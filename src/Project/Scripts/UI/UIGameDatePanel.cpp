/*
 * Writes the day manager's current time into the text on each update, so a culture change shows on
 * the next one.
 */
#include "Project/Scripts/UI/UIGameDatePanel.h"

#include "Project/Scripts/Managers/DayManager.h"
#include "engine/localization/CultureInfo.h"
#include "engine/ui/Text.h"

namespace Project::UI {

void UIGameDatePanel::Update() {
    const auto* day = Managers::DayManager::Instance();
    if (!day || !dateText) return;
    dateText->SetText(Engine::CultureInfo::CurrentCulture().Format(day->Now(), "d"));
}

} // namespace Project::UI
