#include "engine/render/MeshRenderer.h"

#include "engine/core/Transform.h"
#include "engine/physics/Mesh.h"

namespace Engine {

Bounds MeshRenderer::GetBounds() const {
    if (!mesh) return Renderer::GetBounds();
    const Matrix4x4& m = GetTransform()->LocalToWorldMatrix();
    const Bounds& local = mesh->Bounds();
    Vector3 center = m.MultiplyPoint3x4(local.center);
    // Each world half-extent is the sum of the absolute matrix row times the local extents.
    Vector3 e = local.extents, extents;
    for (int row = 0; row < 3; ++row)
        extents[row] = Mathf::Abs(m(row, 0)) * e.x + Mathf::Abs(m(row, 1)) * e.y + Mathf::Abs(m(row, 2)) * e.z;
    Bounds world;
    world.center = center;
    world.extents = extents;
    return world;
}

} // namespace Engine
