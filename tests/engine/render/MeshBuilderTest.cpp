/*
 * Verifies the generated meshes from their raw vertices and triangle indices. The winding of each
 * triangle is turned into a normal with a cross product, then compared with the outward direction
 * for closed shapes or with one fixed direction for flat ones. Triangle counts and bounds are
 * checked alongside.
 */
#include <gtest/gtest.h>

#include "TestSupport/RuntimeTest.h"
#include "engine/math/MathTestHelpers.h"
#include "engine/physics/Mesh.h"
#include "engine/render/MeshBuilder.h"

using namespace Engine;
using Engine::MathTest::Near;

namespace {

using MeshBuilderTest = TestSupport::RuntimeTest;

// Front faces must point away from the centre, or the renderer culls them.
TEST_F(MeshBuilderTest, ClosedShapesFaceOutwards) {
    for (Mesh* mesh : {MeshBuilder::Cube({1, 2, 3}), MeshBuilder::Sphere(2.f, 12, 6)}) {
        auto& v = mesh->Vertices();
        auto& t = mesh->Triangles();
        ASSERT_FALSE(t.empty());
        for (size_t i = 0; i < t.size(); i += 3) {
            Vector3 a = v[t[i]], b = v[t[i + 1]], c = v[t[i + 2]];
            Vector3 n = Vector3::Cross(b - a, c - a);
            EXPECT_GT(n.Magnitude(), 1e-6f) << mesh->Name() << " triangle " << i / 3;
            // The shapes are centred on the origin, so a + b + c, three times the triangle's
            // centroid, points outwards there. A positive dot product means the winding faces the
            // same way.
            EXPECT_GT(Vector3::Dot(n, a + b + c), 0.f) << mesh->Name() << " triangle " << i / 3;
        }
    }
    EXPECT_EQ(MeshBuilder::Cube()->Triangles().size(), 36u);
    // 12 segments by 6 rings give 120 triangles, hence 360 indices. That is 24 fewer than two
    // triangles for each of the 72 cells, because cells at the poles would otherwise contain
    // triangles without area.
    EXPECT_EQ(MeshBuilder::Sphere(1.f, 12, 6)->Triangles().size(), 3u * 12 * 2 * (6 - 1));
}

TEST_F(MeshBuilderTest, FlatShapesFaceTheirSideAndBoundsFit) {
    struct Case {
        Mesh* mesh;
        Vector3 normal;
        Vector3 size;
    } cases[] = {
        {MeshBuilder::Plane(4, 6), Vector3::Up(), {4, 0, 6}},
        {MeshBuilder::Quad(2, 3), Vector3::Back(), {2, 3, 0}},
    };
    for (auto& c : cases) {
        auto& v = c.mesh->Vertices();
        auto& t = c.mesh->Triangles();
        for (size_t i = 0; i < t.size(); i += 3)
            EXPECT_TRUE(Near(Vector3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]).Normalized(), c.normal));
        EXPECT_TRUE(Near(c.mesh->Bounds().Size(), c.size));
        EXPECT_TRUE(Near(c.mesh->Bounds().center, Vector3::Zero()));
    }
    EXPECT_TRUE(Near(MeshBuilder::Sphere(2.f)->Bounds().extents, {2, 2, 2}, 1e-3f));
}

} // namespace
