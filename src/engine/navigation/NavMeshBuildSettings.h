#pragma once
#include "engine/core/Json.h"

namespace Engine {

// The walker the navigation mesh is baked for and the bake's grid, read from the resource
// "NavMeshBuildSettings" (defaults without it). Lengths in metres, the slope in degrees.
struct NavMeshBuildSettings {
    float AgentRadius = 0.5f;
    float AgentHeight = 2.f;
    float AgentClimb = 0.4f;
    float AgentSlope = 45.f;
    float CellSize = 0.25f;
    float CellHeight = 0.1f;
    // Isolated patches smaller than this many cells are dropped.
    int MinRegionArea = 8;
    ENGINE_FIELDS(AgentRadius, AgentHeight, AgentClimb, AgentSlope, CellSize, CellHeight, MinRegionArea)

    // The resource, or the defaults; values that cannot bake are replaced by the defaults.
    static NavMeshBuildSettings Load();
};

} // namespace Engine
