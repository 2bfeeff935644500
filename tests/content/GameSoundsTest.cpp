/*
 * Listens to the game's sound output through a capture and judges it by loudness and frequency
 * instead of asking the sources whether they play. Each test notes the current frame count as a
 * mark, lets the game run, then measures the frames after it. Where a sound needs time to settle
 * or die away, the measurement starts some way past the mark. Play counts from the audio service
 * complete the picture where a sound must start an exact number of times.
 */
#include <gtest/gtest.h>

#include "NorvixGames/AudioSystem/AudioManager.h"
#include "NorvixGames/AudioSystem/MusicManager.h"
#include "Project/Scripts/Managers/AudioVolumeManager.h"
#include "Project/Scripts/Managers/GameManager.h"
#include "Project/Scripts/Vehicles/PlayerVehicleController.h"
#include "Project/Scripts/Vehicles/VehicleParts/VehicleDoor.h"
#include "TestSupport/AudioCapture.h"
#include "TestSupport/RuntimeTest.h"
#include "content/Audio/GameSounds.h"
#include "content/Vehicles/CarTemplate.h"
#include "engine/audio/AudioService.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/vehicles/VehicleAudio.h"
#include "engine/vehicles/VehicleController.h"

namespace {

using namespace Engine;
using TestSupport::AudioCapture;
namespace Audio = NorvixGames::AudioSystem;

// What a player hears of the game's own sounds: the content's car on the ground, the ear a chase
// camera's distance behind it, the sound pool and the music channel as the boot makes them.
class GameSoundsTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(ear.Ok());
        Audio::AudioManager::Initialize();
        Audio::MusicManager::Initialize();
    }
    // Lifts the pause after every test, so one that ends while paused can't hand a silent game to
    // the next.
    void TearDown() override { Project::GameManager::ContinueGame(); }

    Project::PlayerVehicleController* Car() {
        // Awake is held back until both ground and car are built, so no component wakes in a
        // half-made scene.
        runtime->SuspendAwakeForTest();
        auto* ground = Make("Ground");
        // The box is 1 high and centred at -0.5, so its top lies at height 0 and the car starts
        // 0.6 above it.
        ground->GetTransform()->SetPosition({0.f, -0.5f, 0.f});
        ground->AddComponent<BoxCollider>()->SetSize({400.f, 1.f, 400.f});
        auto* car = Content::CarTemplate::Build("Car", {0.f, 0.6f, 0.f});
        runtime->ResumeAwakeForTest();
        // As a child of the car the camera moves with it, so distance doesn't change the loudness
        // while driving.
        auto* camera = Make("MainCamera", car->GetSceneObject());
        camera->SetTag(Camera::MainCameraTag);
        camera->GetTransform()->SetLocalPosition({0.f, 2.6f, -7.f});
        camera->AddComponent<Camera>();
        return car;
    }
    // `seconds` of driving with the pedal held at `throttle`; the frames heard in them, from a mark.
    size_t Drive(VehicleController* controller, float throttle, float seconds) {
        size_t mark = ear.Frames();
        // Time is counted in sixtieths of a second, so 1.5 seconds make about 90 steps. Both
        // inputs are written again before each step, so the pedal stays held whatever else sets
        // them in between.
        for (float t = 0.f; t < seconds; t += 1.f / 60.f) {
            controller->SetThrottleInput(throttle);
            controller->SetBrakeInput(0.f);
            Step();
        }
        return mark;
    }

    AudioCapture ear;
};

