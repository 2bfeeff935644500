/*
 * Checks helpers on transforms: removing all children now or after a delay, walking the children,
 * setting a scale in world terms and expressing a rotation relative to a transform. Object
 * lifetimes are watched through references that turn false on destruction, while the scale and
 * rotation cases use nested parents whose combined effect can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <vector>

#include "NorvixGames/Utilities/TransformExtensions.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/core/SceneObject.h"

using namespace Engine;
using NorvixGames::Utilities::TransformExtensions;

namespace {

class TransformExtensionsTest : public TestSupport::RuntimeTest {
protected:
    std::vector<Ref<SceneObject>> Children(SceneObject* parent, int count) {
        std::vector<Ref<SceneObject>> out;
        for (int i = 0; i < count; ++i) out.emplace_back(Make("child", parent));
        return out;
    }
    // Counts the references whose object still exists; destroyed ones test false but stay in the
    // list.
    static int Alive(const std::vector<Ref<SceneObject>>& objects) {
        int n = 0;
        for (auto& o : objects) n += o ? 1 : 0;
        return n;
    }
};

TEST_F(TransformExtensionsTest, DestroyChildrenRemovesEveryDirectChildAtTheEndOfTheFrameOrAfterTheDelay) {
    auto* parent = Make("parent");
    auto now = Children(parent, 3);
    // Hangs below a child, so it should disappear with that child although only direct children
    // are removed by the call.
    Ref<SceneObject> grandchild = Make("grandchild", now[0]);

    TransformExtensions::DestroyChildren(parent->GetTransform());
    EXPECT_EQ(Alive(now), 3) << "still there until the frame ends";
    Step();
    EXPECT_EQ(Alive(now), 0);
    EXPECT_FALSE(grandchild);
    EXPECT_EQ(parent->ChildCount(), 0u);

    auto later = Children(parent, 2);
    TransformExtensions::DestroyChildren(parent->GetTransform(), 0.5f);
    // The clock stands at about 0.4 and then 0.6 seconds after the call, on either side of the
    // delay of 0.5.
    runtime->RunFor(0.4f);
    EXPECT_EQ(Alive(later), 2);
    runtime->RunFor(0.2f);
    EXPECT_EQ(Alive(later), 0);
}

TEST_F(TransformExtensionsTest, ChildrenAreReadWhenWalked) {
    auto* parent = Make("parent");
    // Taken while the parent is still empty. The two children made afterwards must appear in the
    // loop, so the result is a live view and not a list copied at the call.
    auto children = TransformExtensions::Children(parent->GetTransform());
    Make("a", parent);
    Make("b", parent);
    std::vector<std::string> names;
    for (Transform* child : children) names.push_back(child->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));
}

TEST_F(TransformExtensionsTest, SetGlobalScaleDividesByTheParentsScale) {
    auto* root = Make("root");
    root->GetTransform()->SetLocalScale({2, 4, 0.5f});
    auto* middle = Make("middle", root);
    middle->GetTransform()->SetLocalScale({0.5f, 0.5f, 2});
    auto* leaf = Make("leaf", middle);
    // The old local scale of 7 must not enter the result; it is replaced, not multiplied.
    leaf->GetTransform()->SetLocalScale({7, 7, 7});

    TransformExtensions::SetGlobalScale(leaf->GetTransform(), {3, 6, 9});
    EXPECT_EQ(leaf->GetTransform()->LossyScale(), Vector3(3, 6, 9));
    // The parents combine to (2 * 0.5, 4 * 0.5, 0.5 * 2) = (1, 2, 1), and (3, 6, 9) divided by
    // that gives (3, 3, 9).
    EXPECT_EQ(leaf->GetTransform()->LocalScale(), Vector3(3, 3, 9));
}

TEST_F(TransformExtensionsTest, InverseTransformRotationIsRelativeToTheWorldRotation) {
    auto* parent = Make("parent");
    parent->GetTransform()->SetRotation(Quaternion::Euler(0, 30, 0));
    auto* t = Make("t", parent)->GetTransform();
    // The parent's yaw of 30 and the local yaw of 60 add up to a world yaw of 90, which the
    // results below are measured from. Using the local rotation alone would leave 30 degrees over
    // in the first check.
    t->SetLocalRotation(Quaternion::Euler(0, 60, 0));

    EXPECT_EQ(TransformExtensions::InverseTransformRotation(t, Quaternion::Euler(0, 90, 0)), Quaternion::Identity());
    EXPECT_EQ(TransformExtensions::InverseTransformRotation(t, Quaternion::Euler(90, 90, 0)), Quaternion::Euler(90, 0, 0));

    struct Case {
        Vector3 euler, expected;
    };
    // The overload for Euler angles reports them from 0 up to 360: 135 - 90 = 45, but 45 - 90 =
    // -45 comes back as 315.
    for (const auto& c : {Case{{0, 135, 0}, {0, 45, 0}}, Case{{0, 45, 0}, {0, 315, 0}}}) {
        Vector3 result = TransformExtensions::InverseTransformRotation(t, c.euler);
        EXPECT_NEAR(result.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(result.y, c.expected.y, 1e-3f);
        EXPECT_NEAR(result.z, c.expected.z, 1e-3f);
    }
}

} // namespace
