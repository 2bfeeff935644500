/*
 * Checks when assets tied to a scene object are destroyed. One test ties them by hand through
 * OwnedAssets, the other lets a MeshRenderer make its own material instance. Object::Destroy only
 * takes effect for these checks after a Step, and a Ref turns false once its asset is gone.
 */
#include <gtest/gtest.h>

#include "TestSupport/RuntimeTest.h"
#include "engine/core/OwnedAssets.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace {

using namespace Engine;

class OwnedAssetsTest : public TestSupport::RuntimeTest {};

TEST_F(OwnedAssetsTest, AnObjectsAssetsGoWithItButNotWithACopy) {
    auto* owner = SceneObject::Create("Camera");
    Ref<Material> asset = OwnedAssets::Own(owner, Runtime::Current().CreateAsset<Material>());
    Ref<Material> second = OwnedAssets::Own(owner, Runtime::Current().CreateAsset<Material>());
    auto* copy = SceneObject::Instantiate(owner);
    // The copy goes first: had it taken a share in the ownership, asset would already be dead at
    // the next check.
    Object::Destroy(copy);
    Step();
    EXPECT_TRUE(asset) << "a copy owns none of the original's assets";
    Object::Destroy(owner);
    Step();
    EXPECT_FALSE(asset);
    EXPECT_FALSE(second);
}

TEST_F(OwnedAssetsTest, ARenderersInstancesGoWithItAndACopyGetsItsOwn) {
    auto* shared = Runtime::Current().CreateAsset<Material>();
    auto* object = SceneObject::Create("Car");
    auto* renderer = object->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(shared);
    Ref<Material> instance = renderer->GetMaterial();
    // Coloured before the copy is made, so an equal colour on a different material shows that the
    // copy duplicated the instance.
    instance->SetColor(Color::Red());

    auto* copy = SceneObject::Instantiate(object)->GetComponent<MeshRenderer>();
    Ref<Material> copied = copy->GetSharedMaterial();
    EXPECT_NE(copied.Get(), instance.Get());
    EXPECT_EQ(copied->GetColor(), Color::Red());

    Object::Destroy(object);
    Step();
    EXPECT_FALSE(instance);
    EXPECT_TRUE(copied) << "the copy keeps its paint";
    EXPECT_FALSE(shared->IsDestroyed());
    Object::Destroy(copy->GetSceneObject());
    Step();
    EXPECT_FALSE(copied);
}

} // namespace
