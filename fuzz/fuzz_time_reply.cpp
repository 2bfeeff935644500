// A time server's reply body.
#include <cstddef>
#include <cstdint>
#include <string>

#include "NorvixGames/Utilities/TimeReply.h"
#include "engine/core/DateTime.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Engine::DateTime received;
    // The result is ignored because refusing a malformed body is a valid outcome; the parser
    // merely has to return normally.
    NorvixGames::Utilities::TryParseUnixSeconds(text, received);
    return 0;
}
