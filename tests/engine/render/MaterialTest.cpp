/*
 * Exercises materials and the renderers that hold them: when a renderer swaps a shared material
 * for an instance of its own, how property blocks override values without touching materials, and
 * how a material stores values and keywords. The fixture creates two shared assets, and
 * MakeRenderer puts them in slots 0 and 1, so tests can tell a shared material from an instance by
 * comparing pointers. Asking for GetMaterial() or Materials() is what creates instances; reading
 * the shared accessors does not. The last test covers the world bounds of a renderer.
 */
#include <gtest/gtest.h>

#include "TestSupport/RuntimeTest.h"
#include "engine/math/MathTestHelpers.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

using namespace Engine;
using Engine::MathTest::Near;

namespace {

class MaterialTest : public TestSupport::RuntimeTest {
protected:
    Material* body = nullptr;
    Material* glass = nullptr;

    void SetUp() override {
        body = runtime->CreateAsset<Material>();
        body->SetName("Body");
        glass = runtime->CreateAsset<Material>();
        glass->SetName("Glass");
    }

    MeshRenderer* MakeRenderer(const std::string& name = "Car") {
        auto* r = Make(name)->AddComponent<MeshRenderer>();
        r->SetSharedMaterials({body, glass});
        return r;
    }
};

TEST_F(MaterialTest, InstanceMaterialsLeaveTheSharedOnesAlone) {
    auto* a = MakeRenderer("A");
    auto* b = MakeRenderer("B");
    // Accessing the list replaces both slots by instances, named after their source with a suffix.
    auto& mats = a->Materials();
    ASSERT_EQ(mats.size(), 2u);
    Material* instance = mats[0];
    EXPECT_NE(instance, body);
    EXPECT_EQ(instance->Name(), "Body (Instance)");
    EXPECT_EQ(mats[1]->Name(), "Glass (Instance)");

    instance->SetColor(Color::Red());
    instance->EnableKeyword("_EMISSION");
    EXPECT_TRUE(Near(body->GetColor(), Color::White()));
    EXPECT_FALSE(body->IsKeywordEnabled("_EMISSION"));
    // The second renderer was never asked for an instance, so it must still point at the shared
    // asset.
    EXPECT_EQ(b->GetSharedMaterial(), body);

    // Later accesses keep the same instance; the shared list now holds it.
    EXPECT_EQ(a->Materials()[0], instance);
    EXPECT_EQ(a->GetMaterial(), instance);
    EXPECT_EQ(a->GetSharedMaterial(), instance);
}

TEST_F(MaterialTest, GetMaterialInstancesOnlyTheFirstSlot) {
    auto* r = MakeRenderer();
    Material* first = r->GetMaterial();
    EXPECT_NE(first, body);
    // Slot 1 was not asked for, so it still holds the shared asset.
    EXPECT_EQ(r->SharedMaterials()[1], glass);
}

TEST_F(MaterialTest, ACopiedRendererMakesItsOwnInstances) {
    auto* original = MakeRenderer();
    Material* mine = original->GetMaterial();
    mine->SetColor(Color::Red());
    auto* copy = SceneObject::Instantiate(original);
    // Its own copy of the original's instance, so that destroying the original (which takes its
    // instances with it) leaves the copy painted.
    EXPECT_NE(copy->GetSharedMaterial(), mine);
    EXPECT_TRUE(Near(copy->GetSharedMaterial()->GetColor(), Color::Red()));
    Material* theirs = copy->GetMaterial();
    EXPECT_NE(theirs, mine);
    // Changing the copy's colour must not reach the original's instance, which stays red.
    theirs->SetColor(Color::Blue());
    EXPECT_TRUE(Near(mine->GetColor(), Color::Red()));
}

// A block set with an index belongs to that material slot; one set without an index belongs to the
// whole renderer. The two are stored and read back separately.
TEST_F(MaterialTest, PropertyBlocksAreKeptPerSlot) {
    auto* r = MakeRenderer();
    MaterialPropertyBlock block;
    block.SetColor("_Color", Color::Red());
    r->SetPropertyBlock(block, 1);
    // Clearing and refilling the same block shows that the renderer took a copy: slot 1 must still
    // read red afterwards.
    block.Clear();
    block.SetFloat("_Metallic", 0.5f);
    r->SetPropertyBlock(block);

    MaterialPropertyBlock read;
    // Filled beforehand to prove that GetPropertyBlock replaces the contents of the block it is
    // given instead of merging into it.
    read.SetFloat("_Stale", 1.f);
    r->GetPropertyBlock(read, 1);
    EXPECT_TRUE(Near(read.GetColor("_Color"), Color::Red()));
    EXPECT_FALSE(read.HasProperty("_Stale"));
    EXPECT_FALSE(read.HasProperty("_Metallic"));
    r->GetPropertyBlock(read, 0);
    // Slot 0 has no block of its own, and the one set for the whole renderer is not reported in
    // its place.
    EXPECT_TRUE(read.IsEmpty());
    r->GetPropertyBlock(read);
    EXPECT_FLOAT_EQ(read.GetFloat("_Metallic"), 0.5f);
    EXPECT_FALSE(read.HasColor("_Color"));

    // Blocks never touch the materials.
    EXPECT_TRUE(Near(glass->GetColor(), Color::White()));
    EXPECT_EQ(r->SharedMaterials()[1], glass);

    // An empty block removes the override.
    r->SetPropertyBlock(MaterialPropertyBlock(), 1);
    r->SetPropertyBlock(MaterialPropertyBlock());
    EXPECT_FALSE(r->HasPropertyBlock());
    EXPECT_THROW(r->SetPropertyBlock(block, -1), std::out_of_range);
}

// The colour accessors without a name use _BaseColor once the material has it, and _Color until
// then. Setting blue therefore changes _BaseColor while _Color keeps its earlier red.
TEST_F(MaterialTest, MainColourIsBaseColourWhenPresent) {
    Material m;
    EXPECT_TRUE(m.HasProperty("_Color"));
    m.SetColor(Color::Red());
    EXPECT_TRUE(Near(m.GetColor("_Color"), Color::Red()));
    m.SetColor("_BaseColor", Color::Green());
    EXPECT_TRUE(Near(m.GetColor(), Color::Green()));
    m.SetColor(Color::Blue());
    EXPECT_TRUE(Near(m.GetColor("_BaseColor"), Color::Blue()));
    EXPECT_TRUE(Near(m.GetColor("_Color"), Color::Red()));
}

TEST_F(MaterialTest, ValuesKeywordsAndCopies) {
    Material m("Custom/Lamp");
    m.SetFloat("_Smoothness", 0.25f);
    m.SetVector("_Offset", {1, 2, 3, 4});
    m.SetColor("_EmissionColor", Color(2, 1, 0, 1)); // HDR values are kept
    EXPECT_FLOAT_EQ(m.GetFloat("_Smoothness"), 0.25f);
    EXPECT_TRUE(Near(m.GetVector("_Offset"), Vector4(1, 2, 3, 4)));
    EXPECT_TRUE(Near(m.GetColor("_EmissionColor"), Color(2, 1, 0, 1)));
    // The same stored value can be read as a colour or as a vector, component by component.
    EXPECT_TRUE(Near(m.GetVector("_EmissionColor"), Vector4(2, 1, 0, 1)));
    EXPECT_FALSE(m.HasProperty("_Missing"));
    // Reading a missing float gives zero rather than an error, so HasProperty is the way to tell
    // unset from zero.
    EXPECT_FLOAT_EQ(m.GetFloat("_Missing"), 0.f);

    m.EnableKeyword("_EMISSION");
    // Enabling a keyword twice must leave a single entry.
    m.EnableKeyword("_EMISSION");
    EXPECT_EQ(m.ShaderKeywords().size(), 1u);
    EXPECT_TRUE(m.IsKeywordEnabled("_EMISSION"));

    Material copy(m);
    copy.DisableKeyword("_EMISSION");
    copy.SetFloat("_Smoothness", 1.f);
    EXPECT_EQ(copy.ShaderName(), "Custom/Lamp");
    EXPECT_FALSE(copy.IsKeywordEnabled("_EMISSION"));
    EXPECT_TRUE(m.IsKeywordEnabled("_EMISSION"));
    EXPECT_FLOAT_EQ(m.GetFloat("_Smoothness"), 0.25f);
}

TEST_F(MaterialTest, BoundsAreInWorldSpace) {
    auto* r = MakeRenderer();
    r->SetMesh(MeshBuilder::Cube({2, 1, 1}));
    auto* t = r->GetTransform();
    t->SetPosition({5, 0, 0});
    t->SetEulerAngles({0, 90, 0});
    Bounds b = r->GetBounds();
    EXPECT_TRUE(Near(b.center, {5, 0, 0}));
    // The cube's half sizes are (1, 0.5, 0.5). A quarter turn about Y swaps x and z, giving (0.5,
    // 0.5, 1).
    EXPECT_TRUE(Near(b.extents, {0.5f, 0.5f, 1.f}));
    t->SetLocalScale({1, 4, 1});
    // Scaling Y by 4 turns the half height 0.5 into 2; the turn about Y leaves that axis in place.
    EXPECT_TRUE(Near(r->GetBounds().extents, {0.5f, 2.f, 1.f}));
}

} // namespace
