/*
 * Builds three boxes with the scene kit and compares the material and mesh pointers of their
 * renderers, since boxes that look alike are expected to share both objects rather than hold equal
 * copies.
 */
#include <gtest/gtest.h>

#include "TestSupport/RuntimeTest.h"
#include "content/Scenes/SceneKit.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace {

using namespace Engine;

class SceneKitTest : public TestSupport::RuntimeTest {};

TEST_F(SceneKitTest, BoxesOfOneColourAndSizeShareTheirMaterialAndMesh) {
    auto* a = Content::SceneKit::Box("A", nullptr, {}, {1.f, 2.f, 3.f}, Color::Red());
    auto* b = Content::SceneKit::Box("B", nullptr, {}, {1.f, 2.f, 3.f}, Color::Red());
    // This box differs from the others in depth, 4 against 3, and in colour, so one object serves
    // both inequality checks below.
    auto* c = Content::SceneKit::Box("C", nullptr, {}, {1.f, 2.f, 4.f}, Color::Blue());
    auto* ra = a->GetComponent<MeshRenderer>();
    auto* rb = b->GetComponent<MeshRenderer>();
    auto* rc = c->GetComponent<MeshRenderer>();
    EXPECT_EQ(ra->GetSharedMaterial(), rb->GetSharedMaterial());
    EXPECT_EQ(ra->GetMesh(), rb->GetMesh());
    EXPECT_NE(ra->GetSharedMaterial(), rc->GetSharedMaterial());
    EXPECT_NE(ra->GetMesh(), rc->GetMesh());
    EXPECT_EQ(rc->GetSharedMaterial()->GetColor(), Color::Blue());
}

} // namespace
