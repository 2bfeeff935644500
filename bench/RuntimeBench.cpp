#include <benchmark/benchmark.h>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

namespace {

struct Empty : Engine::Behaviour {
    void Update() override {}
};

// One frame of the runtime with N active components that each have an empty per-frame hook.
void BM_FrameWithComponents(benchmark::State& state) {
    Engine::Runtime runtime;
    auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) Engine::SceneObject::Create("c")->AddComponent<Empty>();
    runtime.Step();
    for (auto _ : state) runtime.Step(1.f / 60.f);
    state.counters["ns_per_component"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * count, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithComponents)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
