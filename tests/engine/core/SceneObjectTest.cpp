/*
 * Checks the tree of scene objects: poses under a new parent, lookups, templates and their copies,
 * sibling order, and refusal of loops. Link behaviours count their Awake calls and hold Refs to
 * objects and components, so a test can see where a copy's references lead and whether a template
 * was ever woken.
 */
#include <gtest/gtest.h>

#include "TestSupport/RuntimeTest.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

using namespace Engine;

namespace {

struct Link : Behaviour {
    Ref<SceneObject> other;
    Ref<Link> peer;
    int awakes = 0;
    void Awake() override { ++awakes; }
};

class SceneObjectTest : public TestSupport::RuntimeTest {};

TEST_F(SceneObjectTest, ReparentingKeepsTheWorldPoseUnlessAskedNotTo) {
    auto* parent = Make("parent");
    parent->GetTransform()->SetPosition({10, 0, 0});
    parent->GetTransform()->SetRotation(Quaternion::Euler(0, 90, 0));
    parent->GetTransform()->SetLocalScale({2, 2, 2});
    auto* child = Make("child");
    child->GetTransform()->SetPosition({10, 0, 5});

    child->SetParent(parent);
    EXPECT_TRUE((child->GetTransform()->Position() - Vector3(10, 0, 5)).Magnitude() < 1e-4f);
    // World scale stays 1 under a parent scaled by 2, so the child's local scale has to become
    // 0.5.
    EXPECT_NEAR(child->GetTransform()->LossyScale().x, 1.f, 1e-5f);
    // Forward of the parent is +X after a 90 degree turn about Y: local (0,0,2.5) * scale 2 = 5 along +X.
    EXPECT_TRUE((child->GetTransform()->LocalPosition() - Vector3(-2.5f, 0, 0)).Magnitude() < 1e-4f);

    // With false the local position is kept instead. Having no parent any more, the child's world
    // position becomes that same (-2.5, 0, 0).
    child->SetParent(nullptr, false);
    EXPECT_TRUE((child->GetTransform()->Position() - Vector3(-2.5f, 0, 0)).Magnitude() < 1e-4f);
}

TEST_F(SceneObjectTest, LookupsInChildrenAndParentsFollowActiveState) {
    auto* root = Make("root");
    auto* mid = Make("mid", root);
    auto* leaf = Make("leaf", mid);
    auto* a = leaf->AddComponent<Link>();
    auto* b = root->AddComponent<Link>();
    EXPECT_EQ(root->GetComponentsInChildren<Link>().size(), 2u);
    EXPECT_EQ(root->GetComponentsInChildren<Link>()[0], b) << "pre-order";
    // The search starts at the object itself, so leaf's own Link is found before root's.
    EXPECT_EQ(leaf->GetComponentInParent<Link>(), a);
    mid->SetActive(false);
    // Leaf counts as inactive through its parent, though its own flag was not touched. That leaves
    // root's Link, unless inactive objects are asked for with true.
    EXPECT_EQ(root->GetComponentsInChildren<Link>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Link>(true).size(), 2u);
    EXPECT_EQ(root->FindChild("mid/leaf"), leaf);
    EXPECT_EQ(root->FindChild("mid/none"), nullptr);
    EXPECT_EQ(SceneObject::FindObjectsOfType<Link>().size(), 1u);
}

TEST_F(SceneObjectTest, TemplatesAreNeverAwakenedAndCopiesPointAtTheirOwnParts) {
    auto* stored = SceneObject::CreateTemplate("Car");
    // Becomes a template by being created under one.
    auto* wheel = SceneObject::Create("Wheel", stored);
    auto* link = stored->AddComponent<Link>();
    auto* wheelLink = wheel->AddComponent<Link>();
    auto* outside = Make("outside");
    // The three references cover an object inside the tree, a component inside it, and an object
    // outside it.
    link->other = wheel;
    link->peer = wheelLink;
    wheelLink->other = outside;
    EXPECT_TRUE(stored->IsTemplate());
    EXPECT_TRUE(wheel->IsTemplate());
    EXPECT_EQ(link->awakes, 0);
    EXPECT_EQ(SceneObject::Find("Car"), nullptr);

    auto* copy = SceneObject::Instantiate(stored, Vector3(1, 2, 3), Quaternion::Identity());
    EXPECT_FALSE(copy->IsTemplate());
    auto* copyLink = copy->GetComponent<Link>();
    auto* copyWheel = copy->FindChild("Wheel");
    // Stops the test here instead of letting the lines below use a null pointer.
    ASSERT_TRUE(copyLink && copyWheel);
    EXPECT_EQ(copyLink->awakes, 1);
    // References into the template's tree are redirected to the matching parts of the copy.
    EXPECT_EQ(copyLink->other.Get(), copyWheel);
    EXPECT_EQ(copyLink->peer.Get(), copyWheel->GetComponent<Link>());
    EXPECT_EQ(copyWheel->GetComponent<Link>()->other.Get(), outside) << "references outside the tree are kept";
    EXPECT_EQ(copy->GetTransform()->Position(), Vector3(1, 2, 3));
    EXPECT_EQ(link->awakes, 0);

    // Given a component, Instantiate copies the whole object tree and returns the copy's matching
    // component.
    auto* viaComponent = SceneObject::Instantiate(link);
    EXPECT_NE(viaComponent, link);
    EXPECT_EQ(viaComponent->other.Get(), viaComponent->GetSceneObject()->FindChild("Wheel"));
}

TEST_F(SceneObjectTest, SiblingOrder) {
    auto* root = Make("root");
    auto* a = Make("a", root);
    auto* b = Make("b", root);
    auto* c = Make("c", root);
    // The order is now c, a, b, which puts a at index 1.
    c->SetSiblingIndex(0);
    EXPECT_EQ(root->Child(0), c);
    EXPECT_EQ(a->SiblingIndex(), 1);
    // The order is now c, b, a; b moves up to index 1 without being touched.
    a->GetTransform()->SetAsLastSibling();
    EXPECT_EQ(root->Child(2), a);
    EXPECT_EQ(b->SiblingIndex(), 1);
}

TEST_F(SceneObjectTest, ParentingUnderADescendantIsRefused) {
    auto* root = Make("root");
    auto* child = Make("child", root);
    Log::Capture log;
    // This would close a loop between root and child. It is refused with one error and root stays
    // without a parent.
    root->SetParent(child);
    EXPECT_EQ(root->Parent(), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

} // namespace
