/*
 * Builds box, rectangle and sphere meshes as vertex and index lists and hands them to new mesh
 * assets. The flat shapes are put together by AddFace, while the sphere lays out its own grid.
 * Triangles share one winding: for corners a, b, c, Cross(b - a, c - a) points outward, or along
 * the face normal for a flat shape.
 */
#include "engine/render/MeshBuilder.h"

#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Mesh.h"

namespace Engine {

namespace {

// A rectangle around `center` with outward normal n: u = n x v, so Cross(v, u) = n and the
// corners below wind clockwise seen from outside.
void AddFace(std::vector<Vector3>& vertices, std::vector<int>& triangles, Vector3 center, Vector3 n, Vector3 v,
             float halfU, float halfV) {
    // Needs n and v of unit length and perpendicular, or the half sizes come out wrong. u is taken
    // before v is scaled, so that halfV does not enter it.
    Vector3 u = Vector3::Cross(n, v) * halfU;
    v = v * halfV;
    int first = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), {center - u - v, center - u + v, center + u + v, center + u - v});
    // Indices count from the vertices already present, so faces can share one list: the second
    // face of a cube uses 4 to 7.
    triangles.insert(triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

Mesh* Make(const char* name, std::vector<Vector3> vertices, std::vector<int> triangles) {
    auto* mesh = Runtime::Current().CreateAsset<Mesh>(name);
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

} // namespace

Mesh* MeshBuilder::Cube(Vector3 size) {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    Vector3 h = size * 0.5f;
    // halfU belongs to the axis n x v, which is z for the right face, hence h.z. Each face brings
    // its own four corners, 24 in all.
    AddFace(vertices, triangles, {h.x, 0, 0}, Vector3::Right(), Vector3::Up(), h.z, h.y);
    AddFace(vertices, triangles, {-h.x, 0, 0}, Vector3::Left(), Vector3::Up(), h.z, h.y);
    AddFace(vertices, triangles, {0, 0, h.z}, Vector3::Forward(), Vector3::Up(), h.x, h.y);
    AddFace(vertices, triangles, {0, 0, -h.z}, Vector3::Back(), Vector3::Up(), h.x, h.y);
    AddFace(vertices, triangles, {0, h.y, 0}, Vector3::Up(), Vector3::Forward(), h.x, h.z);
    AddFace(vertices, triangles, {0, -h.y, 0}, Vector3::Down(), Vector3::Forward(), h.x, h.z);
    return Make("Cube", std::move(vertices), std::move(triangles));
}

Mesh* MeshBuilder::Plane(float width, float length) {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    AddFace(vertices, triangles, Vector3::Zero(), Vector3::Up(), Vector3::Forward(), width * 0.5f, length * 0.5f);
    return Make("Plane", std::move(vertices), std::move(triangles));
}

Mesh* MeshBuilder::Quad(float width, float height) {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    AddFace(vertices, triangles, Vector3::Zero(), Vector3::Back(), Vector3::Up(), width * 0.5f, height * 0.5f);
    return Make("Quad", std::move(vertices), std::move(triangles));
}

Mesh* MeshBuilder::Sphere(float radius, int segments, int rings) {
    if (segments < 3 || rings < 2) throw std::invalid_argument("Sphere needs at least 3 segments and 2 rings");
    std::vector<Vector3> vertices;
    // Both poles count as rings, so the defaults give 9 x 16 = 144 vertices, with 16 of them in
    // one place at each pole.
    for (int i = 0; i <= rings; ++i) {
        float theta = Mathf::PI * static_cast<float>(i) / static_cast<float>(rings);
        for (int j = 0; j < segments; ++j) {
            float phi = 2.f * Mathf::PI * static_cast<float>(j) / static_cast<float>(segments);
            vertices.push_back(Vector3(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)) *
                               radius);
        }
    }
    std::vector<int> triangles;
    // Wraps past the last segment, which closes the seam without a duplicate column: with 16
    // segments, segment 16 is segment 0.
    auto at = [segments](int ring, int seg) { return ring * segments + seg % segments; };
    auto add = [&](int a, int b, int c) {
        Vector3 pa = vertices[a], pb = vertices[b], pc = vertices[c];
        Vector3 n = Vector3::Cross(pb - pa, pc - pa);
        if (n.SqrMagnitude() < 1e-12f) return; // collapsed at a pole
        // The sphere is centred on the origin, so the corner sum points outward; a negative dot
        // means the triangle faces inward and needs two corners swapped.
        if (Vector3::Dot(n, pa + pb + pc) < 0.f) std::swap(b, c);
        triangles.insert(triangles.end(), {a, b, c});
    };
    for (int i = 0; i < rings; ++i)
        for (int j = 0; j < segments; ++j) {
            add(at(i, j), at(i, j + 1), at(i + 1, j + 1));
            add(at(i, j), at(i + 1, j + 1), at(i + 1, j));
        }
    return Make("Sphere", std::move(vertices), std::move(triangles));
}

} // namespace Engine
