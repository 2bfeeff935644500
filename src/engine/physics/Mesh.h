#pragma once
#include <vector>

#include "engine/core/Asset.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

namespace Engine {

// Triangle mesh data: vertex positions, an index list (three per triangle, clockwise seen from
// the front), optional per-vertex normals and the local bounds.
class Mesh : public Asset {
public:
    using Asset::Asset;

    const std::vector<Vector3>& Vertices() const { return vertices; }
    // Refused (logged) when the triangles refer to vertices past the new list.
    void SetVertices(std::vector<Vector3> value);
    const std::vector<int>& Triangles() const { return triangles; }
    // Refused (logged) when the count is not a multiple of three or an index is out of range.
    void SetTriangles(std::vector<int> value);
    const std::vector<Vector3>& Normals() const { return normals; }
    void SetNormals(std::vector<Vector3> value) { normals = std::move(value); }
    const Engine::Bounds& Bounds() const { return bounds; }
    void SetBounds(const Engine::Bounds& value) { bounds = value; }

    size_t VertexCount() const { return vertices.size(); }
    size_t TriangleCount() const { return triangles.size() / 3; }

    void RecalculateBounds();
    // Area-weighted face normals averaged per vertex.
    void RecalculateNormals();
    void Clear();

private:
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    std::vector<Vector3> normals;
    Engine::Bounds bounds;
};

} // namespace Engine
