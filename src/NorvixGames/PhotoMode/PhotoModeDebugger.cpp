/*
 * Turns each availability check into two effects: the dependent menu blocks are switched on or
 * off, and a warning is logged when the part is absent. The player check only warns, as it has no
 * blocks.
 */
#include "NorvixGames/PhotoMode/PhotoModeDebugger.h"

#include "engine/core/Log.h"

namespace NorvixGames::PhotoMode {

// The null list makes DebugMessage leave out the sentence about disabled blocks.
void PhotoModeDebugger::PlayerAvailability(bool available) {
    if (!available) DebugMessage("Player Object", nullptr);
}

void PhotoModeDebugger::BlitAvailability(bool available) {
    SetBlock(filterCanvases, available);
    if (!available) DebugMessage("Blit Asset", &filterCanvases);
}

void PhotoModeDebugger::VolumeAvailability(bool available) {
    SetBlock(postProcessingCanvases, available);
    if (!available) DebugMessage("Volume Component", &postProcessingCanvases);
}

void PhotoModeDebugger::CameraOffsetAvailability(bool available) {
    SetBlock(cameraOffsetCanvases, available);
    if (!available) DebugMessage("Camera Offset", &cameraOffsetCanvases);
}

void PhotoModeDebugger::DebugMessage(const std::string& identifier, const Canvases* canvases) {
    std::string message = "<b>Photo Mode Debug:</b> \n <b>" + identifier + "</b> is not set.";
    if (canvases) {
        message += " UI block";
        if (canvases->size() >= 2) message += "s";
        message += " disabled: ";
        bool first = true;
        // A missing group still takes its place in the list, with an empty name; two groups A and
        // B read "UI blocks disabled: A, B".
        for (auto& group : *canvases) {
            if (!first) message += ", ";
            first = false;
            message += "<b><i>" + (group ? group->Name() : std::string()) + "</i></b>";
        }
    }
    Engine::Log::Warning(message);
}

void PhotoModeDebugger::SetBlock(const Canvases& canvases, bool state) {
    for (auto& group : canvases) {
        // Unassigned entries are skipped so the rest still change.
        if (!group) continue;
        group->SetInteractable(state);
        group->SetAlpha(state ? 1.f : 0.2f);
    }
}

} // namespace NorvixGames::PhotoMode
