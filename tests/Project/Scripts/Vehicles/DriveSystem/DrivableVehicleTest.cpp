/*
 * Checks who may take a vehicle's driver slot and in which order the calls around a change arrive.
 * The test drivers, the vehicle's own hooks and a listener on its change event append lines to one
 * shared log, and the enter, exit and change lines also carry the name found in the slot at that
 * moment. The table cases make one change and compare the log with an expected list. The remaining
 * tests cover a driver destroyed while leaving, a destroyed vehicle and a copied one.
 */
#include <gtest/gtest.h>

#include "TestSupport/CaseName.h"

#include <functional>
#include <string>
#include <vector>

#include "Project/Scripts/Vehicles/DriveSystem/DrivableVehicle.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/core/SceneObject.h"

using namespace Engine;
using NorvixGames::Vehicle::DriveSystem::DrivableVehicle;
using NorvixGames::Vehicle::DriveSystem::IDrivableVehicle;
using NorvixGames::Vehicle::DriveSystem::IVehicleDriver;

namespace {

using TestSupport::PrintTo;

using CallLog = std::vector<std::string>;

// Names the driver in the slot as seen at each call, so the order of storing shows too.
std::string SlotName(const IDrivableVehicle* vehicle);

// Records the calls a driver receives and gives the answer the test has set. The log pointer must
// be filled in before the first call, as it is used without a check.
struct TestDriver : Behaviour, IVehicleDriver {
    CallLog* log = nullptr;
    bool canGetOff = true;
    Ref<DrivableVehicle> vehicle;
    // Moved into a local before it runs, so the closure stays alive even when the call destroys
    // this driver.
    std::function<void()> onExit;

    IDrivableVehicle* Vehicle() const override { return vehicle.Get(); }
    bool CanGetOffVehicle() override {
        log->push_back(Name() + ".CanGetOff");
        return canGetOff;
    }
    void OnEnterVehicle(IDrivableVehicle* v) override {
        log->push_back(Name() + ".OnEnterVehicle slot=" + SlotName(v));
        vehicle = dynamic_cast<DrivableVehicle*>(v);
    }
    void OnExitVehicle(IDrivableVehicle* v) override {
        log->push_back(Name() + ".OnExitVehicle slot=" + SlotName(v));
        vehicle = nullptr;
        // The call may destroy this driver: nothing of it is touched afterwards.
        if (auto run = std::move(onExit)) run();
    }
};

// An empty slot yields a null pointer, which the cast passes through, so it reads as "none".
std::string SlotName(const IDrivableVehicle* vehicle) {
    auto* driver = dynamic_cast<TestDriver*>(vehicle->Driver());
    return driver ? driver->Name() : "none";
}

struct TestVehicle : DrivableVehicle {
    CallLog* log = nullptr;

protected:
    void OnDriverEnter(IVehicleDriver* d) override {
        // The static_cast holds because these tests seat no driver type other than TestDriver.
        log->push_back("vehicle.OnDriverEnter " + static_cast<TestDriver*>(d)->Name() + " slot=" + SlotName(this));
    }
    void OnDriverExit(IVehicleDriver* d) override {
        log->push_back("vehicle.OnDriverExit " + static_cast<TestDriver*>(d)->Name() + " slot=" + SlotName(this));
    }
};

class DrivableVehicleTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        vehicle = Make("Vehicle")->AddComponent<TestVehicle>();
        vehicle->log = &log;
        // The slot is read when the event fires, not when the listener is added, so the line shows
        // the outcome of the change.
        vehicle->OnDriverChanged.Add([this] { log.push_back("OnDriverChanged slot=" + SlotName(vehicle)); });
        a = NewDriver("a");
        b = NewDriver("b");
    }
    // The drivers write into the log until the vehicle is gone.
    void TearDown() override { runtime.reset(); }
    TestDriver* NewDriver(const std::string& name) {
        auto* d = Make(name)->AddComponent<TestDriver>();
        d->log = &log;
        return d;
    }
    // Seats `d` and forgets the calls that took.
    void Seat(TestDriver* d) {
        // Forced, so seating never asks the driver in the slot. Clearing the log afterwards lets
        // the expected lists begin at the change under test.
        vehicle->ForceSetDriver(d);
        log.clear();
    }
    CallLog log;
    TestVehicle* vehicle = nullptr;
    TestDriver* a = nullptr;
    TestDriver* b = nullptr;
};

struct DriverChangeCase {
    const char* name;
    const char* seated;      // "a" or nullptr
    // Written to driver a even when the slot starts empty, where it has no effect.
    bool seatedCanGetOff;
    bool destroySeated;
    const char* newDriver;   // "a", "b" or nullptr
    bool force;
    // For forced cases this must be true, because ForceSetDriver leaves the test's initial result
    // untouched.
    bool expectedResult;
    CallLog expected;
};

class DriverChangeOrder : public DrivableVehicleTest, public ::testing::WithParamInterface<DriverChangeCase> {};

