/*
 * A Navigator registry for compass markers: marker objects and compass strips that reference the
 * same asset meet through its list and events.
 */
#pragma once
#include <string_view>

#include "NorvixGames/Navigators/HorizontalCompassMarker.h"
#include "NorvixGames/Navigators/Navigator.h"

namespace NorvixGames::Navigators {

class HorizontalCompass : public Navigator<HorizontalCompassMarker> {
public:
    static std::string_view MenuPath() { return "Norvix/Navigators/Horizontal Compass"; }
    static std::string_view DefaultFileName() { return "Horizontal Compass"; }
};

} // namespace NorvixGames::Navigators
