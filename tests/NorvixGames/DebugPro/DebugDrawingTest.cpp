#include <gtest/gtest.h>

#include "TestSupport/CaseName.h"

#include <functional>
#include <string>

#include "NorvixGames/DebugPro/ArcDemo.h"
#include "NorvixGames/DebugPro/ArrowDemo.h"
#include "NorvixGames/DebugPro/CakeSliceDemo.h"
#include "NorvixGames/DebugPro/CapsuleDemo.h"
#include "NorvixGames/DebugPro/CircleDemo.h"
#include "NorvixGames/DebugPro/CubeDemo.h"
#include "NorvixGames/DebugPro/CylinderDemo.h"
#include "NorvixGames/DebugPro/Debugger.h"
#include "NorvixGames/DebugPro/HemisphereDemo.h"
#include "NorvixGames/DebugPro/RectangleDemo.h"
#include "NorvixGames/DebugPro/ShapePointCreator.h"
#include "NorvixGames/DebugPro/SphereDemo.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/core/Transform.h"
#include "engine/render/DebugLines.h"
#include "engine/render/Gizmos.h"

using namespace Engine;
using namespace NorvixGames::DebugPro;

namespace {

using TestSupport::PrintTo;

class DebugDrawingTest : public TestSupport::RuntimeTest {
protected:
    const std::vector<DebugLine>& Lines() { return runtime->GetService<DebugLines>().Lines(); }
};

TEST_F(DebugDrawingTest, DebugLinesKeepTheirColourAndLastTheirDuration) {
    DebugDrawer drawer;
    drawer.color = Color::Red();
    drawer.DrawLine({0, 0, 0}, {1, 0, 0});
    drawer.duration = 1.f;
    drawer.DrawLine({0, 0, 0}, {0, 1, 0});
    ASSERT_EQ(Lines().size(), 2u);
    EXPECT_EQ(Lines()[0].LineColor, Color::Red());
    EXPECT_EQ(Lines()[1].End, Vector3(0, 1, 0));
    EXPECT_FLOAT_EQ(Lines()[1].Duration, 1.f);
    EXPECT_TRUE(Lines()[1].DepthTest);

    Step(0.25f);
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0].End, Vector3(0, 1, 0));
    Frames(2, 0.25f);
    EXPECT_EQ(Lines().size(), 1u);
    Step(0.25f);
    EXPECT_TRUE(Lines().empty());
}

TEST_F(DebugDrawingTest, ZeroDurationLineDrawnInAFrameLastsThatFrame) {
    struct Painter : Behaviour {
        void Update() override { DebugLines::DrawLine({0, 0, 0}, {0, 0, 1}); }
    };
    auto* painter = Make("Painter")->AddComponent<Painter>();
    Step();
    EXPECT_EQ(Lines().size(), 1u);
    Step();
    EXPECT_EQ(Lines().size(), 1u);
    painter->SetEnabled(false);
    Step();
    EXPECT_TRUE(Lines().empty());
}

TEST_F(DebugDrawingTest, DebugDrawerBuildsSpheresFromCircles) {
    DebugDrawer drawer;
    drawer.DrawSphere({0, 0, 0}, 1);
    EXPECT_EQ(Lines().size(), 96u);
}

TEST_F(DebugDrawingTest, GizmoDrawerRecordsOnlyDuringAPass) {
    GizmoDrawer drawer;
    drawer.DrawLine({0, 0, 0}, {1, 0, 0});
    Gizmos::BeginPass();
    EXPECT_TRUE(Gizmos::Lines().empty());
    drawer.DrawLine({0, 0, 0}, {1, 0, 0});
    drawer.DrawSphere({1, 1, 1}, 2);
    drawer.DrawWireSphere({0, 0, 0}, 3);
    Gizmos::EndPass();

    EXPECT_EQ(Gizmos::Lines().size(), 1u);
    ASSERT_EQ(Gizmos::Spheres().size(), 2u);
    EXPECT_FALSE(Gizmos::Spheres()[0].Wire);
    EXPECT_FLOAT_EQ(Gizmos::Spheres()[0].Radius, 2.f);
    EXPECT_TRUE(Gizmos::Spheres()[1].Wire);
}

TEST_F(DebugDrawingTest, GizmoDrawerLeavesTheGizmoColourAsFound) {
    Gizmos::BeginPass();
    Gizmos::SetColor(Color::Blue());
    GizmoDrawer& shared = Debugger::Gizmo();
    shared.color = Color::Green();
    shared.DrawLine({0, 0, 0}, {1, 0, 0});
    shared.DrawSphere({0, 0, 0}, 1);
    Gizmos::EndPass();

    EXPECT_EQ(Gizmos::Lines()[0].LineColor, Color::Green());
    EXPECT_EQ(Gizmos::Spheres()[0].SphereColor, Color::Green());
    EXPECT_EQ(&Debugger::Gizmo(), &shared);
    EXPECT_EQ(Debugger::Gizmo().color, Color::Green());
}

