#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace Engine {

// A banner's size in density-independent pixels.
struct AdSize {
    int Width = 0;
    int Height = 0;

    static AdSize Banner() { return {320, 50}; }
    static AdSize MediumRectangle() { return {300, 250}; }
    static AdSize IABBanner() { return {468, 60}; }
    static AdSize Leaderboard() { return {728, 90}; }
    friend bool operator==(const AdSize&, const AdSize&) = default;
};

enum class AdPosition { Bottom, Top };

// What a shown ad earned, in micros of the currency.
struct AdValue {
    int64_t ValueMicros = 0;
    std::string CurrencyCode;
};

struct AdReward {
    std::string Type;
    double Amount = 0;
};

struct AdError {
    int Code = 0;
    std::string Message;
};

// Loads carry no targeting here; the request exists so callers read as they would elsewhere.
struct AdRequest {};

using OptionalAdError = std::optional<AdError>;

} // namespace Engine
