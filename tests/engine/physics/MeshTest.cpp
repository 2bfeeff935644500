/*
 * Checks that a mesh derives bounds and normals from its vertices, and that it refuses data that
 * would leave a triangle without its corners.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/Mesh.h"

using namespace Engine;

namespace {

// The fourth corner sits at z = 2, so the two triangles are folded along their shared edge and the
// bounds have depth.
Mesh Quad() {
    Mesh mesh("quad");
    mesh.SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 2}});
    mesh.SetTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

TEST(MeshTest, BoundsAndNormalsFollowTheVertices) {
    Mesh mesh = Quad();
    EXPECT_EQ(mesh.Bounds().Min(), Vector3(-1, -1, 0));
    EXPECT_EQ(mesh.Bounds().Max(), Vector3(1, 1, 2));
    EXPECT_EQ(mesh.TriangleCount(), 2u);
    mesh.RecalculateNormals();
    ASSERT_EQ(mesh.Normals().size(), 4u);
    // Clockwise seen from -Z: the first corner's faces look back toward -Z.
    EXPECT_LT(mesh.Normals()[1].z, -0.99f);
    // This corner is shared by both faces, so their combined normal must be scaled back to length
    // 1.
    EXPECT_NEAR(mesh.Normals()[0].Magnitude(), 1.f, 1e-5f);
}

TEST(MeshTest, RefusesIndicesOutsideTheVertices) {
    Mesh mesh = Quad();
    Log::Capture capture;
    mesh.SetTriangles({0, 1, 4});
    mesh.SetTriangles({0, 1});
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}});
    // One error for each refusal: index 4 with only 0 to 3 valid, two indices that make no
    // triangle, and two vertices under triangles that use index 3. The mesh keeps its old data.
    EXPECT_EQ(capture.Count(LogLevel::Error), 3u);
    EXPECT_EQ(mesh.Triangles().size(), 6u);
    EXPECT_EQ(mesh.VertexCount(), 4u);
    mesh.Clear();
    EXPECT_EQ(mesh.VertexCount(), 0u);
    EXPECT_EQ(mesh.Bounds().Size(), Vector3::Zero());
}

} // namespace
