/*
 * Shows the running scores of the player's vehicle in four boxes that grow in and shrink out. Each
 * frame Update reads the statistics module and gives every box its own condition and formatter,
 * and UpdateBox does the scaling, visibility and text. The box's own scale is the only animation
 * state, so nothing else has to be reset between runs.
 */
#include "Project/Scripts/UI/Hud/UIVehicleStatisticsPanel.h"

#include <string>

#include "Project/Scripts/Managers/GameManager.h"
#include "Project/Scripts/Vehicles/PlayerVehicleController.h"
#include "Project/Scripts/Vehicles/VehicleStatisticsModule.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/localization/CultureInfo.h"
#include "engine/math/Mathf.h"

namespace Project {

namespace {

void SetActive(Engine::SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}

// Grows the box toward full size while `counting`, shrinks it otherwise; it shows while not zero.
// The text is written only while the box shows and only when it changed.
template <class F>
void UpdateBox(Engine::SceneObject* box, Engine::Text* text, bool counting, float step, F&& format) {
    // A box not assigned in the scene is skipped together with its text.
    if (!box) return;
    auto* transform = box->GetTransform();
    const Engine::Vector3 target = counting ? Engine::Vector3::One() : Engine::Vector3::Zero();
    const Engine::Vector3 scale = transform->LocalScale();
    // Covers a fixed share of the remaining way: with a step of 0.2 a shrinking box goes from 1 to
    // 0.8, then 0.64. A step of 1 reaches the target at once.
    const Engine::Vector3 next = scale + (target - scale) * step;
    // Exact: the engine's equality would stop a shrinking box short of zero.
    if (next.x != scale.x || next.y != scale.y || next.z != scale.z) transform->SetLocalScale(next);
    // Tested on the new scale, so a hidden box that starts counting is activated in the same
    // frame.
    const bool shown = !(next == Engine::Vector3::Zero());
    SetActive(box, shown);
    if (shown && text) {
        // Called while the box shrinks too, so the text follows the current statistic until the
        // box hides.
        std::string value = format();
        if (text->GetText() != value) text->SetText(std::move(value));
    }
}

} // namespace

void UIVehicleStatisticsPanel::Update() {
    auto* vehicle = GameManager::PlayerVehicle();
    auto* stats = vehicle ? vehicle->StatisticsModule.Get() : nullptr;
    if (!stats) {
        // With no vehicle or module the boxes vanish at once instead of shrinking. Their scale is
        // kept, so the animation resumes from there when statistics return.
        for (auto* box : {flyScoreBox.Get(), driftScoreBox.Get(), highSpeedBox.Get(), overtakesBox.Get()})
            SetActive(box, false);
        return;
    }
    const auto& culture = Engine::CultureInfo::CurrentCulture();
    // Clamped so that a long frame cannot push a scale past its target; all four boxes share the
    // same step.
    const float step = Engine::Mathf::Clamp01(Engine::Time::DeltaTime() * Smoothing);
    UpdateBox(flyScoreBox.Get(), flyScoreText.Get(), stats->FlyScore > 0.f, step,
              [&] { return culture.Format(stats->FlyScore, "N0"); });
    UpdateBox(driftScoreBox.Get(), driftScoreText.Get(), stats->DriftScore > 0.f, step,
              [&] { return culture.Format(stats->DriftScore, "N0"); });
    UpdateBox(highSpeedBox.Get(), highSpeedText.Get(), stats->HighSpeedTime > 0.f, step,
              [&] { return culture.Format(stats->HighSpeedTime, "F1") + "s"; });
    // Unlike the scores above, this is compared as a count: the box grows from the first overtake
    // on.
    UpdateBox(overtakesBox.Get(), overtakesText.Get(), stats->Overtakes >= 1, step,
              [&] { return culture.Format(stats->Overtakes, "N0"); });
}

} // namespace Project
