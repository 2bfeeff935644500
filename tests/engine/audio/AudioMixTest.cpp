/*
 * Plays sources through a loopback device and measures the sound that comes out, instead of asking
 * the sources about their state. The usual pattern is to take a mark, let the game run, and
 * compare the RMS or the frequency between two marks. Many checks use ratios of two stretches, so
 * they do not depend on the absolute level. Where silence is expected after sound, the first 2000
 * frames are skipped, leaving room for what was already on its way.
 */
#include <gtest/gtest.h>

#include "TestSupport/AudioCapture.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"

using namespace Engine;
using TestSupport::AudioCapture;
using TestSupport::ToneClip;

namespace {

// What the loopback device renders: the mix a player would hear from the main camera.
class AudioMixTest : public TestSupport::RuntimeTest {
protected:
    // Without a working loopback every measurement would be pointless, so the test body is
    // skipped.
    void SetUp() override { ASSERT_TRUE(ear.Ok()); }

    AudioSource* Tone(const std::string& name, float hz = 440.f, float seconds = 1.f, bool loop = true) {
        auto* object = Make(name);
        auto* source = object->AddComponent<AudioSource>();
        // The source stays silent until a test calls Play, which makes the start of the sound a
        // known moment. The default clip loops, so it lasts as long as a test listens.
        source->SetPlayOnAwake(false);
        source->SetClip(ToneClip(name + "Clip", hz, seconds));
        source->SetLoop(loop);
        return source;
    }
    // The main camera at the origin looking along +z, turned `yaw` degrees.
    Camera* Ear(float yaw = 0.f) {
        auto* object = Make("MainCamera");
        // The tag makes this the main camera, from whose position and direction 3D sources are
        // heard.
        object->SetTag(Camera::MainCameraTag);
        object->GetTransform()->SetEulerAngles({0.f, yaw, 0.f});
        return object->AddComponent<Camera>();
    }
    // Runs `seconds` and returns the frames heard in them, from a mark.
    size_t Listen(float seconds) {
        // The mark is the frame count before the run, and a later mark can serve as the end of
        // this stretch.
        size_t mark = ear.Frames();
        runtime->RunFor(seconds);
        return mark;
    }

