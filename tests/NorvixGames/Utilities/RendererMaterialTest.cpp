/*
 * Checks a handle that stands for one material slot of a mesh renderer, picked by index. The
 * fixture gives a renderer two shared materials; the cases act through the handle and then ask the
 * renderer what that slot holds. They cover property blocks per slot, the shared material against
 * the slot's own instance, and handles whose renderer was not set or has been destroyed.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "NorvixGames/Utilities/RendererMaterial.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"

using namespace Engine;
using NorvixGames::Utilities::RendererMaterial;

namespace {

// A renderer with a body and a glass material.
class RendererMaterialTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        body = runtime->CreateAsset<Material>();
        body->SetName("Body");
        glass = runtime->CreateAsset<Material>();
        glass->SetName("Glass");
        renderer = Make("Car")->AddComponent<MeshRenderer>();
        renderer->SetSharedMaterials({body, glass});
    }

    Material* body = nullptr;
    Material* glass = nullptr;
    MeshRenderer* renderer = nullptr;
};

TEST_F(RendererMaterialTest, PropertyBlocksGoToTheSlotOnly) {
    RendererMaterial slot(renderer, 1);
    MaterialPropertyBlock paint;
    paint.SetColor("_Color", Color(1, 0, 0, 1));
    slot.SetPropertyBlock(paint);

    ASSERT_NE(renderer->SlotPropertyBlock(1), nullptr);
    EXPECT_EQ(renderer->SlotPropertyBlock(1)->GetColor("_Color"), Color(1, 0, 0, 1));
    EXPECT_EQ(renderer->SlotPropertyBlock(0), nullptr);
    EXPECT_TRUE(renderer->RendererPropertyBlock().IsEmpty());

    MaterialPropertyBlock read;
    // The leftover value shows that a read replaces the whole block and does not merge into it.
    // Slot 0 has no block of its own, so reading it below leaves the same block empty.
    read.SetFloat("_Stale", 1);
    slot.GetPropertyBlock(read);
    EXPECT_EQ(read.GetColor("_Color"), Color(1, 0, 0, 1));
    EXPECT_FALSE(read.HasFloat("_Stale"));
    RendererMaterial(renderer, 0).GetPropertyBlock(read);
    EXPECT_TRUE(read.IsEmpty());
}

TEST_F(RendererMaterialTest, MaterialsAreTheSlotsSharedAndOwnInstance) {
    RendererMaterial slot(renderer, 1);
    EXPECT_TRUE(slot.IsValid());
    EXPECT_EQ(slot.Renderer(), renderer);
    EXPECT_EQ(slot.Index(), 1);
    EXPECT_EQ(slot.SharedMaterial(), glass);

    auto choices = RendererMaterial(renderer, 0).GetMaterials();
    ASSERT_EQ(choices.size(), 2u);
    EXPECT_EQ(choices[0].Label, "Body");
    EXPECT_EQ(choices[1].Index, 1);

    Material* own = slot.Material();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, glass);
    EXPECT_EQ(own->Name(), "Glass (Instance)");
    // The second call must return the same instance, or each access would add another material.
    EXPECT_EQ(slot.Material(), own) << "made once";

    // Two materials give the valid indices 0 and 1, so 2 is the first one out of range.
    EXPECT_THROW(RendererMaterial(renderer, 2).SharedMaterial(), std::out_of_range);
}

TEST_F(RendererMaterialTest, WithoutARendererNothingIsReachedOrChanged) {
    RendererMaterial none;
    RendererMaterial gone(renderer, 0);
    // The handle still refers to the destroyed renderer after the step, and must then behave like
    // one made without a renderer.
    Object::Destroy(renderer->GetSceneObject());
    Step();
    for (const RendererMaterial* slot : {&none, &gone}) {
        EXPECT_FALSE(slot->IsValid());
        EXPECT_EQ(slot->Material(), nullptr);
        EXPECT_EQ(slot->SharedMaterial(), nullptr);
        EXPECT_TRUE(slot->GetMaterials().empty());
        MaterialPropertyBlock block;
        // The value must survive both calls: without a renderer a read leaves the block alone,
        // while a read from a live slot with no block empties it.
        block.SetFloat("_Kept", 2);
        slot->SetPropertyBlock(block);
        slot->GetPropertyBlock(block);
        EXPECT_EQ(block.GetFloat("_Kept"), 2.f);
    }
}

} // namespace
