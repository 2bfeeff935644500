#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>

#include "NorvixGames/VixGUI/ViewportManager.h"
#include "Project/Scripts/Scriptables/VehicleGarageData.h"
#include "Project/Scripts/UI/Screens/UIVehicleCustomizationMenuScreen.h"
#include "Project/Scripts/Vehicles/PlayerVehicleController.h"
#include "content/Scenes/ShowroomScene.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"

namespace {

using Project::Vehicles::CustomizationType;

// The booted game resting in the showroom, on a data folder of its own that is removed after.
struct BenchShowroom {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "drive-bench-garage";
    Engine::Log::Capture quiet;
    std::optional<Engine::Runtime> runtime;

    BenchShowroom() {
        Engine::Application::SetPersistentDataPath(dir);
        runtime.emplace();
        runtime->Boot();
        runtime->RunUntil([] { return Engine::SceneManager::GetActiveScene().BuildIndex() == Content::ShowroomScene::BuildIndex; });
    }
    ~BenchShowroom() {
        runtime.reset();
        Engine::Application::SetPersistentDataPath({});
        std::filesystem::remove_all(dir);
    }
};

// The tuning menu rebuilt for a catalogue car, one frame each (the old buttons are destroyed at
// its end). The car carries every slot of the module; with a smaller count the slot after the
// last one is given no place, which ends the rebuild there (and logs one line).
void BM_RebuildTuningMenu(benchmark::State& state) {
    const auto slots = static_cast<size_t>(state.range(0));
    BenchShowroom showroom;
    Engine::Runtime& runtime = *showroom.runtime;
    {
        auto handle = Project::VehicleGarageData::Instance()->Vehicles()[0].Template.InstantiateAsync({0.f, 0.f, 0.f}, {});
        runtime.Step();
        auto* module = handle.Result()->GetComponent<Project::PlayerVehicleController>()->CustomizationModule.Get();
        const auto& types = module->CustomizationTypes();
        if (slots > types.size()) state.SkipWithError("the car has fewer slots");
        else if (slots < types.size()) types[slots]->Location = static_cast<CustomizationType::LocationType>(-1);
        auto* menu = NorvixGames::VixGUI::ViewportManager::GetScreen<Project::UIVehicleCustomizationMenuScreen>();
        for (auto _ : state) {
            menu->Initialize(module);
            runtime.Step();
            showroom.quiet.Clear();
        }
        if (menu->Buttons().size() != slots) state.SkipWithError("wrong button count");
    }
}
BENCHMARK(BM_RebuildTuningMenu)->Arg(20)->Arg(34)->Unit(benchmark::kMicrosecond);

// One idle frame with the same runtime, the floor the rebuild adds to.
void BM_IdleShowroomFrame(benchmark::State& state) {
    BenchShowroom showroom;
    for (auto _ : state) showroom.runtime->Step();
}
BENCHMARK(BM_IdleShowroomFrame)->Unit(benchmark::kMicrosecond);

} // namespace
