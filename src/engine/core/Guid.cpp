/*
 * Draws 128 random bits from a generator seeded once per process, marks them as a version 4 GUID
 * and prints them in hexadecimal.
 */
#include "engine/core/Guid.h"

#include <cstdint>
#include <random>

namespace Engine {

std::string Guid::NewGuid() {
    // Independent of the game's seeded generator, so identities never repeat across runs.
    static std::mt19937_64 generator{std::random_device{}()};
    uint64_t high = generator(), low = generator();
    // Sets the third group's first digit to 4; the next line makes the fourth group start with 8,
    // 9, a or b.
    high = (high & 0xFFFFFFFFFFFF0FFFull) | 0x0000000000004000ull;
    low = (low & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(36);
    auto put = [&](uint64_t v, int nibbles) {
        for (int i = nibbles - 1; i >= 0; --i) out += digits[(v >> (i * 4)) & 0xF];
    };
    put(high >> 32, 8);
    out += '-';
    put((high >> 16) & 0xFFFF, 4);
    out += '-';
    put(high & 0xFFFF, 4);
    out += '-';
    put(low >> 48, 4);
    out += '-';
    put(low & 0xFFFFFFFFFFFFull, 12);
    return out;
}

} // namespace Engine