TEST_F(GameSoundsTest, TheEngineGetsLouderAndHigherWithTheThrottle) {
    auto* car = Car();
    auto* controller = car->VehicleController.Get();
    auto* audio = car->GetComponent<VehicleAudio>();
    size_t idle = Drive(controller, 0.f, 1.5f);
    // Half a second is skipped for the engine to settle, which leaves about the last second of the
    // 1.5 driven.
    const double idleRms = ear.RmsSince(idle + AudioCapture::Rate / 2);
    const double idleFrequency = ear.Frequency(idle + AudioCapture::Rate / 2, ear.Frames());
    const float idlePitch = audio->engineSound->Pitch();
    EXPECT_GT(idleRms, 0.01) << "a standing car idles";

    size_t full = Drive(controller, 1.f, 2.f);
    // A whole second is skipped here, as the revs need longer to climb; the last second of the two
    // is measured.
    const double fullRms = ear.RmsSince(full + AudioCapture::Rate);
    EXPECT_GT(audio->EngineRpm(), audio->IdleRpm() + 1000.f);
    EXPECT_GT(audio->engineSound->Pitch(), idlePitch * 1.3f);
    EXPECT_GT(fullRms, idleRms * 1.5);
    EXPECT_GT(ear.Frequency(full + AudioCapture::Rate, ear.Frames()), idleFrequency * 1.3);
}

TEST_F(GameSoundsTest, TheMusicPlaysAndLoopsAtTheEndOfItsTrack) {
    Content::GameSounds::AddMusic(Content::GameSounds::GarageMusic());
    auto& plays = AudioService::Get();
    size_t first = ear.Frames();
    runtime->RunFor(1.f);
    EXPECT_GT(ear.RmsSince(first), 0.02);
    // The track is 4 s long; its playlist repeats it.
    runtime->RunFor(3.5f);
    size_t again = ear.Frames();
    runtime->RunFor(1.f);
    EXPECT_GT(ear.RmsSince(again), 0.02);
    EXPECT_EQ(plays.PlayCount("MusicGarage"), 2);
}

TEST_F(GameSoundsTest, ADoorSoundsOnceWhenItOpens) {
    auto* car = Car();
    auto* audio = car->GetComponent<VehicleAudio>();
    // With both engine sounds muted the door is the only thing left to hear; the quiet stretch
    // below proves that before the door is opened.
    audio->engineSound->SetMute(true);
    audio->idleSound->SetMute(true);
    runtime->RunFor(0.5f);
    size_t quiet = ear.Frames();
    runtime->RunFor(0.3f);
    EXPECT_LT(ear.RmsSince(quiet), 1e-4);

    auto& door = car->Doors.front();
    size_t open = ear.Frames();
    door->Open();
    // The second call finds the door already told to open and must not start the sound again.
    door->Open();
    runtime->RunFor(1.f);
    // The first fifth of a second has to carry the sound, and everything after half a second has
    // to be silent.
    EXPECT_GT(ear.Rms(open, open + AudioCapture::Rate / 5), 0.005);
    EXPECT_LT(ear.Rms(open + AudioCapture::Rate / 2, ear.Frames()), 1e-4) << "and only once";
    EXPECT_EQ(AudioService::Get().PlayCount("DoorOpen"), 1);
}

TEST_F(GameSoundsTest, PauseAndAMasterVolumeOfZeroSilenceTheGame) {
    Car();
    Content::GameSounds::AddMusic(Content::GameSounds::DriveMusic());
    runtime->RunFor(0.5f);
    size_t playing = ear.Frames();
    runtime->RunFor(0.5f);
    EXPECT_GT(ear.RmsSince(playing), 0.02);

    Project::GameManager::PauseGame();
    size_t paused = ear.Frames();
    runtime->RunFor(0.5f);
    // The first 2000 frames after the pause are left out, so a short tail of sound doesn't count
    // against it.
    EXPECT_LT(ear.Rms(paused + 2000, ear.Frames()), 1e-4);
    // The game has to run again before the volume is tested, or the pause alone would explain the
    // silence.
    Project::GameManager::ContinueGame();

    Project::AudioVolumeManager::SetVolume(0.f);
    size_t muted = ear.Frames();
    runtime->RunFor(0.5f);
    EXPECT_LT(ear.Rms(muted + 2000, ear.Frames()), 1e-4);
    // Raising the volume shows that the music went on at zero volume and is heard again without
    // being restarted by the test.
    Project::AudioVolumeManager::SetVolume(1.f);
    size_t back = ear.Frames();
    runtime->RunFor(0.5f);
    EXPECT_GT(ear.RmsSince(back), 0.02);
}

} // namespace
