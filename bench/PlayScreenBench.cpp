/*
 * Times what the play screen's entries, dashboard and statistics panel do in a frame, and counts
 * the heap allocations made meanwhile. A fixture builds by hand the manager, player, camera,
 * interactable and canvas these components need, then steps the runtime twice to bring them up.
 * From then on the benchmark calls the components directly and no longer steps the runtime, so
 * physics, rendering and the rest of the frame are not in the figure.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "AllocationCounter.h"
#include "Project/Scripts/Interaction/IInteractionCommand.h"
#include "Project/Scripts/Interaction/Interactable.h"
#include "Project/Scripts/Managers/GameManager.h"
#include "Project/Scripts/Player/PlayerController.h"
#include "Project/Scripts/UI/Hud/UIPlayerVehicleDashboard.h"
#include "Project/Scripts/UI/Hud/UIVehicleStatisticsPanel.h"
#include "Project/Scripts/UI/Screens/UIPlayMenuScreen.h"
#include "TestSupport/FixedCommands.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/localization/LocalizedString.h"
#include "engine/packages/FirstPersonController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/ui/UI.h"

namespace {

using namespace Engine;
using namespace Project;

using StillCommand = TestSupport::FixedCommand;
using Target = TestSupport::FixedInteractable;

// The player on foot looking at an interactable with eight commands, and the play screen with one
// entry for each, the dashboard and the drive-score panel.
struct PlayScreenFrame {
    Runtime runtime;
    // Owns the commands; the interactable is handed pointers to these elements, so the vector must
    // not grow once they have been taken.
    std::vector<StillCommand> commands;
    UIPlayMenuScreen* screen = nullptr;
    UIPlayerVehicleDashboard* dashboard = nullptr;
    UIVehicleStatisticsPanel* statistics = nullptr;

    PlayScreenFrame() {
        auto* game = SceneObject::Create("Game")->AddComponent<GameManager>();
        auto* root = SceneObject::Create("Player");
        auto* character = SceneObject::Create("Character", root);
        character->AddComponent<CharacterController>();
        character->AddComponent<FirstPersonController>();
        auto* player = root->AddComponent<PlayerController>();
        player->PlayerCamera = SceneObject::Create("PlayerCamera", root);
        game->playerController = player;
        auto* eye = SceneObject::Create("Main Camera");
        eye->SetTag(Camera::MainCameraTag);
        auto* camera = eye->AddComponent<Camera>();
        auto* box = SceneObject::Create("Box")->AddComponent<BoxCollider>();
        // Puts the box's centre 2.5 beyond the near plane, straight ahead of a camera left at its
        // default pose.
        box->GetTransform()->SetPosition({0.f, 0.f, camera->NearClipPlane() + 2.5f});

        // This one list makes both the commands and the screen's entries, so each of the eight
        // commands has an entry with the same input.
        const Constants::Input inputs[] = {
            Constants::Input::VehicleGetOn,          Constants::Input::VehicleGetOff,
            Constants::Input::VehicleDoorToggle,     Constants::Input::VehicleDoorWindowDown,
            Constants::Input::VehicleDoorWindowUp,   Constants::Input::VehicleChange,
            Constants::Input::VehicleCustomize,      Constants::Input::VehicleWiper};
        for (auto input : inputs) commands.emplace_back(input);
        // Awake is held back for the components added from here to the matching resume, so that it
        // runs with their colliders, entries, needles and texts already assigned. Assigning those
        // fields after the resume would let Awake see them empty.
        runtime.SuspendAwakeForTest();
        auto* target = box->GetSceneObject()->AddComponent<Target>();
        target->colliders = {box};
        auto* canvas = UI::CreateCanvas("Play")->GetSceneObject();
        screen = canvas->AddComponent<UIPlayMenuScreen>();
        // Each entry gets its own button and help object under the canvas, so showing or hiding
        // one does not touch the others.
        for (auto input : inputs)
            screen->interactionInputs.push_back(
                {input, SceneObject::Create("Button", canvas), SceneObject::Create("Help", canvas)});
        dashboard = SceneObject::Create("Dashboard", canvas)->AddComponent<UIPlayerVehicleDashboard>();
        dashboard->speedNeedle = UI::CreateUIObject("Speed", dashboard->GetSceneObject());
        dashboard->revNeedle = UI::CreateUIObject("Revs", dashboard->GetSceneObject());
        dashboard->gearText = UI::CreateUIObject("Gear", dashboard->GetSceneObject())->GetSceneObject()->AddComponent<Text>();
        dashboard->odometerText = UI::CreateUIObject("Km", dashboard->GetSceneObject())->GetSceneObject()->AddComponent<Text>();
        statistics = SceneObject::Create("Statistics", canvas)->AddComponent<UIVehicleStatisticsPanel>();
        screen->vehicleDashboard = dashboard;
        runtime.ResumeAwakeForTest();
        // The pointers are taken only now that all eight commands are in the vector; taken during
        // the filling, they could be left dangling when it reallocates.
        for (auto& command : commands) target->commands.push_back(&command);
        // Two frames of 0.02 s take the scene through its start-up and one ordinary frame before
        // Frame() is first called.
        runtime.Step(0.02f);
        runtime.Step(0.02f);
    }
    // The play screen's own work of one frame.
    void Frame() {
        // Visibility is checked for every entry, shown or not, so the cost grows with the number
        // of inputs.
        for (auto& input : screen->interactionInputs) screen->CheckInputVisibility(input);
        dashboard->Update();
        statistics->Update();
    }
};

void BM_PlayScreenFrame(benchmark::State& state) {
    PlayScreenFrame frame;
    // An untimed first pass, so that buffers and texts set up on first use are not counted as
    // allocations of a normal frame.
    frame.Frame();
    // Must be read after that first pass and right before the loop, since the counter below takes
    // the difference from here.
    const long before = Bench::Allocations();
    for (auto _ : state) frame.Frame();
    // An average over all iterations, so a rare allocation shows as a fraction: 5 allocations in
    // 1,000 frames give 0.005, and only 0 means that no frame allocated.
    state.counters["allocations/frame"] =
        benchmark::Counter(static_cast<double>(Bench::Allocations() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_PlayScreenFrame);

} // namespace
