/*
 * Checks how a car's camera manager switches between three rigs, keeping one rig active at a time
 * and telling whether that one is the interior camera. SetUp hands the rigs to the manager
 * directly, and the tests then move the selection by index or by stepping and read back which
 * objects are active. Out-of-range indexes, a destroyed rig and an empty list are covered too.
 */
#include <gtest/gtest.h>

#include "Project/Scripts/Vehicles/Managers/VehicleCameraManager.h"
#include "TestSupport/RuntimeTest.h"

using namespace Engine;
using Project::VehicleCameraManager;

namespace {

class VehicleCameraManagerTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        auto* car = Make("car");
        manager = car->AddComponent<VehicleCameraManager>();
        for (auto*& rig : rigs) {
            rig = Make("rig", car);
            manager->cameras.emplace_back(rig);
        }
        // The middle rig is the interior one, so index 1 is the only selection that counts as
        // interior.
        manager->interiorCamera = rigs[1];
    }
    void ExpectOnly(int active) {
        for (int i = 0; i < 3; ++i) EXPECT_EQ(rigs[i]->ActiveSelf(), i == active) << i;
        EXPECT_EQ(manager->CameraIndex(), active);
    }

    VehicleCameraManager* manager = nullptr;
    SceneObject* rigs[3] = {};
};

TEST_F(VehicleCameraManagerTest, NothingIsSelectedByItself) {
    EXPECT_EQ(manager->CameraIndex(), 0);
    for (auto* rig : rigs) EXPECT_TRUE(rig->ActiveSelf());
    EXPECT_FALSE(manager->IsInteriorCameraActive());
    EXPECT_EQ(manager->InteriorCamera(), rigs[1]);
}

TEST_F(VehicleCameraManagerTest, NextAndPreviousWrapAround) {
    enum Op { Select, Next, Previous };
    struct Case {
        Op op;
        int index;
        int expected;
        bool interior;
    };
    // Each row starts from where the previous one ended: Next from 2 wraps to 0, and the second
    // Previous in a row goes from 0 to 2.
    const Case cases[] = {
        {Select, 2, 2, false}, {Next, 0, 0, false},     {Next, 0, 1, true},      {Previous, 0, 0, false},
        {Previous, 0, 2, false}, {Select, 1, 1, true}, {Previous, 0, 0, false}, {Next, 0, 1, true},
    };
    for (const Case& c : cases) {
        if (c.op == Select) manager->SelectCamera(c.index);
        else if (c.op == Next) manager->NextCamera();
        else manager->PreviousCamera();
        ExpectOnly(c.expected);
        EXPECT_EQ(manager->IsInteriorCameraActive(), c.interior) << c.expected;
    }
}

TEST_F(VehicleCameraManagerTest, IndexesOutsideTheListAndAnEmptyListAreHarmless) {
    manager->SelectCamera(7);
    for (auto* rig : rigs) EXPECT_FALSE(rig->ActiveSelf());
    EXPECT_FALSE(manager->IsInteriorCameraActive());
    // Stepping on from 7 gives 8, and 8 modulo 3 is 2.
    manager->NextCamera();
    ExpectOnly(2);
    manager->SelectCamera(-4);
    EXPECT_FALSE(manager->IsInteriorCameraActive());
    // Stepping back from -4 ends on the last rig. A mathematical modulo would give 1 for -5, so a
    // negative result goes to the end of the list instead.
    manager->PreviousCamera();
    ExpectOnly(2);

    Object::Destroy(rigs[1]);
    Step();
    // Slot 1 still exists but its rig is destroyed; selecting it must neither fail nor count as
    // the interior camera.
    manager->SelectCamera(1);
    EXPECT_FALSE(manager->IsInteriorCameraActive());

    auto* empty = Make("bike")->AddComponent<VehicleCameraManager>();
    EXPECT_FALSE(empty->IsInteriorCameraActive());
    empty->NextCamera();
    empty->PreviousCamera();
    EXPECT_EQ(empty->CameraIndex(), 0);
    EXPECT_FALSE(empty->IsInteriorCameraActive());
}

} // namespace
