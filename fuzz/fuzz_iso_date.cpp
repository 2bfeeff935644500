// The ISO 8601 date-times of saved records: what parses writes back to text that parses to the
// same instant.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Engine::DateTime parsed;
    if (!Engine::DateTime::TryParseIso8601(text, parsed)) return 0;
    const std::string written = parsed.ToIso8601();
    Engine::DateTime again;
    if (!Engine::DateTime::TryParseIso8601(written, again) || again.Ticks() != parsed.Ticks()) __builtin_trap();
    return 0;
}
