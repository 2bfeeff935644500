/*
 * A Navigator registry for route markers: marker objects and path presenters that reference the
 * same asset meet through its list and events.
 */
#pragma once
#include <string_view>

#include "NorvixGames/Navigators/NavigationPathMarker.h"
#include "NorvixGames/Navigators/Navigator.h"

namespace NorvixGames::Navigators {

class NavigationPath : public Navigator<NavigationPathMarker> {
public:
    static std::string_view MenuPath() { return "Norvix/Navigators/Navigation Path"; }
    static std::string_view DefaultFileName() { return "Navigation Path"; }
};

} // namespace NorvixGames::Navigators
