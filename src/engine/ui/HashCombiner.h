#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>

namespace Engine {

// Folds hashes into one, order-sensitive, so that a change of any one input changes the result.
class HashCombiner {
public:
    static size_t Combine(size_t seed, size_t hash) {
        return seed ^ (hash + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2));
    }
    static size_t Combine(std::initializer_list<size_t> hashes) {
        size_t seed = 0;
        for (size_t hash : hashes) seed = Combine(seed, hash);
        return seed;
    }
    // -0 and +0 hash alike; every other float by its value.
    static size_t Hash(float value) { return std::hash<float>{}(value == 0.f ? 0.f : value); }
    static size_t Hash(int value) { return std::hash<int>{}(value); }
};

} // namespace Engine
