/*
 * Loads the map scene afresh for each test and checks, by running real frames, how its systems
 * work together: clock and sky, traffic, the car on the hill, cameras, photo mode, drone, minimap
 * and mission. Tests act through the game's managers, the mission loader or the components
 * themselves, let time pass with Step, Frames or RunFor, and then read the state back from the
 * scene. The player's vehicle does not exist right after the load, so a test that needs it first
 * waits until GameManager reports one. Many objects are looked up by name, so renaming one in the
 * scene breaks the tests that use it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <cmath>
#include <set>
#include <vector>

#include "NorvixGames/MinimapSystem/Minimap.h"
#include "NorvixGames/MinimapSystem/MinimapMarker.h"
#include "NorvixGames/MissionSystem/MissionBehaviour.h"
#include "NorvixGames/MissionSystem/MissionExtensions.h"
#include "NorvixGames/MissionSystem/MissionLoader.h"
#include "NorvixGames/MissionSystem/SubmissionBehaviour.h"
#include "NorvixGames/Navigators/HorizontalCompass.h"
#include "NorvixGames/Navigators/NavigationPath.h"
#include "NorvixGames/Navigators/NavigationPathBehaviour.h"
#include "NorvixGames/Navigators/NavigationPathRenderer.h"
#include "NorvixGames/PhotoMode/PhotoMode.h"
#include "content/Missions/RoadMission.h"
#include "engine/navigation/NavMesh.h"
#include "engine/render/LineRenderer.h"
#include "Project/Scripts/Managers/DayManager.h"
#include "Project/Scripts/Managers/GameManager.h"
#include "TestSupport/RuntimeTest.h"
#include "content/Scenes/MapScene.h"
#include "content/Vehicles/CarTemplate.h"
#include "content/Scenes/MapCameras.h"
#include "content/Scenes/MapNavigation.h"
#include "content/UI/MissionHud.h"
#include "content/UI/UITheme.h"
#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/SceneManager.h"
#include "engine/input/TouchInput.h"
#include "Project/Scripts/Player/DroneController.h"
#include "Project/Scripts/Player/PlayerController.h"
#include "Project/Scripts/Vehicles/PlayerVehicleController.h"
#include "engine/math/Mathf.h"
#include "engine/vehicles/VehicleController.h"
#include "engine/packages/RoadTraffic.h"
#include "engine/packages/Sky.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace {

using Content::MapCameras;
using Engine::CameraBrain;
using Engine::VirtualCamera;
using Project::Managers::DayManager;

class MapSceneTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        // The two frames let the loaded scene update before a test body looks at it; the player's
        // vehicle may still be absent then.
        Engine::SceneManager::LoadScene(Content::MapScene::Name);
        Frames(2);
    }
};

TEST_F(MapSceneTest, TheDayManagerRunsTheSkyThatTintsTheSun) {
    auto* days = DayManager::Instance();
    ASSERT_NE(days, nullptr);
    auto* sky = Engine::Sky::Instance();
    ASSERT_NE(sky, nullptr);
    EXPECT_EQ(days->sky.Get(), sky);
    ASSERT_TRUE(sky->sun);
    EXPECT_EQ(sky->sun->GetSceneObject()->Name(), "Sun");

    // The Step after each SetTime gives the sky a frame to take over the new hour before its
    // colour and the sun are read.
    days->SetTime(6, 0);
    Step();
    // The checks are relative: noon has to be bluer and brighter than these dawn values, so
    // retuning the colours does not break the test as long as that order holds.
    const Engine::Color dawn = sky->SkyColor();
    const float dawnSun = sky->sun->Intensity();
    days->SetTime(12, 0);
    Step();
    EXPECT_EQ(sky->Time().Hours(), 12);
    EXPECT_GT(sky->SkyColor().b, dawn.b);
    EXPECT_GT(sky->sun->Intensity(), dawnSun);
}

// A minute and a half of the map's traffic with the player's car left parked: the cars use both
// lanes, keep going round the loop and leave the parked car where it stands.
TEST_F(MapSceneTest, TheTrafficFlowsOnBothLanesAndLeavesTheParkedCarAlone) {
    ASSERT_TRUE(runtime->RunUntil([] { return Project::GameManager::PlayerVehicle() != nullptr; }));
    auto* parked = Project::GameManager::PlayerVehicle()->GetTransform();
    // The parked car gets three seconds to settle before its place is noted, so that the drop onto
    // its wheels does not count as being moved.
    runtime->RunFor(3.f);
    const Engine::Vector3 parkedAt = parked->Position();
    auto* traffic = Engine::SceneObject::Find("Traffic")->GetComponent<Engine::RoadTraffic>();
    ASSERT_NE(traffic, nullptr);
    // These count sightings, not cars: nine samples ten seconds apart, so a car that stands
    // through the whole run adds nine to standing.
    int standing = 0, moving = 0;
    std::set<int> lanes;
    for (int sample = 0; sample < 9; ++sample) {
        runtime->RunFor(10.f);
        for (const auto& car : traffic->Pool()) {
            // A pool slot may be empty or hold a car that is switched off; neither is on the road,
            // so neither counts.
            if (!car || !car->GetSceneObject()->ActiveSelf()) continue;
            lanes.insert(car->LaneIndex());
            (std::abs(car->Controller()->Speed()) < 1.f ? standing : moving)++;
        }
    }
    EXPECT_EQ(lanes.size(), 2u);
    // With 10 sightings of standing cars at least 51 of moving ones are needed. The comparison is
    // strict, so a run without any traffic fails too (0 is not greater than 0).
    EXPECT_GT(moving, 5 * standing) << standing << " standing, " << moving << " moving";
    // Never pushed; it settles by a few millimetres a second on its own.
    EXPECT_LT((parked->Position() - parkedAt).Magnitude(), 0.5f);
}

// From the foot of the hill on the north straight, each way and at a crawl, a town speed and
// full throttle: over both crests without a stop, the body never pitched like a car that hit an
// edge.
TEST_F(MapSceneTest, TheHillIsDrivenOverBothWaysAtAnySpeed) {
    // Other cars on the road could block or bump the test car, so the traffic is switched off for
    // all six runs.
    if (auto* traffic = Engine::SceneObject::Find("Traffic")) traffic->SetActive(false);
    for (const float direction : {-1.f, 1.f})
        for (const float held : {2.f, 10.f, 100.f}) {
            SCOPED_TRACE(testing::Message() << (direction < 0.f ? "westward" : "eastward") << " at " << held << " m/s");
            ASSERT_TRUE(runtime->RunUntil([] { return Project::GameManager::PlayerVehicle() != nullptr; }));
            auto* car = Project::GameManager::PlayerVehicle();
            // Multiplying by the direction lets both ways share one measure of progress. Westward
            // (-1) the car starts at x = 75 facing 270 degrees, eastward (1) at x = -75 facing 90,
            // and in both direction * x climbs from -75 to 70.
            car->Transport({-direction * 75.f, 0.6f, 100.f},
                           Engine::Quaternion::Euler(0.f, direction < 0.f ? 270.f : 90.f, 0.f));
            // Gives the car time to come to rest on its wheels before the controls are used.
            Frames(60);
            auto* controller = car->VehicleController.Get();
            ASSERT_NE(controller, nullptr);
            // Extreme start values, so that the first sample replaces them. A car that never
            // reaches the hill leaves them untouched and would pass the speed and tilt checks; the
            // position check is the one that fails then.
            float slowest = 1e9f, steepest = 0.f;
            // The frame limit ends the loop for a car that gets stuck. 6000 frames are 100 seconds
            // at 60 a second, while the slowest run, 145 m at 2 m/s, takes about 73.
            for (int frame = 0; frame < 60 * 100 && direction * car->GetTransform()->Position().x < 70.f; ++frame) {
                // Throttle is either full or off: on below the held speed, off at or above it. The
                // brake stays released, so downhill the car may run faster than held.
                controller->SetThrottleInput(controller->Speed() < held ? 1.f : 0.f);
                controller->SetBrakeInput(0.f);
                // Keep to the road's middle: steer at a point on it 15 m ahead.
                const Engine::Vector3 at = car->GetTransform()->Position();
                const Engine::Vector3 aim{at.x + direction * 15.f, at.y, 100.f};
                Engine::Vector3 heading = car->GetTransform()->Forward();
                // Flattened, as the aim point is by taking the car's own height, so that the slope
                // under the car does not enter the steering angle.
                heading.y = 0.f;
                const float angle = Engine::Vector3::SignedAngle(heading, aim - at, Engine::Vector3::Up());
                // Steering grows with the angle to the aim point: 7 degrees off gives 0.2, and
                // from 17.5 degrees on it stays at 0.5, which keeps the fast runs from swerving.
                controller->SetSteerInput(Engine::Mathf::Clamp(angle / 35.f, -0.5f, 0.5f));
                Step();
                const float x = car->GetTransform()->Position().x;
                // Only the middle 100 m are measured. The run-up from standstill would otherwise
                // make the slowest speed close to zero in every run.
                if (direction * x > -50.f && direction * x < 50.f) {
                    slowest = std::min(slowest, controller->Speed());
                    // The angle between the car's up and the world's up takes in pitch and roll
                    // together, in either direction.
                    steepest = std::max(steepest, Engine::Vector3::Angle(car->GetTransform()->Up(), Engine::Vector3::Up()));
                }
            }
            EXPECT_GT(direction * car->GetTransform()->Position().x, 70.f) << "over the hill";
            // The limit follows the held speed up to 10 m/s: 1 m/s for the crawl, 5 m/s for both
            // faster runs, as full throttle promises no particular speed uphill.
            EXPECT_GT(slowest, std::min(held, 10.f) * 0.5f) << "m/s at the slowest, on the hill";
            EXPECT_LT(steepest, 20.f) << "degrees of tilt at the most";
        }
}

TEST_F(MapSceneTest, TheRigsWaitBelowThePlayersViewAndBlendIntoEachOther) {
    auto* brain = Engine::Camera::Main()->GetComponent<CameraBrain>();
    ASSERT_NE(brain, nullptr);
    // The rigs come with the player's vehicle, which the spawner makes shortly after the start.
    runtime->RunUntil([] { return Engine::SceneObject::Find(MapCameras::IsometricRigName) != nullptr; }, 5.f);
    ASSERT_NE(brain->ActiveVirtualCamera(), nullptr);
    EXPECT_EQ(brain->ActiveVirtualCamera()->Name(), MapCameras::PlayerViewName);
    // Relies on the wait above for the rigs to be there.
    auto rig = [](const char* name) { return Engine::SceneObject::Find(name)->GetComponent<VirtualCamera>(); };
    auto* free = rig(MapCameras::FreeFollowRigName);
    auto* overview = rig(MapCameras::IsometricRigName);
    ASSERT_TRUE(free && overview);
    // The three checks give one chain: isometric rig, free follow rig, the car's cameras, the
    // player's view. A rig at its normal priority therefore cannot take the picture from a car
    // camera or the player's view.
    EXPECT_LT(overview->Priority(), free->Priority());
    EXPECT_LT(free->Priority(), Content::CarTemplate::CameraPriority);
    EXPECT_LT(Content::CarTemplate::CameraPriority, MapCameras::PlayerViewPriority);
    EXPECT_FLOAT_EQ(brain->LookupBlend(MapCameras::FreeFollowRigName, MapCameras::IsometricRigName).Time, 1.5f);
    EXPECT_FLOAT_EQ(brain->LookupBlend(MapCameras::IsometricRigName, MapCameras::FreeFollowRigName).Time, 1.5f);
    // Between the player's view and the car's outside camera the picture jumps; the 1.5 second
    // blend is for changes between the two rigs.
    EXPECT_TRUE(brain->LookupBlend(MapCameras::PlayerViewName, "ExteriorCamera").IsCut());

    // Raising the priorities to 100 and then 200 brings the rigs forward one after the other,
    // which gives first a change that cuts and then one that blends.
    free->SetPriority(100);
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), free);
    EXPECT_FALSE(brain->IsBlending()) << "from the player's view: a cut";
    overview->SetPriority(200);
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), overview);
    ASSERT_TRUE(brain->IsBlending());
    EXPECT_FLOAT_EQ(brain->ActiveBlend()->Duration(), 1.5f);
    // Just past the blend's 1.5 seconds.
    runtime->RunFor(1.6f);
    EXPECT_FALSE(brain->IsBlending());
}

TEST_F(MapSceneTest, TheMapsHudLeavesThePhotoModeAndComesBackAfterIt) {
    auto* game = Project::GameManager::Instance();
    ASSERT_NE(game, nullptr);
    // The references are taken while the HUDs are showing and kept, so their state can still be
    // read once photo mode has hidden them.
    std::vector<Engine::Ref<Engine::SceneObject>> huds;
    for (const char* name : {Content::MissionHud::CanvasName, Content::NavigationHud::CanvasName}) {
        huds.emplace_back(Engine::SceneObject::Find(name));
        ASSERT_TRUE(huds.back()) << name;
    }
    auto shown = [&] {
        int count = 0;
        for (auto& hud : huds) count += hud->ActiveSelf() ? 1 : 0;
        return count;
    };
    // The running mission's own HUD, loaded with its scene on top of the map, keeps out too.
    auto& loader = NorvixGames::MissionSystem::MissionExtensions::GetLoader(Content::RoadMission::Asset());
    // The load is not done when Load returns; frames have to run until the loader reports it, here
    // for two seconds at the most.
    loader.Load();
    ASSERT_TRUE(runtime->RunUntil([&] { return loader.IsLoaded(); }, 2.f));
    auto* progressObject = Engine::SceneObject::Find(Content::MissionHud::ProgressCanvasName);
    ASSERT_NE(progressObject, nullptr);
    // This HUD is judged by its canvas being enabled, the other two by their objects being active.
    // Photo mode has to handle both and put both back.
    Engine::Ref<Engine::Canvas> progress(progressObject->GetComponent<Engine::Canvas>());
    EXPECT_EQ(shown(), 2);
    EXPECT_TRUE(progress->Enabled());
    game->SetPhotoMode(true, nullptr);
    Frames(2);
    EXPECT_EQ(shown(), 0);
    EXPECT_FALSE(progress->Enabled());
    game->SetPhotoMode(false, nullptr);
    Frames(2);
    EXPECT_EQ(shown(), 2);
    EXPECT_TRUE(progress->Enabled());
}

TEST_F(MapSceneTest, ThePlayScreensPhotoStartsAtThePlayersViewNotWhereTheDroneIsParked) {
    auto* game = Project::GameManager::Instance();
    // Lets the view settle first, since the position read next is the one the photo camera is
    // measured against.
    runtime->RunFor(1.f);
    auto* brain = Engine::Camera::Main()->GetComponent<CameraBrain>();
    const Engine::Vector3 eyes = brain->Position();
    // The drone has to be well away from the player's eyes. Were it within half a metre, a photo
    // camera wrongly starting at the drone would pass as well.
    ASSERT_GT(Engine::Vector3::Distance(eyes, Project::GameManager::Drone()->GetTransform()->Position()), 5.f);
    game->SetPhotoMode(true, nullptr);
    Frames(2);
    auto* photoCamera = Engine::SceneObject::Find("Photo Camera");
    ASSERT_NE(photoCamera, nullptr);
    EXPECT_LT(Engine::Vector3::Distance(photoCamera->GetTransform()->Position(), eyes), 0.5f);
    game->SetPhotoMode(false, nullptr);
}

TEST_F(MapSceneTest, ThePhotoModesSlidersDrawInTheThemesColours) {
    Project::GameManager::Instance()->SetPhotoMode(true, nullptr);
    // Past the selected slider's tint fade.
    runtime->RunFor(0.5f);
    auto* canvas = Engine::SceneObject::Find(NorvixGames::PhotoMode::PhotoMode::UIName);
    ASSERT_NE(canvas, nullptr);
    const auto sliders = canvas->GetComponentsInChildren<Engine::Slider>();
    // Without a single slider the loop below would check nothing and pass.
    ASSERT_FALSE(sliders.empty());
    const auto& theme = Content::UITheme::Current();
    auto image = [](Engine::Slider* slider, const char* path) {
        return slider->GetSceneObject()->FindChild(path)->GetComponent<Engine::Image>();
    };
    for (auto* slider : sliders) {
        // The slider's parent carries the telling name, so a failure says which setting's slider
        // is off.
        const std::string name = slider->GetSceneObject()->GetTransform()->Parent()->GetSceneObject()->Name();
        EXPECT_EQ(image(slider, "Background")->GetColor(), theme.palette.track) << name;
        EXPECT_EQ(image(slider, "Fill Area/Fill")->GetColor(), theme.palette.accent) << name;
        auto* knob = image(slider, "Handle Slide Area/Handle");
        EXPECT_EQ(knob->GetSprite(), Content::UITheme::CircleSprite()) << name;
        const Engine::Color tint = knob->GetColor();
        // One of the sliders may be selected, and its knob then has the selected tint; both tints
        // belong to the theme.
        EXPECT_TRUE(tint == theme.button.normal || tint == theme.button.selected) << name;
    }
}

} // namespace

namespace {

TEST_F(MapSceneTest, GettingOutTheViewFollowsThePlayersEyesWithoutACutToTheRigs) {
    ASSERT_TRUE(runtime->RunUntil([] { return Project::GameManager::PlayerVehicle() != nullptr; }, 5.f));
    auto* car = Project::GameManager::PlayerVehicle();
    auto* player = Project::GameManager::Player();
    // Seats the player directly, and the seconds after it leave time for the camera to change.
    car->ForceSetDriver(player);
    runtime->RunFor(3.f);
    auto* brain = Engine::Camera::Main()->GetComponent<CameraBrain>();
    // The test needs to start from another camera. If the player's view were already active, the
    // loop below would prove nothing.
    ASSERT_NE(brain->ActiveVirtualCamera()->Name(), MapCameras::PlayerViewName) << "seated, the car's camera shows";

    car->ForceSetDriver(nullptr);
    // Each of the 150 frames is checked, because a rig that wins for a single frame already shows
    // as a flicker. The assert stops at the first such frame and names it.
    for (int frame = 0; frame < 150; ++frame) {
        Step();
        ASSERT_EQ(brain->ActiveVirtualCamera()->Name(), MapCameras::PlayerViewName) << "frame " << frame;
    }
    // The right camera being active is not enough: a blend still running would hold the picture
    // somewhere between car and player, so the position is compared too.
    const auto eyes = player->PlayerCamera->GetTransform()->Position();
    EXPECT_LT(Engine::Vector3::Distance(brain->Position(), eyes), 0.2f);
}

TEST_F(MapSceneTest, TheDroneFliesWithItsOwnViewAndLeavesItOnTheWayBack) {
    auto* game = Project::GameManager::Instance();
    auto* drone = Project::GameManager::Drone();
    ASSERT_NE(drone, nullptr);
    EXPECT_FALSE(drone->IsActive());
    game->SetDroneMode(true);
    Step();
    auto* brain = Engine::Camera::Main()->GetComponent<CameraBrain>();
    // The drone's camera may sit on the drone itself or on a child of it; both count as its own
    // view.
    EXPECT_TRUE(brain->ActiveVirtualCamera()->GetTransform()->IsChildOf(drone->GetTransform()) ||
                brain->ActiveVirtualCamera()->GetTransform() == drone->GetTransform());
    const auto start = drone->GetTransform()->Position();
    // The axis is held for one second and then set back to zero, so that the climb does not go on
    // into the rest of the test.
    Engine::TouchInput::SetAxis("DroneMoveUpDown", 1.f);
    runtime->RunFor(1.f);
    Engine::TouchInput::SetAxis("DroneMoveUpDown", 0.f);
    EXPECT_GT(drone->GetTransform()->Position().y, start.y + 2.f);
    game->SetDroneMode(false);
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera()->Name(), MapCameras::PlayerViewName);
}

} // namespace

namespace {

using NorvixGames::MinimapSystem::Minimap;

TEST_F(MapSceneTest, TheMinimapAndTheRouteFollowThePlayerOnFootAndInTheCar) {
    ASSERT_TRUE(runtime->RunUntil([] { return Project::GameManager::PlayerVehicle() != nullptr; }, 5.f));
    Engine::NavMesh::PolygonCount(); // waits for the bake the load started
    runtime->RunFor(0.5f);
    auto* focus = Engine::SceneObject::Find(Content::MapNavigation::PlayerFocusName);
    ASSERT_NE(focus, nullptr);
    auto* car = Project::GameManager::PlayerVehicle();
    auto* body = Project::GameManager::Player()->Character();
    // The minimap follows one focus object, and that object moves with the walker or the car. The
    // checks below therefore measure the focus against each of them.
    EXPECT_EQ(Minimap::MinimapTarget(), focus->GetTransform());
    auto near = [](Engine::Transform* a, Engine::Transform* b, float within) {
        return Engine::Vector3::Distance(a->Position(), b->Position()) < within;
    };
    EXPECT_TRUE(near(focus->GetTransform(), body->GetTransform(), 0.05f)) << "on foot, on the walker";
    EXPECT_FALSE(near(focus->GetTransform(), car->GetTransform(), 3.f)) << "not on the parked car";

    auto* presenter = focus->GetComponent<NorvixGames::Navigators::NavigationPathBehaviour>();
    ASSERT_NE(presenter, nullptr);
    ASSERT_EQ(presenter->PresentedMarkers().size(), 1u) << "the route to the garage";
    auto* line = presenter->LineOf(presenter->PresentedMarkers()[0])->lineRenderer.Get();
    ASSERT_GE(line->PositionCount(), 2);
    // The line runs from the destination to the player: point 0 lies at the garage and the last
    // point at the focus.
    EXPECT_LT(Engine::Vector3::Distance(line->GetPosition(line->PositionCount() - 1), focus->GetTransform()->Position()), 0.5f);
    EXPECT_LT(Engine::Vector3::Distance(line->GetPosition(0), Content::MapNavigation::GarageEntrance), 1.f);

    car->ForceSetDriver(Project::GameManager::Player());
    runtime->RunFor(3.f);
    // The allowance is wider than the 5 cm on foot, but still below the 3 m that told the focus
    // from the parked car above.
    EXPECT_TRUE(near(focus->GetTransform(), car->GetTransform(), 2.f)) << "driving, on the car";
    EXPECT_FALSE(Engine::SceneObject::Find("PlayerIcon")) << "the car's own icon marks the player";
}

TEST_F(MapSceneTest, EveryMapIconJoinsTheLegendWithItsIconAndName) {
    ASSERT_TRUE(runtime->RunUntil([] { return Project::GameManager::PlayerVehicle() != nullptr; }, 5.f));
    Frames(2);
    std::vector<std::string> names;
    for (auto* marker : Minimap::GetMarkers()) {
        EXPECT_TRUE(marker->Icon) << marker->GetSceneObject()->Name();
        EXPECT_FALSE(marker->Name.IsEmpty()) << marker->GetSceneObject()->Name();
        // The key of the name is collected, not the displayed text, so the expected list does not
        // depend on the language.
        names.push_back(marker->Name.TableEntryReference());
    }
    // Sorted because the order in which markers register does not matter. Comparing whole lists
    // also catches a missing, extra or doubled icon.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Car", "Garage", "Player", "StartPoint"}));
}

TEST_F(MapSceneTest, TheMissionsNextGateCarriesTheCompassAndRouteMarkersAlsoAfterARestart) {
    using namespace NorvixGames::MissionSystem;
    auto& loader = MissionExtensions::GetLoader(Content::RoadMission::Asset());
    loader.Load();
    ASSERT_TRUE(runtime->RunUntil([&] { return loader.IsLoaded(); }, 2.f));
    // The mission's objects get two frames to start and put up their markers.
    Frames(2);
    auto* root = Engine::SceneObject::FindObjectOfType<MissionBehaviour>();
    ASSERT_NE(root, nullptr);
    // A gate's marker points at a child of the gate, so the parent's name is used where there is
    // one, and the object's own name otherwise.
    auto destinations = [] {
        std::vector<std::string> out;
        for (auto& marker : Content::MapNavigation::Route()->GetMarkers())
            out.push_back(marker->Destination()->GetSceneObject()->Parent()
                              ? marker->Destination()->GetSceneObject()->Parent()->Name()
                              : marker->Destination()->GetSceneObject()->Name());
        std::sort(out.begin(), out.end());
        return out;
    };
    EXPECT_EQ(destinations(), (std::vector<std::string>{"Checkpoint 1", "Navigation"}));
    // Compass and route are separate lists; both have to carry the gate next to the marker that
    // stays.
    EXPECT_EQ(Content::MapNavigation::Compass()->GetMarkers().size(), 2u);

    // Completes the first gate's part of the mission directly, without driving there. The cast is
    // needed to reach CompleteMission from the list's element and relies on the first entry being
    // a SubmissionBehaviour.
    static_cast<SubmissionBehaviour*>(root->submissions[0].Get())->CompleteMission();
    Frames(2);
    EXPECT_EQ(destinations(), (std::vector<std::string>{"Checkpoint 2", "Navigation"}));

    // The reload comes after a gate was completed, so it has to drop the marker of Checkpoint 2 as
    // well as bring back that of Checkpoint 1.
    loader.Reload();
    ASSERT_TRUE(runtime->RunUntil([&] { return loader.IsLoaded(); }, 2.f));
    Frames(2);
    EXPECT_EQ(destinations(), (std::vector<std::string>{"Checkpoint 1", "Navigation"})) << "the restart shows the first gate";
}

} // namespace
