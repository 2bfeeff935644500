/*
 * Looks up the day manager on each update and matches the wrapper's active state to its presence;
 * the text is rewritten only while there is one.
 */
#include "Project/Scripts/UI/UIGameTimePanel.h"

#include "Project/Scripts/Managers/DayManager.h"
#include "engine/localization/CultureInfo.h"
#include "engine/ui/Text.h"

namespace Project::UI {

void UIGameTimePanel::Update() {
    const auto* day = Managers::DayManager::Instance();
    if (wrapper) wrapper->SetActive(day != nullptr);
    if (day && timeText) timeText->SetText(Engine::CultureInfo::CurrentCulture().Format(day->Now(), "t"));
}

} // namespace Project::UI
