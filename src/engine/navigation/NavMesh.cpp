/*
 * Gathers the static colliders into one triangle list, turns it into a Detour mesh with Recast,
 * and answers path and nearest-point queries on it. Collect reads the scene on the calling thread;
 * BakeData then works on its own copy of the geometry, in place or on a detached thread.
 * NavMeshService holds the current Data and the future of a running bake, and Adopt swaps a
 * finished one in. The stale flag asks for a new bake, while a key hashed from geometry and
 * settings spares a background bake with unchanged input. Queries go through Baked, which settles
 * both before handing out the mesh.
 */
#include "engine/navigation/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <future>
#include <system_error>
#include <thread>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/navigation/NavMeshArea.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"

namespace Engine {

// One bake's result, replaced as a whole by the next. A null query with `failed` unset means that
// nothing walkable was found or nothing was baked yet, so queries test that pointer before using
// it.
struct NavMeshService::Data {
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    // The walker this mesh was baked for. Locate takes its reach from here, so queries match the
    // mesh even if the resource holds other values.
    NavMeshBuildSettings settings;
    size_t polygons = 0;
    Bounds bounds;
    // What it was baked from: the same geometry and settings give the same mesh.
    uint64_t key = 0;
    bool failed = false;

    // The query goes first because it points into the mesh. Both free functions accept null, so an
    // empty or half-built Data can be cleared too. The key and settings stay: a failed bake is
    // still recognised by its key and not repeated in the background for the same input.
    void Clear() {
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
        query = nullptr;
        mesh = nullptr;
        polygons = 0;
        bounds = {};
    }
    ~Data() { Clear(); }
};

namespace {

// The longest chain of polygons a path may cross; a route that needs more is cut there and
// reported as partial.
constexpr int MaxPolys = 2048;
constexpr int MaxCorners = 512;
// The node pool of one search. A search that uses it up ends with the best route found so far.
constexpr int QueryNodes = 8192;
// Detour polygons hold at most 6 vertices, and dtCreateNavMeshData refuses a mesh built with more.
constexpr int MaxVertsPerPoly = 6;

// Recast area ids: 0 is "no area", so area i bakes as i + 1; "Not Walkable" bakes as nothing.
unsigned char RecastArea(int area) {
    // Filter stores costs through this same shift, and BuildTile takes it off again for the flags:
    // area 3 bakes as 4, its cost sits under 4, and its flag is bit 3.
    return area == NavMesh::NotWalkableArea ? RC_NULL_AREA : static_cast<unsigned char>(area + 1);
}

// A triangle list in world space: three floats per vertex, three indices per triangle and one area
// per triangle. `areas` must grow together with `triangles`, since BuildTile takes the triangle
// count from it.
struct Geometry {
    std::vector<float> vertices;
    std::vector<int> triangles;
    std::vector<unsigned char> areas;

