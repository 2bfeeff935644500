/*
 * Follows the bar's per-frame notice only while enabled, so the text is rebuilt and sent on every
 * frame, even when the value stands still.
 */
#include "NorvixGames/VixGUI/ProgressBar/UIProgressTextEvent.h"

#include <algorithm>

#include "engine/localization/CultureInfo.h"

namespace NorvixGames::VixGUI {

void UIProgressTextEvent::OnEnable() {
    if (progressBar) progressBar->OnProgressUpdate.Add(this, &UIProgressTextEvent::OnProgressUpdate);
}

void UIProgressTextEvent::OnDisable() {
    if (progressBar) progressBar->OnProgressUpdate.Remove(this, &UIProgressTextEvent::OnProgressUpdate);
}

void UIProgressTextEvent::OnProgressUpdate(float progress) {
    // Decimals of 2 give "N2"; the progress stays within 0..1 and is not turned into a percentage.
    const std::string format = "N" + std::to_string(std::clamp(decimals, 0, 99));
    updateText.Invoke(prefix + Engine::CultureInfo::CurrentCulture().Format(progress, format) + suffix);
}

} // namespace NorvixGames::VixGUI
