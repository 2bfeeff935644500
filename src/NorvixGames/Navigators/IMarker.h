#pragma once

namespace NorvixGames::Navigators {

// Every destination-marker record implements this. Records are shared by pointer: two records
// are the same marker only when they are the same object.
class IMarker {
public:
    virtual ~IMarker() = default;
};

} // namespace NorvixGames::Navigators