    int Vertex(const Vector3& v) {
        vertices.insert(vertices.end(), {v.x, v.y, v.z});
        return static_cast<int>(vertices.size() / 3 - 1);
    }
    // Faces steeper than the walker's slope are kept as obstacles.
    void Triangle(int a, int b, int c, unsigned char area, float cosSlope) {
        const Vector3 pa = At(a);
        Vector3 n = Vector3::Cross(At(b) - pa, At(c) - pa);
        float length = n.Magnitude();
        // The cross product's length is twice the triangle's area. A sliver without area has no
        // usable normal and would divide by zero below, so it is left out.
        if (length < 1e-12f) return;
        triangles.insert(triangles.end(), {a, b, c});
        // n.y / length is the cosine of the face's angle to the ground. With a 45 degree limit
        // (0.707), a 30 degree ramp gives 0.866 and is walkable, a wall gives 0 and is not. A
        // downward face is negative and fails as well.
        areas.push_back(n.y / length > cosSlope ? area : RC_NULL_AREA);
    }
    // A box of `size` around `center` in the space of `model`, faces turned outwards.
    void Box(const Matrix4x4& model, Vector3 center, Vector3 size, unsigned char area, float cosSlope) {
        Vector3 h = size * 0.5f;
        int base = static_cast<int>(vertices.size() / 3);
        // The bits of i pick the side on each axis: bit 0 is x, bit 1 is y, bit 2 is z. Corner 5
        // (binary 101) is thus +x, -y, +z, and the face table below relies on this numbering.
        for (int i = 0; i < 8; ++i)
            Vertex(model.MultiplyPoint3x4(center + Vector3(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z)));
        Vector3 mid = model.MultiplyPoint3x4(center);
        static constexpr int faces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
        for (const auto& f : faces) {
            int q[4] = {base + f[0], base + f[1], base + f[2], base + f[3]};
            // Each face lists its corners around the rim, so a fan from the first one covers it:
            // (0, 1, 2), then (0, 2, 3).
            for (int t = 0; t < 2; ++t) {
                int a = q[0], b = q[1 + t], c = q[2 + t];
                Vector3 pa = At(a), pb = At(b), pc = At(c);
                Vector3 n = Vector3::Cross(pb - pa, pc - pa);
                // A normal that points towards the box's middle is turned round by swapping two
                // corners. Testing the transformed points keeps faces outward under a mirroring
                // scale too, where a fixed winding would make the floor face down.
                if (Vector3::Dot(n, (pa + pb + pc) / 3.f - mid) < 0.f) std::swap(b, c);
                Triangle(a, b, c, area, cosSlope);
            }
        }
    }
    Vector3 At(int i) const {
        const float* p = &vertices[static_cast<size_t>(i) * 3];
        return {p[0], p[1], p[2]};
    }
    // Obstacles alone give nothing to stand on; BakeData then skips Recast altogether.
    bool Walkable() const {
        for (auto area : areas)
            if (area != RC_NULL_AREA) return true;
        return false;
    }
};

// FNV-1a over the bytes of the geometry and the walker: equal keys bake equal meshes.
uint64_t KeyOf(const Geometry& geometry, const NavMeshBuildSettings& settings) {
    uint64_t hash = 1469598103934665603ull;
    auto mix = [&](const void* bytes, size_t size) {
        auto* p = static_cast<const unsigned char*>(bytes);
        for (size_t i = 0; i < size; ++i) hash = (hash ^ p[i]) * 1099511628211ull;
    };
    // The bytes are hashed in order, so the same colliders listed in another order give another
    // key and cost one more bake.
    mix(geometry.vertices.data(), geometry.vertices.size() * sizeof(float));
    mix(geometry.triangles.data(), geometry.triangles.size() * sizeof(int));
    mix(geometry.areas.data(), geometry.areas.size());
    // A new setting that affects the bake must be mixed in here, or changing it would leave the
    // old mesh in use. Area costs are left out because they apply at query time.
    const float values[] = {settings.AgentRadius, settings.AgentHeight, settings.AgentClimb, settings.AgentSlope,
                            settings.CellSize, settings.CellHeight};
    mix(values, sizeof(values));
    mix(&settings.MinRegionArea, sizeof(settings.MinRegionArea));
    return hash;
}

int AreaOf(const Collider& collider) {
    auto* tagged = collider.GetComponentInParent<NavMeshArea>(true);
    return tagged ? tagged->Area() : NavMesh::WalkableArea;
}

// Reads scene objects, so it runs before the work is handed to a thread. Collider kinds not
// handled below add nothing.
void Collect(Geometry& geometry, float cosSlope) {
    for (auto* collider : SceneObject::FindObjectsOfType<Collider>()) {
        // Colliders that a rigid body carries can move after the bake, so they are kept out, as
        // are triggers, which block nothing.
        if (!collider->IsActiveAndEnabled() || collider->IsTrigger() || collider->AttachedRigidbody()) continue;
        unsigned char area = RecastArea(AreaOf(*collider));
        const Matrix4x4& model = collider->GetTransform()->LocalToWorldMatrix();
        if (auto* box = dynamic_cast<BoxCollider*>(collider)) {
            geometry.Box(model, box->Center(), box->Size(), area, cosSlope);
        } else if (auto* sphere = dynamic_cast<SphereCollider*>(collider)) {
            // A sphere bakes as the cube around it, which takes up somewhat more room than the
            // sphere itself.
            float d = sphere->Radius() * 2.f;
            geometry.Box(model, sphere->Center(), {d, d, d}, area, cosSlope);
        } else if (auto* capsule = dynamic_cast<CapsuleCollider*>(collider)) {
            float d = capsule->Radius() * 2.f;
            Vector3 size{d, d, d};
            // The height includes the round ends, so it cannot be less than the diameter: radius
            // 0.5 with height 0.4 bakes with length 1.
            float length = Mathf::Max(capsule->Height(), d);
            (capsule->Direction() == 0 ? size.x : capsule->Direction() == 1 ? size.y : size.z) = length;
            geometry.Box(model, capsule->Center(), size, area, cosSlope);
        } else if (auto* meshCollider = dynamic_cast<MeshCollider*>(collider)) {
            Mesh* mesh = meshCollider->SharedMesh();
            if (!mesh) continue;
            // Mesh indices count from the mesh's own first vertex. The base is taken before its
            // vertices are appended and moves them to their place in the shared list.
            int base = static_cast<int>(geometry.vertices.size() / 3);
            for (const auto& v : mesh->Vertices()) geometry.Vertex(model.MultiplyPoint3x4(v));
            const auto& tris = mesh->Triangles();
            for (size_t t = 0; t + 2 < tris.size(); t += 3)
                geometry.Triangle(base + tris[t], base + tris[t + 1], base + tris[t + 2], area, cosSlope);
        }
    }
}

// Owns the intermediate results of one bake, so that every early return in BuildTile frees what
// was allocated up to then.
struct RecastParts {
    rcHeightfield* solid = nullptr;
    rcCompactHeightfield* compact = nullptr;
    rcContourSet* contours = nullptr;
    rcPolyMesh* polys = nullptr;
    rcPolyMeshDetail* detail = nullptr;
    ~RecastParts() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(polys);
        rcFreePolyMeshDetail(detail);
    }
};

// Runs the Recast stages in order, then packs the polygons into a single Detour tile. False means
// that a stage failed, possibly with `data` partly filled; BakeData clears it then.
bool BuildTile(NavMeshService::Data& data, const Geometry& geometry, const NavMeshBuildSettings& s) {
    rcContext context(false);
    rcConfig cfg{};
    cfg.cs = s.CellSize;
    cfg.ch = s.CellHeight;
    cfg.walkableSlopeAngle = s.AgentSlope;
    // Recast counts in cells. Height and radius round up and climb rounds down, so the grid does
    // not promise more room than the walker has. The defaults give 2 / 0.1 = 20 cells of height,
    // 0.4 / 0.1 = 4 of climb and 0.5 / 0.25 = 2 of radius.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.AgentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.AgentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.AgentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = s.MinRegionArea;
    // Counted in cells: at the default cell size, regions below 400 * 0.0625 = 25 square metres
    // are merged into a neighbour where possible.
    cfg.mergeRegionArea = 400;
    cfg.maxVertsPerPoly = MaxVertsPerPoly;
    cfg.detailSampleDist = cfg.cs * 6.f;
    cfg.detailSampleMaxError = cfg.ch;
    const int nv = static_cast<int>(geometry.vertices.size() / 3), nt = static_cast<int>(geometry.areas.size());
    rcCalcBounds(geometry.vertices.data(), nv, cfg.bmin, cfg.bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    RecastParts parts;
    parts.solid = rcAllocHeightfield();
    if (!parts.solid || !rcCreateHeightfield(&context, *parts.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return false;
    if (!rcRasterizeTriangles(&context, geometry.vertices.data(), nv, geometry.triangles.data(), geometry.areas.data(), nt,
                              *parts.solid, cfg.walkableClimb))
        return false;
    // The order matters: this filter makes low steps walkable again and would undo the ledge
    // filter if it ran after it.
    rcFilterLowHangingWalkableObstacles(&context, cfg.walkableClimb, *parts.solid);
    rcFilterLedgeSpans(&context, cfg.walkableHeight, cfg.walkableClimb, *parts.solid);
    rcFilterWalkableLowHeightSpans(&context, cfg.walkableHeight, *parts.solid);
    parts.compact = rcAllocCompactHeightfield();
    if (!parts.compact ||
        !rcBuildCompactHeightfield(&context, cfg.walkableHeight, cfg.walkableClimb, *parts.solid, *parts.compact))
        return false;
    // Shrinks the walkable area by the walker's radius, so that later queries can treat the walker
    // as a point and still keep its body off the walls.
    if (!rcErodeWalkableArea(&context, cfg.walkableRadius, *parts.compact)) return false;
    // The region builder grows its regions from this distance field, so it has to exist first.
    if (!rcBuildDistanceField(&context, *parts.compact)) return false;
    if (!rcBuildRegions(&context, *parts.compact, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return false;
    parts.contours = rcAllocContourSet();
    if (!parts.contours ||
        !rcBuildContours(&context, *parts.compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *parts.contours))
        return false;
    parts.polys = rcAllocPolyMesh();
    if (!parts.polys || !rcBuildPolyMesh(&context, *parts.contours, cfg.maxVertsPerPoly, *parts.polys)) return false;
    parts.detail = rcAllocPolyMeshDetail();
    if (!parts.detail || !rcBuildPolyMeshDetail(&context, *parts.polys, *parts.compact, cfg.detailSampleDist,
                                                cfg.detailSampleMaxError, *parts.detail))
        return false;
    rcPolyMesh& pm = *parts.polys;
    // Walkable faces may still leave no polygon, for example when the erosion eats a narrow ledge.
    // That counts as an empty mesh, not a failure, and leaves the query null.
    if (pm.npolys == 0) return true;
    // Flags carry the area as a bit, so a query's area mask is its include filter.
    for (int i = 0; i < pm.npolys; ++i) {
        int area = pm.areas[i] == RC_NULL_AREA ? NavMesh::NotWalkableArea : pm.areas[i] - 1;
        // Recast leaves the flags at zero, and a polygon without flags passes no include filter.
        // Area 3 gets 1 << 3 = 8; area 17 wraps to bit 1 and gets 2.
        pm.flags[i] = static_cast<unsigned short>(1u << (area & 15));
    }

    dtNavMeshCreateParams params{};
    params.verts = pm.verts;
    params.vertCount = pm.nverts;
    params.polys = pm.polys;
    params.polyAreas = pm.areas;
    params.polyFlags = pm.flags;
    params.polyCount = pm.npolys;
    params.nvp = pm.nvp;
    params.detailMeshes = parts.detail->meshes;
    params.detailVerts = parts.detail->verts;
    params.detailVertsCount = parts.detail->nverts;
    params.detailTris = parts.detail->tris;
    params.detailTriCount = parts.detail->ntris;
    // Detour takes the walker in world units, unlike the cell counts used for Recast.
    params.walkableHeight = s.AgentHeight;
    params.walkableRadius = s.AgentRadius;
    params.walkableClimb = s.AgentClimb;
    rcVcopy(params.bmin, pm.bmin);
    rcVcopy(params.bmax, pm.bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* navData = nullptr;
    int navSize = 0;
    if (!dtCreateNavMeshData(&params, &navData, &navSize)) return false;
    data.mesh = dtAllocNavMesh();
    // With DT_TILE_FREE_DATA the mesh owns navData once init succeeds. After a failure it is still
    // ours, hence the dtFree.
    if (!data.mesh || dtStatusFailed(data.mesh->init(navData, navSize, DT_TILE_FREE_DATA))) {
        dtFree(navData);
        return false;
    }
    data.query = dtAllocNavMeshQuery();
    if (!data.query || dtStatusFailed(data.query->init(data.mesh, QueryNodes))) return false;
    data.polygons = static_cast<size_t>(pm.npolys);
    data.bounds.SetMinMax({pm.bmin[0], pm.bmin[1], pm.bmin[2]}, {pm.bmax[0], pm.bmax[1], pm.bmax[2]});
    return true;
}

// Wraps the settings as an asset for Resources::Load. It visits the fields of Values directly, so
// they are read without a level of their own.
class StoredBuildSettings : public Asset {
public:
    NavMeshBuildSettings Values;
    template <class V> void EngineVisitFields(V& visitor) { Json::Access::VisitFields(Values, visitor); }
    friend struct Json::Access;
};

NavMeshService& Service() { return Runtime::Current().GetService<NavMeshService>(); }

// The way in for queries: may wait for a running bake or bake on the spot. The reference lasts
// until the next bake is taken, so it should not be kept across calls.
NavMeshService::Data& Baked() {
    auto& service = Service();
    service.EnsureBaked();
    return service.Mesh();
}

// Detour flags hold 16 bits: areas 16..31 share the bits of areas 0..15.
dtQueryFilter Filter(int areaMask) {
    dtQueryFilter filter;
    auto mask = static_cast<uint32_t>(areaMask);
    // Folds the upper half of the mask onto the lower: areas 0 and 17 give 0x20001, which becomes
    // 1 | 2 = 3. AllAreas gives 0xffff.
    filter.setIncludeFlags(static_cast<unsigned short>((mask & 0xffffu) | (mask >> 16)));
    filter.setExcludeFlags(0);
    // Costs are copied on each query, so a changed cost takes effect without a new bake. They are
    // kept per area id, so areas that share a flag bit still have their own costs.
    for (int area = 0; area < NavMesh::AreaCount; ++area)
        if (area != NavMesh::NotWalkableArea) filter.setAreaCost(RecastArea(area), Service().AreaCost(area));
    return filter;
}

// A large map's bake passes through tens of megabytes of heightfield; the allocator would keep
// those pages after they are freed, and the game would carry the bake's peak for good.
void ReturnScratch() {
#ifdef __GLIBC__
    ::malloc_trim(0);
#endif
}

// Runs off the main thread: touches nothing but its own arguments.
std::unique_ptr<NavMeshService::Data> BakeData(Geometry geometry, NavMeshBuildSettings settings, uint64_t key) {
    auto data = std::make_unique<NavMeshService::Data>();
    data->settings = settings;
    data->key = key;
    // Without a walkable face there is nothing to build, and the bounds calculation, which reads
    // the first vertex, is not reached with an empty list. The result is then an empty mesh with
    // its key set.
    if (geometry.Walkable() && !BuildTile(*data, geometry, settings)) {
        data->Clear();
        data->failed = true;
    }
    // Comes after BuildTile has returned, when its heightfields are already freed and their pages
    // can be given back.
    ReturnScratch();
    return data;
}

// The polygon nearest a point within the box of half size `reach` around it.
dtPolyRef Locate(NavMeshService::Data& data, const Vector3& point, const Vector3& reach, const dtQueryFilter& filter,
                 float nearest[3]) {
    const float center[3] = {point.x, point.y, point.z};
    const float extents[3] = {reach.x, reach.y, reach.z};
    dtPolyRef ref = 0;
    // Detour also reports success when no polygon lies in the box. The ref is then 0 and `nearest`
    // is not written, so callers check the ref first.
    if (dtStatusFailed(data.query->findNearestPoly(center, extents, &filter, &ref, nearest))) return 0;
    return ref;
}

// The polygon under a point, within the walker's reach of it.
dtPolyRef Locate(NavMeshService::Data& data, const Vector3& point, const dtQueryFilter& filter, float nearest[3]) {
    // The reach is a half size: with height 2, a point at y = 3 finds ground between y = 1 and y =
    // 5.
    const NavMeshBuildSettings& s = data.settings;
    return Locate(data, point, {s.AgentRadius, s.AgentHeight, s.AgentRadius}, filter, nearest);
}

} // namespace

NavMeshBuildSettings NavMeshBuildSettings::Load() {
    NavMeshBuildSettings defaults;
    auto* stored = Resources::Load<StoredBuildSettings>("NavMeshBuildSettings");
    if (!stored) return defaults;
    NavMeshBuildSettings s = stored->Values;
    // The comparison alone would let NaN through, hence the finite check. The minimum for the cell
    // sizes matters most: BuildTile divides by them, so a cell size of 0 becomes the default 0.25.
    auto fix = [](float& value, float fallback, float min) {
        if (!std::isfinite(value) || value < min) value = fallback;
    };
    fix(s.AgentRadius, defaults.AgentRadius, 0.f);
    fix(s.AgentHeight, defaults.AgentHeight, 0.01f);
    fix(s.AgentClimb, defaults.AgentClimb, 0.f);
    fix(s.AgentSlope, defaults.AgentSlope, 0.f);
    // `fix` has no upper limit, so a slope beyond vertical is caught here.
    if (s.AgentSlope > 90.f) s.AgentSlope = defaults.AgentSlope;
    fix(s.CellSize, defaults.CellSize, 0.01f);
    fix(s.CellHeight, defaults.CellHeight, 0.01f);
    if (s.MinRegionArea < 0) s.MinRegionArea = defaults.MinRegionArea;
    return s;
}

// Starts with an empty Data, so Mesh() has something to return before the first bake, and with
// `stale` set, so the first query bakes even if no scene load was announced.
NavMeshService::NavMeshService() : data(std::make_unique<Data>()) {
    areaCosts.fill(1.f);
    loadedToken = SceneManager::SceneLoaded().Add([this](Scene, LoadSceneMode) { BakeInBackground(); });
    // An unload is often the first half of a load, whose scene then wakes and asks for routes
    // before its loaded notice: a bake started now would show it the world without either scene.
    // The next query or load bakes what is there by then. A bake under way is kept: the same map
    // loaded again gives the same key, and its mesh is taken instead of baking it once more.
    unloadedToken = SceneManager::SceneUnloaded().Add([this](Scene) { stale = true; });
}

NavMeshService::~NavMeshService() {
    // Both handlers hold `this` and must be gone before the service is. A worker that is still
    // running needs no such care, as it works on its own data.
    SceneManager::SceneLoaded().Remove(loadedToken);
    SceneManager::SceneUnloaded().Remove(unloadedToken);
}

// Takes the result of the background bake and blocks until it is there. Callers that must not wait
// check that the future is ready first.
void NavMeshService::Adopt() {
    if (!pending.valid()) return;
    std::unique_ptr<Data> baked = pending.get();
    if (baked->failed) Log::Error("NavMesh: the bake failed");
    data = std::move(baked);
}

void NavMeshService::BakeInBackground() {
    const NavMeshBuildSettings settings = NavMeshBuildSettings::Load();
    Geometry geometry;
    Collect(geometry, std::cos(settings.AgentSlope * Mathf::Deg2Rad));
    const uint64_t key = KeyOf(geometry, settings);
    stale = false;
    // A finished bake is taken first, so that the new key is compared with the mesh in use. While
    // one is still running, the key is compared with that one's instead.
    if (pending.valid() && pending.wait_for(std::chrono::seconds(0)) == std::future_status::ready) Adopt();
    // A scene that adds or takes no static collider leaves the mesh as it is.
    if (pending.valid() ? key == pendingKey : baked && key == data->key) return;
    pendingKey = key;
    baked = true;
    // A bake overtaken by a newer one runs out on its own; nobody waits for it.
    std::promise<std::unique_ptr<Data>> promise;
    // A future from a promise does not wait for its worker when dropped, as one from std::async
    // would. Replacing `pending` therefore abandons an older bake without a stall.
    pending = promise.get_future();
    try {
        // The geometry is moved into the thread, which then shares nothing with the service.
        // `mutable` allows the captured promise and geometry to be used and moved on.
        std::thread([promise = std::move(promise), geometry = std::move(geometry), settings, key]() mutable {
            promise.set_value(BakeData(std::move(geometry), settings, key));
        }).detach();
    } catch (const std::system_error&) {
        // No thread to spare: the next query bakes on the main thread.
        pending = {};
        stale = true;
    }
}

// Polls without blocking, unless waitForBakes is set. Calling it each frame is enough to start a
// due bake and to take its result.
bool NavMeshService::IsBaking() {
    if (waitForBakes) {
        EnsureBaked();
        return false;
    }
    // If the geometry turns out unchanged, this starts nothing and the answer below is false.
    if (stale) BakeInBackground();
    if (!pending.valid()) return false;
    if (pending.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return true;
    Adopt();
    return false;
}

void NavMeshService::EnsureBaked() {
    // Waits even when the mesh is stale as well; the result is then replaced by the bake below, on
    // the calling thread.
    if (pending.valid()) Adopt();
    if (stale) Bake(NavMeshBuildSettings::Load());
}

// Bakes on the calling thread without comparing keys, so an explicit request is carried out even
// for unchanged geometry.
void NavMeshService::Bake(const NavMeshBuildSettings& settings) {
    // Drops a running background bake, whose result could otherwise replace this newer one later.
    pending = {};
    stale = false;
    baked = true;
    Geometry geometry;
    Collect(geometry, std::cos(settings.AgentSlope * Mathf::Deg2Rad));
    const uint64_t key = KeyOf(geometry, settings);
    data = BakeData(std::move(geometry), settings, key);
    if (data->failed) Log::Error("NavMesh: the bake failed");
}

void NavMeshService::SetAreaCost(int area, float cost) {
    // Detour's search estimates the remaining way by straight distance. A cost below 1 would make
    // real routes cheaper than the estimate, and the search could miss the best one.
    if (area < 0 || area >= NavMesh::AreaCount || !std::isfinite(cost) || cost < 1.f) {
        Log::Error("NavMesh: an area cost must be at least 1, for an area from 0 to 31");
        return;
    }
    areaCosts[static_cast<size_t>(area)] = cost;
}

float NavMeshService::AreaCost(int area) const {
    return area < 0 || area >= NavMesh::AreaCount ? 1.f : areaCosts[static_cast<size_t>(area)];
}

void NavMesh::Bake() { Service().Bake(NavMeshBuildSettings::Load()); }

void NavMesh::Bake(const NavMeshBuildSettings& settings) { Service().Bake(settings); }

bool NavMesh::IsBaking() { return Service().IsBaking(); }

void NavMesh::SetWaitForBakes(bool wait) { Service().SetWaitForBakes(wait); }

void NavMesh::SetAreaCost(int area, float cost) { Service().SetAreaCost(area, cost); }

float NavMesh::GetAreaCost(int area) { return Service().AreaCost(area); }

// Settles the mesh like a path query does, so it may wait for a bake.
size_t NavMesh::PolygonCount() { return Baked().polygons; }

Bounds NavMesh::MeshBounds() { return Baked().bounds; }

bool NavMesh::CalculatePath(const Vector3& sourcePosition, const Vector3& targetPosition, int areaMask,
                            NavMeshPath& path) {
    // Cleared before any check, so a failed call leaves an empty path with status PathInvalid and
    // not the previous route.
    path.ClearCorners();
    auto& data = Baked();
    if (!data.query || areaMask == 0 || !sourcePosition.IsFinite() || !targetPosition.IsFinite()) return false;
    dtQueryFilter filter = Filter(areaMask);
    float start[3], end[3];
    // Both ends must lie near a polygon that the mask allows. `start` and `end` receive the points
    // moved onto the mesh.
    dtPolyRef startRef = Locate(data, sourcePosition, filter, start);
    dtPolyRef endRef = Locate(data, targetPosition, filter, end);
    if (!startRef || !endRef) return false;
    dtPolyRef polys[MaxPolys];
    int count = 0;
    // An unreachable target is no failure: the search then returns the way to the polygon it found
    // closest to the target.
    dtStatus status = data.query->findPath(startRef, endRef, start, end, &filter, polys, &count, MaxPolys);
    if (dtStatusFailed(status) || count == 0) return false;
    bool partial = polys[count - 1] != endRef || dtStatusDetail(status, DT_PARTIAL_RESULT) ||
                   dtStatusDetail(status, DT_BUFFER_TOO_SMALL);
    // The straight path must end inside the last polygon reached, so the end moves to the point
    // there that is nearest the target.
    if (polys[count - 1] != endRef) data.query->closestPointOnPoly(polys[count - 1], end, end, nullptr);
    float corners[MaxCorners * 3];
    int cornerCount = 0;
    // Pulls the chain of polygons tight into corner points, from `start` to `end`.
    if (dtStatusFailed(data.query->findStraightPath(start, end, polys, count, corners, nullptr, nullptr, &cornerCount,
                                                    MaxCorners)) ||
        cornerCount == 0)
        return false;
    for (int i = 0; i < cornerCount; ++i) path.corners.push_back({corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]});
    path.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return true;
}

bool NavMesh::SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask) {
    hit = {};
    auto& data = Baked();
    if (!data.query || areaMask == 0 || !sourcePosition.IsFinite() || !std::isfinite(maxDistance) || maxDistance < 0.f)
        return false;
    dtQueryFilter filter = Filter(areaMask);
    float nearest[3];
    if (!Locate(data, sourcePosition, {maxDistance, maxDistance, maxDistance}, filter, nearest)) return false;
    Vector3 point{nearest[0], nearest[1], nearest[2]};
    float distance = Vector3::Distance(point, sourcePosition);
    // The search box reaches further at its corners than the radius: with a maxDistance of 2, a
    // point offset by 1.5 on both x and z lies in the box but is 2.12 away, and is refused.
    if (distance > maxDistance) return false;
    hit = {point, distance, true};
    return true;
}

} // namespace Engine
