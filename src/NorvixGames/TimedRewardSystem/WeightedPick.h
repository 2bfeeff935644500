#pragma once
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace NorvixGames::TimedRewardSystem {

// Picks an entry with probability Chance / total, over the entries in order. A missing entry or
// a Chance below zero weighs nothing.
class WeightedPick {
public:
    // The index picked; -1 (logged) with no entries or no positive total weight.
    template <class T>
    static int Pick(const std::vector<T*>& entries) {
        const auto weight = [](const T* entry) -> long long { return entry && entry->Chance > 0 ? entry->Chance : 0; };
        long long total = 0;
        for (auto* entry : entries) total += weight(entry);
        if (entries.empty() || total <= 0) {
            Engine::Log::Warning("Weighted pick skipped: " + std::string(entries.empty() ? "no entries" : "no weight"));
            return -1;
        }
        long long r = Draw(total);
        for (size_t i = 0; i < entries.size(); ++i) {
            r -= weight(entries[i]);
            if (r <= 0) return static_cast<int>(i);
        }
        return static_cast<int>(entries.size()) - 1;
    }

private:
    // Uniform in [1, total]. Weights of many entries can add up past the int range.
    static long long Draw(long long total) {
        if (total < std::numeric_limits<int>::max()) return Engine::Random::Range(1, static_cast<int>(total) + 1);
        constexpr uint64_t span = uint64_t{1} << 60;
        const uint64_t limit = span - span % static_cast<uint64_t>(total);
        uint64_t r = 0;
        do {
            r = static_cast<uint64_t>(Engine::Random::Range(0, 1 << 30)) << 30 |
                static_cast<uint64_t>(Engine::Random::Range(0, 1 << 30));
        } while (r >= limit);
        return static_cast<long long>(r % static_cast<uint64_t>(total)) + 1;
    }
};

} // namespace NorvixGames::TimedRewardSystem
