/*
 * Moves a car made of several colliders in and out of a trigger box and counts what the area
 * classes report. MoveCar places the car and runs three physics steps, after which the counters,
 * the tracked vehicle or the raised events are read. The car starts far away, so that an area
 * created at the origin is empty until a test drives in.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../Player/PlayerTestScene.h"
#include "Project/Scripts/InteractionAreas/PlayerVehicleAreaEvent.h"
#include "Project/Scripts/InteractionAreas/PlayerVehicleDetectionArea.h"
#include "Project/Scripts/InteractionAreas/PlayerVehicleInteractionArea.h"
#include "engine/physics/BoxCollider.h"

using namespace Engine;
using namespace Project;

namespace {

struct CountingDetectionArea : PlayerVehicleDetectionArea {
    int enters = 0, exits = 0;
    void OnPlayerVehicleEnter(PlayerVehicleController*) override { ++enters; }
    void OnPlayerVehicleExit(PlayerVehicleController*) override { ++exits; }
};

struct CountingInteractionArea : PlayerVehicleInteractionArea {
    int interactions = 0;
    void Interact(PlayerVehicleController*) override { ++interactions; }
};

// The scene's car, built of a body collider and four wheel-sized colliders, and a 10 m trigger
// far from it.
class PlayerVehicleAreaTest : public PlayerTestScene::PlayerSceneTest {
protected:
    void SetUp() override {
        // The base set-up has to run first, since it provides the car that the colliders are added
        // to.
        PlayerSceneTest::SetUp();
        car->AddComponent<BoxCollider>();
        for (float x : {-0.8f, 0.8f})
            for (float z : {-1.2f, 1.2f}) {
                auto* wheel = Make("Wheel", car)->AddComponent<BoxCollider>();
                wheel->GetTransform()->SetLocalPosition({x, -0.3f, z});
                wheel->GetTransform()->SetLocalScale({0.3f, 0.3f, 0.3f});
            }
        MoveCar({0.f, 0.f, -100.f});
    }
    template <class T>
    T* Area() {
        auto* object = Make("Area");
        object->GetTransform()->SetLocalScale({10.f, 10.f, 10.f});
        // Made a trigger before the area component is added, so the area does not exist beside a
        // solid box.
        object->AddComponent<BoxCollider>()->SetIsTrigger(true);
        return object->AddComponent<T>();
    }
    void MoveCar(Vector3 position, float kmh = 0.f) {
        // Body and transform are set together, so that physics and scene agree on the position
        // before the first step.
        body->SetPosition(position);
        car->GetTransform()->SetPosition(position);
        for (int i = 0; i < 3; ++i) {
            // Set again before each step, so that the speed holds whatever the previous step did
            // to it.
            SetSpeedKmh(kmh);
            Step(0.02f);
        }
    }
};

TEST_F(PlayerVehicleAreaTest, ACarOfManyCollidersEntersOnceAndLeavesOnce) {
    auto* area = Area<CountingDetectionArea>();
    // The box reaches from -5 to 5. The front wheels are centred at -5.5 + 1.2 = -4.3, inside; the
    // rear ones at -6.7, outside.
    MoveCar({0.f, 0.f, -5.5f}); // only the front part inside
    MoveCar({0.f, 0.f, 0.f});
    // Five colliders have gone in at different times, yet the vehicle counts once.
    EXPECT_EQ(area->enters, 1);
    EXPECT_EQ(area->TrackedVehicle(), vehicle);
    // The rear wheels, centred at 5.5 - 1.2 = 4.3, are still in the box.
    MoveCar({0.f, 0.f, 5.5f});
    EXPECT_EQ(area->exits, 0) << "part of the car is still inside";
    MoveCar({0.f, 0.f, 100.f});
    EXPECT_EQ(area->exits, 1);
    EXPECT_EQ(area->TrackedVehicle(), nullptr);
}

TEST_F(PlayerVehicleAreaTest, TheEventAreaRaisesItsSceneEventsOnEntryAndExit) {
    auto* area = Area<PlayerVehicleAreaEvent>();
    std::vector<std::string> heard;
    area->onPlayerVehicleEnter.AddListener([&] { heard.push_back("enter"); });
    area->onPlayerVehicleExit.AddListener([&] { heard.push_back("exit"); });
    MoveCar({0.f, 0.f, 0.f});
    MoveCar({0.f, 0.f, 100.f});
    EXPECT_EQ(heard, (std::vector<std::string>{"enter", "exit"}));
}

TEST_F(PlayerVehicleAreaTest, BodiesWithoutAPlayerVehicleAreIgnored) {
    auto* area = Area<CountingDetectionArea>();
    auto* crate = Make("Crate");
    // Without gravity the crate stays where it is, inside the area.
    crate->AddComponent<Rigidbody>()->SetUseGravity(false);
    crate->AddComponent<BoxCollider>();
    Step(0.02f);
    Step(0.02f);
    EXPECT_EQ(area->enters, 0);
}

TEST_F(PlayerVehicleAreaTest, InteractionFiresOnceWhenTheCarStandsInside) {
    auto* area = Area<CountingInteractionArea>();
    MoveCar({0.f, 0.f, 0.f}, 2.1f);
    EXPECT_EQ(area->interactions, 0) << "2.1 km/h is too fast";
    MoveCar({0.f, 0.f, 0.f}, 2.f);
    // Exactly 2 km/h still counts as standing.
    EXPECT_EQ(area->interactions, 1);
    MoveCar({0.f, 0.f, 0.f}, 10.f);
    // The car stops a second time without having left, so nothing fires again.
    MoveCar({0.f, 0.f, 0.f}, 0.f);
    EXPECT_EQ(area->interactions, 1) << "once per stay";

    MoveCar({0.f, 0.f, -100.f});
    // Leaving clears the mark, and the next visit can fire once more.
    EXPECT_FALSE(area->Interacted());
    MoveCar({0.f, 0.f, 0.f});
    EXPECT_EQ(area->interactions, 2);
}

} // namespace
