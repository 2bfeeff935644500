#pragma once

namespace NorvixGames::Monetization {

// Marks every kind of ad unit.
class IAdUnit {
public:
    virtual ~IAdUnit() = default;
};

} // namespace NorvixGames::Monetization