    // A member of the derived fixture, so it is built after the runtime of the base class and
    // destroyed before it.
    AudioCapture ear;
};

TEST_F(AudioMixTest, APlayingSourceIsHeardAtItsVolumeAndAStoppedOneIsNot) {
    auto* source = Tone("Hum");
    runtime->RunFor(0.2f);
    EXPECT_LT(ear.Rms(0, ear.Frames()), 1e-4) << "nothing plays yet";

    source->Play();
    size_t full = Listen(0.5f);
    // A 0.5 sine has an RMS of 0.35; a centred mono source reaches each channel a little lower.
    EXPECT_GT(ear.RmsSince(full), 0.15);
    source->SetVolume(0.25f);
    size_t quarter = Listen(0.5f);
    // The full-volume stretch ends where the quarter one begins, so the ratio of the two is the
    // volume itself.
    EXPECT_NEAR(ear.RmsSince(quarter) / ear.Rms(full, quarter), 0.25, 0.03);

    source->Stop();
    size_t stopped = Listen(0.3f);
    EXPECT_LT(ear.Rms(stopped + 2000, ear.Frames()), 1e-4);
}

TEST_F(AudioMixTest, ALoopKeepsSoundingPastItsClipAndAOneShotPlaysOnce) {
    auto* loop = Tone("Loop", 440.f, 0.25f, true);
    loop->Play();
    // Half a second after the start, twice the length of the 0.25 s clip. Anything heard from
    // there on comes from looping.
    size_t afterClip = Listen(1.f) + AudioCapture::Rate / 2;
    EXPECT_GT(ear.Rms(afterClip, ear.Frames()), 0.15);
    loop->Stop();

    auto* horn = Tone("Horn", 660.f, 0.2f, false);
    size_t start = ear.Frames();
    horn->PlayOneShot(ToneClip("Beep", 660.f, 0.2f));
    runtime->RunFor(1.f);
    // The beep's 0.2 s as a number of frames: there must be sound inside this stretch and silence
    // after it.
    const size_t clip = static_cast<size_t>(0.2 * AudioCapture::Rate);
    EXPECT_GT(ear.Rms(start, start + clip), 0.15);
    EXPECT_LT(ear.Rms(start + clip + 2000, ear.Frames()), 1e-4);
}

TEST_F(AudioMixTest, PitchScalesTheFrequencyHeard) {
    auto* source = Tone("Hum", 440.f);
    source->Play();
    for (float pitch : {1.f, 2.f, 0.5f}) {
        source->SetPitch(pitch);
        // The first 0.1 s after the change is not measured, so the stretch holds only the new
        // pitch. At pitch 2 the expected value is 880 Hz, give or take 26.4.
        runtime->RunFor(0.1f);
        size_t mark = Listen(0.4f);
        EXPECT_NEAR(ear.Frequency(mark, ear.Frames()), 440.0 * pitch, 440.0 * pitch * 0.03) << pitch;
    }
}

TEST_F(AudioMixTest, A3DSourceIsPannedAndAttenuatedFromTheMainCamera) {
    auto* camera = Ear();
    auto* source = Tone("Engine");
    // Full blend makes the source purely positional. With a minimum distance of 1, both distances
    // used here, 4 and 20, lie where the level falls with distance.
    source->SetSpatialBlend(1.f);
    source->SetMinDistance(1.f);
    source->GetTransform()->SetPosition({-4.f, 0.f, 0.f});
    source->Play();
    size_t left = Listen(0.5f);
    EXPECT_GT(ear.RmsSince(left, 0), 3.0 * ear.RmsSince(left, 1)) << "left of the listener: left channel";

    // The listener turns round: the same source is now on its right.
    camera->GetTransform()->SetEulerAngles({0.f, 180.f, 0.f});
    size_t right = Listen(0.5f);
    EXPECT_GT(ear.RmsSince(right, 1), 3.0 * ear.RmsSince(right, 0));

    // Five times as far: a fifth as loud.
    size_t near = Listen(0.5f);
    source->GetTransform()->SetPosition({-20.f, 0.f, 0.f});
    // The level follows one over the distance: 1/4 near and 1/20 far, a ratio of 0.2. The near
    // stretch ends at this mark.
    size_t far = Listen(0.5f);
    EXPECT_NEAR(ear.RmsSince(far) / ear.Rms(near, far), 0.2, 0.03);

    // A 2D source sounds the same on both sides, wherever it is.
    source->SetSpatialBlend(0.f);
    size_t plain = Listen(0.5f);
    EXPECT_NEAR(ear.RmsSince(plain, 0), ear.RmsSince(plain, 1), 0.01);
}

TEST_F(AudioMixTest, MasterVolumeZeroAndThePausedListenerSilenceEverything) {
    auto* music = Tone("Music", 330.f);
    auto* engine = Tone("Engine", 110.f);
    engine->SetSpatialBlend(1.f);
    music->Play();
    engine->Play();
    runtime->RunFor(0.3f);

    AudioListener::SetVolume(0.f);
    size_t muted = Listen(0.5f);
    EXPECT_LT(ear.Rms(muted + 2000, ear.Frames()), 1e-4);
    // Volume goes back to 1 before the pause, so the second silence can only come from the pause.
    AudioListener::SetVolume(1.f);

    AudioListener::SetPause(true);
    size_t paused = Listen(0.5f);
    EXPECT_LT(ear.Rms(paused + 2000, ear.Frames()), 1e-4);
    AudioListener::SetPause(false);
    size_t resumed = Listen(0.5f);
    EXPECT_GT(ear.RmsSince(resumed), 0.1);
    // The pause only held the source back; it goes on without another Play.
    EXPECT_TRUE(music->IsPlaying());
}

TEST_F(AudioMixTest, AMixerGroupPlaysAtItsVolumeParameter) {
    auto* mixer = AudioMixer::Create("Mixer");
    mixer->ExposeParameter("MusicVolume", 0.f);
    auto* group = mixer->CreateGroup("Music");
    group->SetVolumeParameter("MusicVolume");
    auto* source = Tone("Music");
    source->SetOutputAudioMixerGroup(group);
    source->Play();
    size_t full = Listen(0.5f);
    struct Case {
        float decibels;
        double ratio;
    };
    // Decibels become a factor of 10^(dB/20): -6.0206 gives 0.5 and -20 gives 0.1. At -80 the
    // factor is 0.0001, which counts as 0 within the tolerance of 0.02.
    for (auto [decibels, ratio] : {Case{-6.0206f, 0.5}, Case{-20.f, 0.1}, Case{-80.f, 0.0}}) {
        mixer->SetFloat("MusicVolume", decibels);
        runtime->RunFor(0.1f);
        size_t mark = Listen(0.4f);
        // The reference is a fixed piece from the start, recorded at 0 dB, so each case is
        // compared with the same level.
        EXPECT_NEAR(ear.RmsSince(mark) / ear.Rms(full, full + 20000), ratio, 0.02) << decibels;
    }
}

TEST_F(AudioMixTest, ADestroyedOrDisabledSourceFallsSilent) {
    auto* kept = Tone("Kept");
    auto* gone = Tone("Gone");
    kept->Play();
    gone->Play();
    runtime->RunFor(0.3f);
    // One source is disabled and the other destroyed before the same stretch, so silence means
    // that both ways stop the sound.
    kept->SetEnabled(false);
    Object::Destroy(gone->GetSceneObject());
    size_t after = Listen(0.5f);
    EXPECT_LT(ear.Rms(after + 2000, ear.Frames()), 1e-4);
}

TEST_F(AudioMixTest, AClipWithoutSamplesPlaysSilentlyForItsLength) {
    auto* source = Make("Silent")->AddComponent<AudioSource>();
    // The clip has a length but no samples, so only time can end it: still playing at 0.3 s,
    // finished at 0.7 s.
    source->SetClip(AudioClip::Create("Silent", 0.5f));
    source->Play();
    size_t mark = Listen(0.3f);
    EXPECT_TRUE(source->IsPlaying());
    // No sound came before, so nothing is skipped and the limit can be far tighter than elsewhere.
    EXPECT_LT(ear.RmsSince(mark), 1e-6);
    runtime->RunFor(0.4f);
    EXPECT_FALSE(source->IsPlaying());
}

} // namespace

namespace {

TEST_F(AudioMixTest, ADeviceOpenedAgainPicksUpWhatPlays) {
    auto* source = Tone("Hum");
    source->Play();
    runtime->RunFor(0.3f);
    // The device is opened again under a playing source. The sound has to return without another
    // Play and reach the same capture.
    ASSERT_TRUE(AudioService::Get().OpenLoopback(AudioCapture::Rate));
    size_t again = Listen(0.5f);
    EXPECT_GT(ear.RmsSince(again), 0.15);
    EXPECT_TRUE(AudioService::Get().IsLoopback());
}

} // namespace
