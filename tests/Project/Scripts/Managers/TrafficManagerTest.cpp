/*
 * Tests how a density turns into a number of active cars and how pooled cars get their paint. At
 * start TrafficManager doubles the configured count to form the pool, and about a second later
 * applies the stored density to the original count. SetDensity cleans the value, stores it and, if
 * a manager exists, changes the active count at once. The paint tests read the material property
 * blocks back, as the colour and dirt are set there for each renderer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "NorvixGames/QuickDatabase/QuickDB.h"
#include "Project/Common/Scripts/Scriptables/GameSettings.h"
#include "Project/Scripts/Managers/TrafficManager.h"
#include "Project/Scripts/Vehicles/Traffic/TrafficVehicleController.h"
#include "Project/Scripts/Vehicles/Traffic/TrafficVehicleManager.h"
#include "Project/Scripts/Vehicles/Traffic/VehiclePaint.h"
#include "TestSupport/CaseName.h"
#include "TestSupport/RuntimeTest.h"
#include "content/Vehicles/TrafficCarTemplate.h"
#include "engine/packages/RoadTraffic.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

using namespace Engine;
using namespace Project;
using NorvixGames::QuickDatabase::QuickDB;

namespace {

using TestSupport::PrintTo;

class TrafficManagerTest : public TestSupport::RuntimeTest {
protected:
    RoadTraffic* traffic = nullptr;
    Camera* camera = nullptr;

    // A traffic component configured for `count` cars (no templates: only the counts matter here).
    TrafficManager* MakeManager(int count) {
        auto* view = Make("MainCamera");
        view->SetTag(Camera::MainCameraTag);
        camera = view->AddComponent<Camera>();
        // Awake is held back until the count is set and both components are on the object. The
        // manager reads the count when it wakes, and would otherwise double the wrong number.
        runtime->SuspendAwakeForTest();
        auto* object = Make("Traffic");
        traffic = object->AddComponent<RoadTraffic>();
        traffic->SetVehicleCount(count);
        auto* manager = object->AddComponent<TrafficManager>();
        runtime->ResumeAwakeForTest();
        return manager;
    }
};

TEST_F(TrafficManagerTest, AtStartThePoolIsDoubledAroundTheMainCameraAndTheSavedDensityComesASecondLater) {
    auto* manager = MakeManager(15);
    EXPECT_EQ(manager->TrafficComponent(), traffic);
    // 15 configured cars give a pool of 30, which leaves room for densities up to 2.
    EXPECT_EQ(traffic->VehicleCount(), 30);
    EXPECT_EQ(traffic->playerTransform.Get(), camera->GetTransform());
    EXPECT_FLOAT_EQ(TrafficManager::GetDensity(), 1.f);
    // Reading the density gives 1 without writing a record; the record appears only with the
    // delayed start checked below.
    EXPECT_FALSE(QuickDB::Has("traffic_data"));
    runtime->RunFor(0.9f);
    // 0.9 s lies before the one-second delay, and the further 0.2 s brings the total to 1.1 s,
    // just past it.
    EXPECT_EQ(traffic->ActiveVehicleCount(), 0);
    runtime->RunFor(0.2f);
    EXPECT_EQ(traffic->ActiveVehicleCount(), 15) << "the configured count at the first run's density 1";
    EXPECT_EQ(QuickDB::GetDataString("traffic_data"), R"({"Density":1})");
}

TEST_F(TrafficManagerTest, WithoutAManagerTheDensityIsOnlyStored) {
    TrafficManager::SetDensity(0.25f);
    EXPECT_FLOAT_EQ(TrafficManager::GetDensity(), 0.25f);
}

// One row of the density table: the configured count and the density passed in, then the density
// expected in the store and the number of active cars.
struct DensityCase {
    const char* name;
    int configured;
    float density;
    float stored;
    int active;
};

class TrafficDensityTest : public TrafficManagerTest, public ::testing::WithParamInterface<DensityCase> {};

TEST_P(TrafficDensityTest, TheActiveCountIsTheConfiguredCountTimesTheDensityRoundedHalfToEven) {
    const auto& c = GetParam();
    MakeManager(c.configured);
    // Called before the delayed start has run, and the counts are checked without a frame in
    // between, so the change has to take effect at once.
    TrafficManager::SetDensity(c.density);
    EXPECT_FLOAT_EQ(TrafficManager::GetDensity(), c.stored);
    EXPECT_EQ(traffic->ActiveVehicleCount(), c.active);
}

constexpr float Inf = std::numeric_limits<float>::infinity();

// 15 * 0.5 = 7.5 goes to 8 and 13 * 0.5 = 6.5 goes to 6, where rounding halves up would give 7.
// The largest row asks for 1.5e31 cars, far past the int range, yet the active count stops at the
// pool's 30 while the density is stored unchanged.
INSTANTIATE_TEST_SUITE_P(Cases, TrafficDensityTest,
                         ::testing::Values(DensityCase{"HalfOf15RoundsUpToEven8", 15, 0.5f, 0.5f, 8},
                                           DensityCase{"HalfOf13RoundsDownToEven6", 13, 0.5f, 0.5f, 6},
                                           DensityCase{"Double15FillsThePool", 15, 2.f, 2.f, 30},
                                           DensityCase{"ZeroStopsTraffic", 15, 0.f, 0.f, 0},
                                           DensityCase{"NegativeIsStoredAsZero", 15, -0.5f, 0.f, 0},
                                           DensityCase{"NotANumberIsStoredAsZero", 15, std::nanf(""), 0.f, 0},
                                           DensityCase{"InfinityIsStoredAsZero", 15, Inf, 0.f, 0},
                                           DensityCase{"HugeFillsThePoolOnly", 15, 1e30f, 1e30f, 30}),
                         TestSupport::CaseName());

class TrafficPaintTest : public TestSupport::RuntimeTest {};

TEST_F(TrafficPaintTest, ACarTakenFromThePoolGetsASettingsColourOnEveryBodyMaterialAndANewDirtLevel) {
    const auto& colors = Scriptables::GameSettings::Instance()->TrafficVehicleColors;
    ASSERT_FALSE(colors.empty());
    auto* car = SceneObject::Instantiate(Content::TrafficCarTemplate::Build(), nullptr);
    auto* paint = car->GetComponent<Stallrow::UI::Screens::VehiclePaint>();
    ASSERT_NE(paint, nullptr);
    ASSERT_EQ(paint->bodyMaterials.size(), 2u);
    std::vector<float> dirt;
    for (int i = 0; i < 5; ++i) {
        // Switching the car off and on again is what taking it from the pool amounts to, and each
        // time must paint it anew.
        car->SetActive(false);
        car->SetActive(true);
        Color color = paint->Color();
        EXPECT_NE(std::find(colors.begin(), colors.end(), color), colors.end());
        MaterialPropertyBlock roof;
        // Reads the second body material, which would show a colour or dirt level that had been
        // applied to the first one only.
        paint->bodyMaterials[1].GetPropertyBlock(roof);
        EXPECT_EQ(roof.GetColor("_Color"), color);
        EXPECT_EQ(roof.GetFloat("_DirtLevel"), paint->DirtLevel());
        EXPECT_GE(paint->DirtLevel(), 0.f);
        EXPECT_LE(paint->DirtLevel(), 1.f);
        dirt.push_back(paint->DirtLevel());
    }
    // unique drops equal values only where they are neighbours, so the levels are sorted first. If
    // it returns the old end, no two of the five levels were the same.
    std::sort(dirt.begin(), dirt.end());
    EXPECT_EQ(std::unique(dirt.begin(), dirt.end()), dirt.end()) << "a new dirt level each time";
}

TEST_F(TrafficPaintTest, ASimpleBodyIsPaintedOnceThroughItsMaterialSlot) {
    const auto& colors = Scriptables::GameSettings::Instance()->TrafficVehicleColors;
    // The paint options are set after the components are added, so Awake must wait for them.
    runtime->SuspendAwakeForTest();
    auto* body = Make("Body")->AddComponent<MeshRenderer>();
    body->SetMesh(MeshBuilder::Cube({1.f, 1.f, 1.f}));
    auto* manager = Make("Car")->AddComponent<TrafficVehicleManager>();
    manager->paintBodyColor = true;
    manager->bodyColorMaterial = 1;
    manager->bodyMesh = body;
    // Shares the renderer but leaves paintBodyColor as it is. A colour in slot 0 below would mean
    // that painting had reached a slot nobody asked for.
    auto* unpainted = Make("Other")->AddComponent<TrafficVehicleManager>();
    unpainted->bodyMesh = body;
    runtime->ResumeAwakeForTest();
    MaterialPropertyBlock slot;
    body->GetPropertyBlock(slot, 1);
    EXPECT_NE(std::find(colors.begin(), colors.end(), slot.GetColor("_BaseColor")), colors.end());
    // Reuses the block of slot 1, so reading has to replace its contents; otherwise the colour
    // from before would still be in it.
    body->GetPropertyBlock(slot, 0);
    EXPECT_FALSE(slot.HasColor("_BaseColor"));
}

} // namespace
