#pragma once
#include "engine/physics/Collider.h"
#include "engine/physics/Mesh.h"

class btTriangleMesh;
class btBvhTriangleMeshShape;

namespace Engine {

// A collider made of a mesh's triangles. Only front faces are hit by rays. Triangle meshes suit
// static and kinematic colliders; a moving body collides with them through its other shapes.
// The triangles are read when the mesh is assigned: assign again after changing the mesh.
class MeshCollider : public Collider {
public:
    MeshCollider();
    MeshCollider(const MeshCollider& other);
    ~MeshCollider() override;

    Mesh* SharedMesh() const { return mesh.Get(); }
    void SetSharedMesh(Mesh* value);

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
    float Volume(const Vector3& scale) const override;

private:
    Ref<Mesh> mesh;
    // Unscaled triangle data and tree, built once per assignment and shared by the scaled shapes.
    mutable std::unique_ptr<btTriangleMesh> triangles;
    mutable std::unique_ptr<btBvhTriangleMeshShape> tree;
    mutable bool treeBuilt = false;
};

} // namespace Engine