TEST_P(DriverChangeOrder, CallsInOrder) {
    const DriverChangeCase& c = GetParam();
    auto pick = [&](const char* n) -> TestDriver* {
        if (!n) return nullptr;
        return std::string(n) == "a" ? a : b;
    };
    if (c.seated) Seat(pick(c.seated));
    // Set only after seating, so a refusal bears on the change under test alone.
    a->canGetOff = c.seatedCanGetOff;
    if (c.destroySeated) {
        // Destroy takes effect during Step. The log is not cleared after it, so the expected lists
        // of the destroyed cases also show that losing the driver logs nothing by itself.
        Object::Destroy(a->GetSceneObject());
        Step();
        a = nullptr;
    }
    bool result = true;
    if (c.force) vehicle->ForceSetDriver(pick(c.newDriver));
    else result = vehicle->SetDriver(pick(c.newDriver));

    EXPECT_EQ(result, c.expectedResult);
    EXPECT_EQ(log, c.expected);
    const std::string finalSlot = SlotName(vehicle);
    EXPECT_EQ(vehicle->HasDriver(), finalSlot != "none");
}

// The exit calls still see the old driver in the slot, the enter calls already see the new one,
// and the change event comes once at the end. From a to b, both exit lines say slot=a, both enter
// lines say slot=b, and no event reports "none" in between. A refusal stops after CanGetOff with
// the slot unchanged, while seating the same driver again unforced returns true and logs nothing.
INSTANTIATE_TEST_SUITE_P(
    DrivableVehicleTest, DriverChangeOrder,
    ::testing::Values(
        DriverChangeCase{"NoneToDriver", nullptr, true, false, "a", false, true,
                         {"a.OnEnterVehicle slot=a", "vehicle.OnDriverEnter a slot=a", "OnDriverChanged slot=a"}},
        DriverChangeCase{"DriverToNone", "a", true, false, nullptr, false, true,
                         {"a.CanGetOff", "a.OnExitVehicle slot=a", "vehicle.OnDriverExit a slot=a",
                          "OnDriverChanged slot=none"}},
        DriverChangeCase{"DriverToAnother", "a", true, false, "b", false, true,
                         {"a.CanGetOff", "a.OnExitVehicle slot=a", "vehicle.OnDriverExit a slot=a",
                          "b.OnEnterVehicle slot=b", "vehicle.OnDriverEnter b slot=b", "OnDriverChanged slot=b"}},
        DriverChangeCase{"DestroyedDriverIsReplacedUnasked", "a", true, true, "b", false, true,
                         {"b.OnEnterVehicle slot=b", "vehicle.OnDriverEnter b slot=b", "OnDriverChanged slot=b"}},
        DriverChangeCase{"DestroyedDriverClearedToNone", "a", true, true, nullptr, false, true,
                         {"OnDriverChanged slot=none"}},
        DriverChangeCase{"RefusedWhileDriverMayNotGetOff", "a", false, false, "b", false, false, {"a.CanGetOff"}},
        DriverChangeCase{"SameDriverIsNoChange", "a", false, false, "a", false, true, {}},
        DriverChangeCase{"NoneToNoneIsNoChange", nullptr, true, false, nullptr, false, true, {}},
        DriverChangeCase{"ForceIgnoresTheRefusal", "a", false, false, "b", true, true,
                         {"a.OnExitVehicle slot=a", "vehicle.OnDriverExit a slot=a", "b.OnEnterVehicle slot=b",
                          "vehicle.OnDriverEnter b slot=b", "OnDriverChanged slot=b"}},
        DriverChangeCase{"ForceWithTheSameDriverReseatsIt", "a", true, false, "a", true, true,
                         {"a.OnExitVehicle slot=a", "vehicle.OnDriverExit a slot=a", "a.OnEnterVehicle slot=a",
                          "vehicle.OnDriverEnter a slot=a", "OnDriverChanged slot=a"}}),
    TestSupport::CaseName());

TEST_F(DrivableVehicleTest, DriverDestroyedOnItsWayOutSkipsTheExitHook) {
    Seat(a);
    // Destroys the driver inside its own OnExitVehicle. The vehicle must notice this, leave out
    // its OnDriverExit hook, which would get a dead driver, and still seat b.
    a->onExit = [this] { Object::DestroyImmediate(a->GetSceneObject()); };
    EXPECT_TRUE(vehicle->SetDriver(b));
    a = nullptr;
    EXPECT_EQ(log, (CallLog{"a.CanGetOff", "a.OnExitVehicle slot=a", "b.OnEnterVehicle slot=b",
                            "vehicle.OnDriverEnter b slot=b", "OnDriverChanged slot=b"}));
}

TEST_F(DrivableVehicleTest, DestroyingTheVehicleLetsItsDriverOut) {
    Seat(a);
    // The driver is let out without being asked, so no CanGetOff line appears, and its own
    // reference to the vehicle is cleared by OnExitVehicle.
    Object::Destroy(vehicle->GetSceneObject());
    Step();
    EXPECT_EQ(log, (CallLog{"a.OnExitVehicle slot=a", "vehicle.OnDriverExit a slot=a", "OnDriverChanged slot=none"}));
    EXPECT_EQ(a->Vehicle(), nullptr);
}

TEST_F(DrivableVehicleTest, ACopyOfAnOccupiedVehicleStartsEmpty) {
    Seat(a);
    // A driver sits in one vehicle at a time, so the slot must not be carried over to the copy,
    // and the original keeps its driver.
    auto* copy = SceneObject::Instantiate(vehicle);
    EXPECT_FALSE(copy->HasDriver());
    EXPECT_EQ(vehicle->Driver(), a);
}

} // namespace
