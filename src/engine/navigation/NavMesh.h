#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <future>
#include <memory>

#include "engine/core/RuntimeService.h"
#include "engine/math/Bounds.h"
#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshPath.h"

namespace Engine {

// The navigation mesh of the loaded scenes, baked from their static colliders (enabled, not
// triggers, not part of a rigid body) for the walker of NavMeshBuildSettings. A scene load starts
// a bake off the main thread, unless the static geometry is what the mesh was baked from; after an
// unload the next query or IsBaking bakes the scenes left. A query made before a bake is done
// waits for it, and IsBaking lets a caller that can wait skip the query instead. Queries take an area mask (bit i
// allows area i) and prefer the areas of lower cost.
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

    // A bake is running off the main thread, so a query now would wait for it. A mesh that is due
    // starts baking there when asked.
    static bool IsBaking();
    // Makes IsBaking wait for the bake instead, so that a run on a fixed clock (a script) sees the
    // mesh at the same frame every time.
    static void SetWaitForBakes(bool wait);
    // The cost of crossing a metre of an area, 1 by default; costs below 1 are refused.
    static void SetAreaCost(int area, float cost);
    static float GetAreaCost(int area);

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
    // Collects the static geometry now and bakes it on a worker thread.
    void BakeInBackground();
    bool IsBaking();
    void SetWaitForBakes(bool wait) { waitForBakes = wait; }
    void SetAreaCost(int area, float cost);
    float AreaCost(int area) const;

    struct Data;
    Data& Mesh() { return *data; }

private:
    void Adopt();

    std::unique_ptr<Data> data;
    std::future<std::unique_ptr<Data>> pending;
    uint64_t pendingKey = 0;
    std::array<float, NavMesh::AreaCount> areaCosts{};
    bool stale = true;
    // A mesh (maybe empty) was baked or is being baked from known geometry.
    bool baked = false;
    bool waitForBakes = false;
    uint64_t loadedToken = 0, unloadedToken = 0;
};

} // namespace Engine
