/*
 * Toggles the emission keyword on one material and schedules the next toggle in the same call.
 * Awake applies the start state, and Update flips it once the scheduled time has passed.
 */
#include "Project/Scripts/Uncategorized/EmissionLightAnimator.h"

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace Project {

void EmissionLightAnimator::SetIsOn(bool value) {
    isOn = value;
    if (renderer) {
        const auto& materials = renderer->Materials();
        if (materialIndex >= 0 && materialIndex < static_cast<int>(materials.size()) && materials[materialIndex]) {
            Engine::Material* material = materials[materialIndex].Get();
            if (value) material->EnableKeyword(EmissionKeyword);
            else material->DisableKeyword(EmissionKeyword);
        }
    }
    // Set even without a usable material, so the state keeps blinking. It counts from now, so a
    // late frame lengthens the phase instead of causing a burst of toggles.
    nextToggleTime = Engine::Time::TimeSinceStart() + (value ? onDuration : offDuration);
}

void EmissionLightAnimator::Awake() { SetIsOn(isOn); }

void EmissionLightAnimator::Update() {
    if (Engine::Time::TimeSinceStart() > nextToggleTime) SetIsOn(!isOn);
}

} // namespace Project
