/*
 * Turns a mesh into a Bullet shape in two layers: one unscaled triangle tree, built on first
 * request, and a light scaled wrapper around it for each shape asked for. The wrappers point into
 * the tree, so it must outlive them.
 */
#include "engine/physics/MeshCollider.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/BulletConvert.h"

namespace Engine {

MeshCollider::MeshCollider() = default;

MeshCollider::MeshCollider(const MeshCollider& other) : Collider(other), mesh(other.mesh) {}

MeshCollider::~MeshCollider() = default;

void MeshCollider::SetSharedMesh(Mesh* value) {
    mesh = value;
    treeBuilt = false;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(const Vector3& scale) const {
    // The flag is set even for a missing or empty mesh, so null is returned until SetSharedMesh
    // clears it.
    if (!treeBuilt) {
        // The world drops every scaled shape of the old tree before asking for a new one.
        tree.reset();
        triangles.reset();
        treeBuilt = true;
        const Mesh* source = mesh.Get();
        if (!source || source->TriangleCount() == 0) return nullptr;
        const auto& v = source->Vertices();
        const auto& t = source->Triangles();
        triangles = std::make_unique<btTriangleMesh>(true, false);
        triangles->preallocateVertices(static_cast<int>(v.size()));
        triangles->preallocateIndices(static_cast<int>(t.size()));
        // The false keeps duplicate vertices apart; merging them would shift positions and break
        // the mesh's indices.
        for (const auto& p : v) triangles->findOrAddVertex(BulletConvert::ToBt(p), false);
        for (size_t i = 0; i + 2 < t.size(); i += 3) triangles->addTriangleIndices(t[i], t[i + 1], t[i + 2]);
        tree = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
    }
    if (!tree) return nullptr;
    return std::make_unique<btScaledBvhTriangleMeshShape>(tree.get(), BulletConvert::ToBt(scale));
}

// Uses the bounding box, not the enclosed volume. Size (2,1,3) at scale (-1,2,1) gives -12, and
// Abs makes it 12.
float MeshCollider::Volume(const Vector3& scale) const {
    const Mesh* source = mesh.Get();
    if (!source) return 0.f;
    Vector3 s = Vector3::Scale(source->Bounds().Size(), scale);
    return Mathf::Abs(s.x * s.y * s.z);
}

} // namespace Engine
