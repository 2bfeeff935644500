/*
 * Checks two helpers for scene objects: telling stored templates from live objects, and measuring
 * the box around a whole hierarchy. The bounds cases use cubes of known size and place, so the
 * expected corners can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "NorvixGames/Utilities/SceneObjectExtensions.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

using namespace Engine;
using NorvixGames::Utilities::SceneObjectExtensions;

namespace {

class SceneObjectExtensionsTest : public TestSupport::RuntimeTest {
protected:
    // The position is set in world space after parenting, so the parent's own offset does not
    // shift the cube.
    static SceneObject* Cube(const std::string& name, SceneObject* parent, Vector3 position, Vector3 size) {
        auto* o = Make(name, parent);
        o->GetTransform()->SetPosition(position);
        o->AddComponent<MeshRenderer>()->SetMesh(MeshBuilder::Cube(size));
        return o;
    }
};

TEST_F(SceneObjectExtensionsTest, TemplatesAreToldApartFromSceneObjects) {
    auto* stored = SceneObject::CreateTemplate("Template");
    // A part created under a template counts as a template too, while an instantiated copy of that
    // template does not.
    auto* storedChild = SceneObject::Create("Part", stored);
    auto* live = Make("Live");
    auto* copy = SceneObject::Instantiate(stored);

    EXPECT_TRUE(SceneObjectExtensions::IsTemplate(stored));
    EXPECT_TRUE(SceneObjectExtensions::IsTemplate(storedChild));
    EXPECT_FALSE(SceneObjectExtensions::IsTemplate(live));
    EXPECT_FALSE(SceneObjectExtensions::IsTemplate(copy));
    EXPECT_THROW(SceneObjectExtensions::IsTemplate(nullptr), std::invalid_argument);
}

TEST_F(SceneObjectExtensionsTest, BoundsAreTheUnionOfTheRenderersStartingFromTheFirst) {
    // The root has no renderer and sits far from the origin: the origin must not be in the box.
    auto* root = Make("Model");
    root->GetTransform()->SetPosition({10, 0, 0});
    Cube("Body", root, {10, 1, 0}, {2, 2, 2});
    auto* wheels = Make("Wheels", root);
    Cube("Wheel", wheels, {13, 0, 1}, {1, 1, 1});

    Bounds bounds = SceneObjectExtensions::CalculateBounds(root);
    // Body spans x 9 to 11, y 0 to 2, z -1 to 1, and Wheel spans x 12.5 to 13.5, y -0.5 to 0.5, z
    // 0.5 to 1.5. Wheel is a grandchild, so the union also shows that the search goes below the
    // direct children.
    EXPECT_EQ(bounds.Min(), Vector3(9, -0.5f, -1));
    EXPECT_EQ(bounds.Max(), Vector3(13.5f, 2, 1.5f));

    auto* single = Cube("Single", nullptr, {-5, 0, 0}, {1, 1, 1});
    EXPECT_EQ(SceneObjectExtensions::CalculateBounds(single).center, Vector3(-5, 0, 0));
}

} // namespace
