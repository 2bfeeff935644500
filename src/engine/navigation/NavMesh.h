#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/core/RuntimeService.h"
#include "engine/math/Bounds.h"
#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshPath.h"

namespace Engine {

// The navigation mesh of the loaded scenes, baked from their static colliders (enabled, not
// triggers, not part of a rigid body) for the walker of NavMeshBuildSettings. A scene load or
// unload marks it stale; the next query bakes again. Queries take an area mask: bit i allows area i.
class NavMesh {
public:
    static constexpr int AreaCount = 32;
    static constexpr int AllAreas = -1;
    static constexpr int WalkableArea = 0;
    static constexpr int NotWalkableArea = 1;

    // Bakes now from the loaded scenes; a scene without walkable geometry gives an empty mesh.
    static void Bake();
    // Bakes with other walker settings (tests, tools).
    static void Bake(const NavMeshBuildSettings& settings);

    // A path over the mesh between points lying on it (within the walker's reach). True when a
    // complete or partial path was found; `path` then holds its corners, start and end included.
    static bool CalculatePath(const Vector3& sourcePosition, const Vector3& targetPosition, int areaMask,
                              NavMeshPath& path);
    // The nearest mesh point within `maxDistance` of `sourcePosition`.
    static bool SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask);

    // What the current mesh holds.
    static size_t PolygonCount();
    static Bounds MeshBounds();
};

// The runtime's baked mesh and its query; reached through NavMesh.
class NavMeshService : public RuntimeService {
public:
    NavMeshService();
    ~NavMeshService() override;

    void MarkStale() { stale = true; }
    void EnsureBaked();
    void Bake(const NavMeshBuildSettings& settings);

    struct Data;
    Data& Mesh() { return *data; }

private:
    std::unique_ptr<Data> data;
    bool stale = true;
    uint64_t loadedToken = 0, unloadedToken = 0;
};

} // namespace Engine
