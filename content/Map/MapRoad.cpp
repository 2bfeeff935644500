/*
 * Computes the road loop from the constants of its class: two straights joined by two half circles
 * make the centreline, and each lane is that line shifted sideways point by point. Both lists are
 * function statics made on first use, and Lanes() pulls in Centerline(), so callers may ask for
 * either first.
 */
#include "content/Map/MapRoad.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace Content {

namespace {

using Engine::Vector3;

std::vector<Vector3> BuildCenterline() {
    const float half = MapRoad::StraightHalfLength, r = MapRoad::CurveRadius, step = MapRoad::WaypointSpacing;
    std::vector<Vector3> points;
    auto straight = [&](float z, float fromX, float toX) {
        int count = static_cast<int>(std::round(std::abs(toX - fromX) / step));
        // The end point is left out because the next piece starts on it: the south straight gives
        // 30 points, x = -150 to 140.
        for (int i = 0; i < count; ++i) points.push_back({fromX + (toX - fromX) * i / count, 0.f, z});
    };
    auto curve = [&](float centerX, float fromAngle) {
        // Rounded to whole steps, so the spacing is only near the constant: 314.16 / 10 gives 31
        // points about 10.13 apart along the arc.
        int count = static_cast<int>(std::round(Engine::Mathf::PI * r / step));
        for (int i = 0; i < count; ++i) {
            float a = fromAngle + Engine::Mathf::PI * i / count;
            points.push_back({centerX + r * std::cos(a), 0.f, r * std::sin(a)});
        }
    };
    straight(-r, -half, half);
    curve(half, -Engine::Mathf::PI / 2.f);
    straight(r, half, -half);
    curve(-half, Engine::Mathf::PI / 2.f);
    return points;
}

MapRoad::Lane BuildLane(std::string name, float offset, bool reversed) {
    const auto& center = MapRoad::Centerline();
    MapRoad::Lane lane{std::move(name), offset, reversed, {}};
    for (size_t i = 0; i < center.size(); ++i) {
        // The modulo makes the last point look ahead to the first, which closes the loop.
        Vector3 ahead = center[(i + 1) % center.size()] - center[i];
        // Heading east, (10, 0, 0) turns into (0, 0, -1), so on the south straight an offset of 2
        // moves z from -100 to -102, outside the loop, and -2 moves it to -98.
        Vector3 right = Vector3(ahead.z, 0.f, -ahead.x).Normalized();
        lane.waypoints.push_back(center[i] + right * offset);
    }
    if (reversed) lane.waypoints.assign(lane.waypoints.rbegin(), lane.waypoints.rend());
    return lane;
}

} // namespace

const std::vector<Vector3>& MapRoad::Centerline() {
    static const std::vector<Vector3> points = BuildCenterline();
    return points;
}

const std::vector<MapRoad::Lane>& MapRoad::Lanes() {
    // Right-hand traffic: each direction keeps to the right of the centreline.
    static const std::vector<Lane> lanes = {
        BuildLane("Outer", LaneWidth / 2.f, false),
        BuildLane("Inner", -LaneWidth / 2.f, true),
    };
    return lanes;
}

} // namespace Content
