/*
 * Tests a component that places an instance of an asset template under its own object while it is
 * enabled. Enabling starts an asynchronous instantiation, a later frame delivers the child, and
 * disabling releases both the child and the operation. The tests step frames between these points
 * and also cover disabling before the arrival and an instantiation that fails.
 */
#include <gtest/gtest.h>

#include "Project/Scripts/Uncategorized/TemplateChildObject.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/assets/AssetSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

using namespace Engine;

namespace {

// A template whose root stands away from the origin, turned and scaled, so that placing it
// as a child shows.
class TemplateChildObjectTest : public TestSupport::RuntimeTest {
protected:
    // Registers the template once for the whole suite; the function passed in builds the lamp.
    static void SetUpTestSuite() {
        AssetSystem::RegisterTemplate("test/lamp", [] {
            auto* lamp = SceneObject::CreateTemplate("Lamp");
            lamp->GetTransform()->SetPosition({5.f, 6.f, 7.f});
            lamp->GetTransform()->SetEulerAngles({0.f, 45.f, 0.f});
            lamp->GetTransform()->SetLocalScale({2.f, 2.f, 2.f});
            return lamp;
        });
    }

    TemplateChildObject* Holder(const std::string& address = "test/lamp") {
        auto* object = Make("Post");
        object->GetTransform()->SetPosition({1.f, 0.f, 0.f});
        object->GetTransform()->SetLocalScale({3.f, 3.f, 3.f});
        // The object is inactive while the address is set, because activating it enables the
        // holder and that starts the instantiation.
        object->SetActive(false);
        auto* holder = object->AddComponent<TemplateChildObject>();
        holder->childTemplate.address = address;
        object->SetActive(true);
        return holder;
    }
};

TEST_F(TemplateChildObjectTest, TheChildArrivesLaterAtTheHoldersOwnPose) {
    auto* holder = Holder();
    EXPECT_EQ(holder->Instance(), nullptr) << "never inside the enable";
    EXPECT_TRUE(holder->Operation().IsValid());
    Step();
    auto* child = holder->Instance();
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->Parent(), holder->GetSceneObject());
    EXPECT_EQ(child->GetTransform()->LocalPosition(), Vector3::Zero());
    EXPECT_EQ(child->GetTransform()->LocalScale(), Vector3::One());
    EXPECT_EQ(child->GetTransform()->LocalRotation(), Quaternion::Identity());
    // The template's own position of (5, 6, 7) is gone: with a local position of zero the child
    // stands exactly where its holder does.
    EXPECT_EQ(child->GetTransform()->Position(), Vector3(1.f, 0.f, 0.f));
}

TEST_F(TemplateChildObjectTest, DisablingGivesTheChildBackAndEnablingMakesANewOne) {
    auto* holder = Holder();
    Step();
    // A Ref, so that the test can ask after the step whether the object was destroyed.
    Ref<SceneObject> first = holder->Instance();
    ASSERT_TRUE(first);
    holder->SetEnabled(false);
    Step();
    EXPECT_FALSE(first) << "destroyed";
    EXPECT_EQ(holder->Instance(), nullptr);
    EXPECT_FALSE(holder->Operation().IsValid());

    holder->SetEnabled(true);
    Step();
    ASSERT_NE(holder->Instance(), nullptr);
    EXPECT_NE(holder->Instance(), first.Get());
    // Just one child: the new instance replaced the old one and did not join it.
    EXPECT_EQ(holder->GetSceneObject()->GetTransform()->ChildCount(), 1u);
}

TEST_F(TemplateChildObjectTest, DisablingBeforeTheChildArrivesMeansItNeverArrives) {
    auto* holder = Holder();
    holder->SetEnabled(false);
    // One frame is enough for a child to arrive in the other tests, so three would reveal a late
    // one.
    Frames(3);
    EXPECT_EQ(holder->Instance(), nullptr);
    EXPECT_EQ(holder->GetSceneObject()->GetTransform()->ChildCount(), 0u);
}

TEST_F(TemplateChildObjectTest, AFailedInstantiationLogsItsAddressAndLeavesNoChild) {
    Log::Capture log;
    // Must come before Holder(), which starts the instantiation that is meant to fail.
    AssetSystem::FailNext("test/lamp");
    auto* holder = Holder();
    Frames(2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "TemplateChildObject: 'test/lamp'"));
    EXPECT_EQ(holder->Instance(), nullptr);
    // A failed operation is done as well, so IsDone alone does not say that a child exists.
    EXPECT_TRUE(holder->Operation().IsDone());
    EXPECT_FALSE(holder->Operation().Succeeded());
    holder->SetEnabled(false); // releasing a failed operation is harmless
    Step();
}

} // namespace
