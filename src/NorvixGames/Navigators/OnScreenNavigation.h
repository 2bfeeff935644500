/*
 * Fixes the marker type of the Navigator base, from which its registration behaviour comes; the
 * class itself adds only two constant names.
 */
#pragma once
#include <string_view>

#include "NorvixGames/Navigators/OnScreenNavigationMarker.h"
#include "NorvixGames/Navigators/Navigator.h"

namespace NorvixGames::Navigators {

class OnScreenNavigation : public Navigator<OnScreenNavigationMarker> {
public:
    static std::string_view MenuPath() { return "Norvix/Navigators/On-Screen Navigation"; }
    static std::string_view DefaultFileName() { return "OnScreenNavigation"; }
};

} // namespace NorvixGames::Navigators
