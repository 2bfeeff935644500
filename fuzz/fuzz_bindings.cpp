// A player's Bindings.json in the data directory.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "content/Input/InputActions.h"
#include "engine/core/Log.h"
#include "engine/input/InputBindings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The error lines of a bad table are collected and dropped rather than printed.
    static Engine::Log::Capture quiet;
    quiet.Clear();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Engine::InputBindings bindings;
    if (bindings.Read(text, Content::InputActions::Names())) {
        for (auto action : Content::InputActions::Names()) bindings.KeysOf(action);
    }
    return 0;
}
