/*
 * Checks that a group shows just the variants whose type matches the current choice, with pedals
 * and steering each following their own manager. An enabled group reacts at once; a disabled one
 * catches up when it is enabled again. Both groups get their variants before they start, one with
 * Awake held back and the other on an inactive object.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "NorvixGames/VixGUI/SavedOptions/SavedOptionsTestSupport.h"
#include "NorvixGames/VixGUI/VehicleControls/VehiclePedalTypeGroup.h"
#include "NorvixGames/VixGUI/VehicleControls/VehicleSteeringTypeGroup.h"

namespace NorvixGames::VixGUI {
namespace {

// A pedal group with two "Buttons" variants, one "Slider" variant and one of an unknown type.
class VehicleTypeGroupTest : public Testing::SavedOptionsTest {
protected:
    VehiclePedalTypeGroup* group = nullptr;
    std::map<std::string, Engine::SceneObject*> variants;

    void MakeGroup() {
        runtime->SuspendAwakeForTest();
        auto* hud = Make("HUD");
        group = hud->AddComponent<VehiclePedalTypeGroup>();
        // The first entry spells out the pair and so fixes the element type for the others.
        for (auto [name, type] : {std::pair{"Buttons A", "Buttons"}, {"Buttons B", "Buttons"}, {"Slider", "Slider"},
                                  {"Old", "Lever"}}) {
            variants[name] = Make(name, hud);
            group->pedals.push_back({type, variants[name]});
        }
        runtime->ResumeAwakeForTest();
    }
    std::map<std::string, bool> Shown() {
        std::map<std::string, bool> shown;
        for (auto& [name, object] : variants) shown[name] = object->ActiveSelf();
        return shown;
    }
    // Both "Buttons" variants go together and "Slider" is their opposite. "Old" stays hidden under
    // either choice, because its type "Lever" is never the current one.
    static std::map<std::string, bool> Only(bool buttons) {
        return {{"Buttons A", buttons}, {"Buttons B", buttons}, {"Slider", !buttons}, {"Old", false}};
    }
};

TEST_F(VehicleTypeGroupTest, NothingSavedShowsTheInitialTypesVariants) {
    MakeGroup();
    EXPECT_EQ(Shown(), Only(true));
}

TEST_F(VehicleTypeGroupTest, AChoiceSwapsTheVariantsAtOnceWhileEnabled) {
    MakeGroup();
    VehiclePedalTypeManager::SetCurrentType(*VehiclePedalTypeManager::GetType("Slider"));
    EXPECT_EQ(Shown(), Only(false));

    group->SetEnabled(false);
    VehiclePedalTypeManager::SetCurrentType(*VehiclePedalTypeManager::GetType("Buttons"));
    // The choice has changed, but a disabled group leaves its variants as they were.
    EXPECT_EQ(Shown(), Only(false));
    group->SetEnabled(true);
    EXPECT_EQ(Shown(), Only(true));
}

TEST_F(VehicleTypeGroupTest, TheSteeringGroupFollowsTheSteeringChoiceOnly) {
    auto* hud = Make("Steering HUD");
    hud->SetActive(false);
    auto* steering = hud->AddComponent<VehicleSteeringTypeGroup>();
    auto* wheel = Make("Wheel", hud);
    auto* buttons = Make("Buttons", hud);
    // Filled while the HUD is inactive, so the list is complete when the group first applies the
    // choice.
    steering->steers = {{"Wheel", wheel}, {"Button", buttons}};
    hud->SetActive(true);
    EXPECT_TRUE(wheel->ActiveSelf());
    EXPECT_FALSE(buttons->ActiveSelf());

    VehicleSteeringTypeManager::SetCurrentType(*VehicleSteeringTypeManager::GetType("Button"));
    EXPECT_FALSE(wheel->ActiveSelf());
    EXPECT_TRUE(buttons->ActiveSelf());
    // A pedal choice must not touch the steering variants.
    VehiclePedalTypeManager::SetCurrentType(*VehiclePedalTypeManager::GetType("Slider"));
    EXPECT_TRUE(buttons->ActiveSelf());
    EXPECT_EQ(VehicleSteeringTypeManager::GetTypeKeys(), (std::vector<std::string>{"Button", "Wheel"}));
}

} // namespace
} // namespace NorvixGames::VixGUI
