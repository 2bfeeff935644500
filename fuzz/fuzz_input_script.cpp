// The input script that `drive --script` plays.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "content/Input/InputActions.h"
#include "engine/input/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto script = Engine::InputScript::Parse(text, Content::InputActions::Names(), error);
    if (!script && error.empty()) {
        __builtin_trap(); // a refused script says why
    }
    return 0;
}
