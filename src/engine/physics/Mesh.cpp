/*
 * Stores triangle geometry and keeps the indices within the vertex list: both setters check their
 * whole input before storing, and a refused call changes nothing. Vertices therefore go in before
 * the triangles that use them. Setting vertices refreshes the bounds, while normals change only
 * through their own calls or Clear.
 */
#include "engine/physics/Mesh.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Engine {

// A highest index of 5 needs at least 6 vertices. To switch to a smaller mesh, call Clear first.
void Mesh::SetVertices(std::vector<Vector3> value) {
    for (int index : triangles)
        if (index >= static_cast<int>(value.size())) {
            Log::Error("Mesh.vertices is too small. The supplied vertex array has less vertices than are "
                       "referenced by the triangles array.");
            return;
        }
    vertices = std::move(value);
    RecalculateBounds();
}

void Mesh::SetTriangles(std::vector<int> value) {
    if (value.size() % 3 != 0) {
        Log::Error("Failed setting triangles. The number of supplied triangle indices must be a multiple of 3.");
        return;
    }
    for (int index : value)
        if (index < 0 || index >= static_cast<int>(vertices.size())) {
            Log::Error("Failed setting triangles. Some indices are referencing out of bounds vertices.");
            return;
        }
    triangles = std::move(value);
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds = {};
        return;
    }
    // Starting from a real vertex instead of zero keeps the origin out of the bounds of a mesh
    // that lies away from it.
    Vector3 mn = vertices[0], mx = vertices[0];
    for (const auto& v : vertices) {
        mn = Vector3::Min(mn, v);
        mx = Vector3::Max(mx, v);
    }
    bounds.SetMinMax(mn, mx);
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3::Zero());
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        // Clockwise winding: in the left-handed frame this cross product faces the viewer.
        Vector3 n = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        // The cross product is left unnormalized: its length is twice the triangle's area, so
        // larger faces weigh more in the sum.
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (auto& n : normals) n = n.Normalized();
}

void Mesh::Clear() {
    vertices.clear();
    triangles.clear();
    normals.clear();
    bounds = {};
}

} // namespace Engine
