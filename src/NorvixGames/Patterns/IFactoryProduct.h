#pragma once

namespace NorvixGames::Patterns {

// Marker base of what an IFactory makes.
class IFactoryProduct {
public:
    virtual ~IFactoryProduct() = default;
};

} // namespace NorvixGames::Patterns
