#include <benchmark/benchmark.h>

#include <filesystem>

#include "NorvixGames/VixGUI/ViewportManager.h"
#include "Project/Scripts/Scriptables/VehicleGarageData.h"
#include "Project/Scripts/UI/Screens/UIVehicleCustomizationMenuScreen.h"
#include "Project/Scripts/Vehicles/PlayerVehicleController.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"

namespace {

using Project::Vehicles::CustomizationType;

// The tuning menu rebuilt for a catalogue car, one frame each (the old buttons are destroyed at
// its end). The car carries every slot of the module; with a smaller count the slot after the
// last one is given no place, which ends the rebuild there (and logs one line).
void BM_RebuildTuningMenu(benchmark::State& state) {
    const auto slots = static_cast<size_t>(state.range(0));
    auto dir = std::filesystem::temp_directory_path() / "drive-bench-garage";
    Engine::Application::SetPersistentDataPath(dir);
    Engine::Log::Capture quiet;
    {
        Engine::Runtime runtime;
        runtime.Boot();
        runtime.RunUntil([] { return Engine::SceneManager::GetActiveScene().BuildIndex() == 2; });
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
            quiet.Clear();
        }
        if (menu->Buttons().size() != slots) state.SkipWithError("wrong button count");
    }
    Engine::Application::SetPersistentDataPath({});
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_RebuildTuningMenu)->Arg(20)->Arg(34)->Unit(benchmark::kMicrosecond);

// One idle frame with the same runtime, the floor the rebuild adds to.
void BM_IdleShowroomFrame(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / "drive-bench-garage";
    Engine::Application::SetPersistentDataPath(dir);
    Engine::Log::Capture quiet;
    {
        Engine::Runtime runtime;
        runtime.Boot();
        runtime.RunUntil([] { return Engine::SceneManager::GetActiveScene().BuildIndex() == 2; });
        for (auto _ : state) runtime.Step();
    }
    Engine::Application::SetPersistentDataPath({});
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_IdleShowroomFrame)->Unit(benchmark::kMicrosecond);

} // namespace
