#pragma once
#include <string>
#include <vector>

#include "engine/math/Vector3.h"

namespace Content {

// The map's closed road loop as data: a centreline and its lanes as waypoint lists, for the
// scene builder and for whatever drives along the road.
class MapRoad {
public:
    static constexpr float LaneWidth = 4.f;
    static constexpr float RoadWidth = 2.f * LaneWidth + 2.f; // two lanes and their shoulders
    static constexpr float StraightHalfLength = 150.f;
    static constexpr float CurveRadius = 100.f;
    static constexpr float WaypointSpacing = 10.f;

    struct Lane {
        std::string name;
        // Offset from the centreline, metres to the right of the driving direction.
        float offset;
        bool reversed;
        std::vector<Engine::Vector3> waypoints;
    };

    // Anticlockwise seen from above: south straight eastward, east curve, north straight
    // westward, west curve. Closed: the last point leads back to the first.
    static const std::vector<Engine::Vector3>& Centerline();
    static const std::vector<Lane>& Lanes();
};

} // namespace Content