TEST_F(DebugDrawingTest, GizmoColourIsBackToBlueAfterADrawerCall) {
    Gizmos::BeginPass();
    Gizmos::SetColor(Color::Blue());
    GizmoDrawer drawer;
    drawer.DrawWireSphere({0, 0, 0}, 1);
    EXPECT_EQ(Gizmos::Color(), Color::Blue());
    Gizmos::EndPass();
}

TEST_F(DebugDrawingTest, SharedDrawersStartFreshWithEachRuntime) {
    Debugger::Gizmo().color = Color::Red();
    Debugger::Debug().duration = 4.f;
    EXPECT_EQ(&Debugger::Debug(), &Debugger::Debug());
    runtime.reset();
    runtime = std::make_unique<Runtime>();
    EXPECT_EQ(Debugger::Gizmo().color, Color::White());
    EXPECT_FLOAT_EQ(Debugger::Debug().duration, 0.f);
}

struct DemoCase {
    std::string name;
    std::function<Behaviour*(SceneObject*)> add;
    size_t lines;
    size_t spheres;
};

class DemoPassTest : public TestSupport::RuntimeTest, public ::testing::WithParamInterface<DemoCase> {};

TEST_P(DemoPassTest, DrawsItsShapeInItsColourAtItsObject) {
    auto* object = Make("Demo");
    object->GetTransform()->SetPosition({5, 0, 0});
    object->GetTransform()->SetRotation(Quaternion::Euler(0, 90, 0));
    auto* demo = GetParam().add(object);

    Gizmos::DrawPass();
    EXPECT_EQ(Gizmos::Lines().size(), GetParam().lines);
    EXPECT_EQ(Gizmos::Spheres().size(), GetParam().spheres);
    for (auto& line : Gizmos::Lines()) {
        EXPECT_EQ(line.LineColor, Color::Cyan());
        EXPECT_LT(Vector3::Distance(line.From, {5, 0, 0}), 2.5f);
    }
    EXPECT_FALSE(Gizmos::IsDrawing());

    demo->SetEnabled(false);
    Gizmos::DrawPass();
    EXPECT_TRUE(Gizmos::Lines().empty());
    EXPECT_TRUE(Gizmos::Spheres().empty());
}

template <class T>
std::function<Behaviour*(SceneObject*)> Add() {
    return [](SceneObject* o) {
        auto* demo = o->AddComponent<T>();
        demo->color = Color::Cyan();
        return demo;
    };
}

INSTANTIATE_TEST_SUITE_P(Demos, DemoPassTest,
                         ::testing::Values(DemoCase{"Arc", Add<ArcDemo>(), 31, 0},
                                           DemoCase{"Arrow", Add<ArrowDemo>(), 3, 0},
                                           DemoCase{"CakeSlice", Add<CakeSliceDemo>(), 33, 0},
                                           DemoCase{"Capsule", Add<CapsuleDemo>(), 192, 0},
                                           DemoCase{"Circle", Add<CircleDemo>(), 32, 0},
                                           DemoCase{"Cube", Add<CubeDemo>(), 12, 0},
                                           DemoCase{"Cylinder", Add<CylinderDemo>(), 68, 0},
                                           DemoCase{"Hemisphere", Add<HemisphereDemo>(), 94, 0},
                                           DemoCase{"Rectangle", Add<RectangleDemo>(), 4, 0},
                                           DemoCase{"Sphere", Add<SphereDemo>(), 0, 1}),
                         TestSupport::CaseName());

TEST_F(DebugDrawingTest, DemosFollowTheirObjectsAxes) {
    auto* object = Make("Demo");
    object->GetTransform()->SetPosition({5, 0, 0});
    object->GetTransform()->SetRotation(Quaternion::Euler(0, 90, 0));
    auto* rectangle = object->AddComponent<RectangleDemo>();
    rectangle->size = {2, 4};

    Gizmos::DrawPass();
    ASSERT_EQ(Gizmos::Lines().size(), 4u);
    // Height runs along the object's forward, which is world right after the turn.
    auto corners = ShapePointCreator::GetRectanglePoints({5, 0, 0}, Vector3::Right(), Vector3::Up(), 2, 4);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(Gizmos::Lines()[i].From, corners[i]);
    EXPECT_EQ(corners[0], Vector3(7, 0, 1));
}

} // namespace
