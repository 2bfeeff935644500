/*
 * Drives audio sources through simulated frames and checks the position, playing state and service
 * records that result. Each test builds its sources on a test runtime, starts them, steps the
 * clock by a chosen amount and compares the position with elapsed real time times pitch. Two kinds
 * of state reach beyond a single source: the listener's pause and volume, and the service's log of
 * plays. Both are reached through static calls and belong to the current runtime, as the last test
 * shows by replacing it.
 */
#include <gtest/gtest.h>

#include "TestSupport/RuntimeTest.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

using namespace Engine;

namespace {

class AudioSourceTest : public TestSupport::RuntimeTest {
protected:
    // The clip is named after the object with "Clip" added, so "Wheel" plays "WheelClip"; the
    // service test looks its play up under that name.
    AudioSource* MakeSource(const std::string& name, float clipLength, bool loop = false) {
        auto* source = Make(name)->AddComponent<AudioSource>();
        source->SetClip(AudioClip::Create(name + "Clip", clipLength));
        source->SetLoop(loop);
        return source;
    }
};

TEST_F(AudioSourceTest, PositionMovesWithRealTimeTimesPitchWhileGameTimeStands) {
    // With the time scale at zero, game time adds nothing, so movement in the position can come
    // only from real time. Two steps of 0.25 s give 0.5 s, hence positions 0.5, 0.25 and 1.0 for
    // the three pitches, all well short of the 10 s clip.
    Time::SetTimeScale(0.f);
    for (float pitch : {1.f, 0.5f, 2.f}) {
        auto* source = MakeSource("Music", 10.f);
        source->SetPitch(pitch);
        source->Play();
        Step(0.25f);
        Step(0.25f);
        EXPECT_TRUE(source->IsPlaying()) << pitch;
        EXPECT_FLOAT_EQ(source->Time(), 0.5f * pitch) << pitch;
    }
}

TEST_F(AudioSourceTest, PlayDelayedHoldsThePositionForTheDelay) {
    auto* source = MakeSource("Horn", 10.f);
    // The first step uses up 0.25 s of the 0.5 s delay. The second is 0.5 s long: its first half
    // ends the delay and the other 0.25 s must reach the position rather than be lost with the
    // frame.
    source->PlayDelayed(0.5f);
    Step(0.25f);
    // A source waiting out its delay already counts as playing, though its position has not moved.
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Time(), 0.f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(source->Time(), 0.25f);
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndUnPauseGoesOn) {
    auto* source = MakeSource("Music", 10.f);
    source->Play();
    Step(0.5f);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(source->IsPaused());
    Step(1.f);
    EXPECT_FLOAT_EQ(source->Time(), 0.5f);

    // The 1 s spent paused is not made up: the position goes on from 0.5 to 0.75.
    source->UnPause();
    Step(0.25f);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Time(), 0.75f);

    // Play on a paused source is a restart, not a resume; the position falls from 0.75 to 0.
    source->Pause();
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Time(), 0.f);
}

TEST_F(AudioSourceTest, PausedListenerHoldsEverySourceUntilResumed) {
    auto* music = MakeSource("Music", 10.f);
    auto* engine = MakeSource("Engine", 10.f, true);
    music->Play();
    engine->Play();
    Step(0.5f);

    // The listener's pause lies over the sources without changing their own state. That is why the
    // music still reports playing while its position is held, unlike after its own Pause.
    AudioListener::SetPause(true);
    EXPECT_TRUE(AudioListener::IsPaused());
    Step(1.f);
    EXPECT_FLOAT_EQ(music->Time(), 0.5f);
    EXPECT_FLOAT_EQ(engine->Time(), 0.5f);
    EXPECT_TRUE(music->IsPlaying());

    AudioListener::SetPause(false);
    Step(0.25f);
    EXPECT_FLOAT_EQ(music->Time(), 0.75f);
    EXPECT_FLOAT_EQ(engine->Time(), 0.75f);
}

TEST_F(AudioSourceTest, ClipEndStopsOrWraps) {
    // Each row plays a 1 s clip for 3 * 0.4 = 1.2 s. Without looping the source stops and its
    // position returns to 0. Looping forward wraps 1.2 to 0.2, and looping backward wraps -1.2 to
    // 0.8, so a position never stays negative.
    struct Case {
        bool loop;
        float pitch;
        bool playing;
        float time;
    } cases[] = {
        {false, 1.f, false, 0.f},
        {true, 1.f, true, 0.2f},
        {true, -1.f, true, 0.8f},
    };
    for (const auto& c : cases) {
        auto* source = MakeSource("Beep", 1.f, c.loop);
        source->SetPitch(c.pitch);
        source->Play();
        Frames(3, 0.4f);
        EXPECT_EQ(source->IsPlaying(), c.playing) << c.loop << " " << c.pitch;
        // Three additions of 0.4 and the wrap both round, so the position is compared with a
        // tolerance instead of float equality.
        EXPECT_NEAR(source->Time(), c.time, 1e-5f) << c.loop << " " << c.pitch;
    }
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsOnTheFirstEnableOnly) {
    auto* object = Make("Radio");
    // The object is inactive before its sources are added, so the clips and the play-on-awake flag
    // are in place when the first enable reads them.
    object->SetActive(false);
    auto* source = object->AddComponent<AudioSource>();
    source->SetClip(AudioClip::Create("Song", 10.f));
    auto* quiet = object->AddComponent<AudioSource>();
    quiet->SetClip(AudioClip::Create("Hum", 10.f));
    quiet->SetPlayOnAwake(false);

    object->SetActive(true);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FALSE(quiet->IsPlaying());

    // Deactivating stops the source, and the second activation must leave it stopped: play on
    // awake is spent by the first enable.
    object->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    object->SetActive(true);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, CopiesTakeTheSettingsAndPlayOnTheirOwn) {
    auto* original = SceneObject::CreateTemplate("Siren");
    auto* source = original->AddComponent<AudioSource>();
    source->SetClip(AudioClip::Create("Wail", 4.f));
    source->SetLoop(true);
    source->SetPitch(2.f);

    // The copies are made half a second apart at pitch 2. The first runs 1 s and reaches 2, the
    // second runs 0.5 s and reaches 1, so neither shares a position with the other. The template
    // they come from never starts.
    auto* first = SceneObject::Instantiate(original)->GetComponent<AudioSource>();
    Step(0.5f);
    auto* second = SceneObject::Instantiate(original)->GetComponent<AudioSource>();
    Step(0.5f);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(second->Clip(), source->Clip());
    EXPECT_TRUE(second->Loop());
    EXPECT_FLOAT_EQ(first->Time(), 2.f);
    EXPECT_FLOAT_EQ(second->Time(), 1.f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, ServiceRecordsPlaysAndOneShots) {
    auto& audio = AudioService::Get();
    auto* source = MakeSource("Wheel", 3.f);
    auto* ding = AudioClip::Create("Ding", 0.5f);
    // The scaled shot goes first because the checks below read its record from the front of the
    // list. One-shots are counted apart from the source's own playback, so it is neither playing
    // nor listed by the service.
    source->PlayOneShot(ding, 0.5f);
    source->PlayOneShot(ding);
    EXPECT_EQ(source->OneShotCount(), 2);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(audio.PlayingSources().empty());
    ASSERT_EQ(audio.PlayCount("Ding"), 2);
    const auto& shot = audio.Plays().front();
    EXPECT_TRUE(shot.OneShot);
    EXPECT_FLOAT_EQ(shot.VolumeScale, 0.5f);
    EXPECT_EQ(shot.ObjectName, "Wheel");
    EXPECT_EQ(shot.Source, source);

    // A normal play is appended to the same record list with its one-shot flag clear, and only now
    // does the source appear among the playing ones.
    source->Play();
    EXPECT_EQ(audio.PlayCount("WheelClip"), 1);
    EXPECT_FALSE(audio.Plays().back().OneShot);
    ASSERT_EQ(audio.PlayingSources().size(), 1u);
    EXPECT_EQ(audio.PlayingSources()[0], source);
}

TEST_F(AudioSourceTest, NothingPlaysWithoutAClipOrOnADisabledSource) {
    auto& audio = AudioService::Get();
    auto* empty = Make("Empty")->AddComponent<AudioSource>();
    empty->Play();
    EXPECT_FALSE(empty->IsPlaying());

    auto* disabled = MakeSource("Off", 1.f);
    disabled->SetEnabled(false);
    // Capture starts after the clipless Play above, so that call is outside the count. The three
    // warnings come from Play on a disabled source, a one-shot on a disabled source and a one-shot
    // with a null clip. A refused call leaves no play record either.
    Log::Capture log;
    disabled->Play();
    disabled->PlayOneShot(disabled->Clip());
    empty->PlayOneShot(nullptr);
    EXPECT_FALSE(disabled->IsPlaying());
    EXPECT_EQ(log.Count(LogLevel::Warning), 3u);
    EXPECT_TRUE(audio.Plays().empty());
}

TEST_F(AudioSourceTest, ListenerStateBelongsToItsRuntime) {
    EXPECT_FLOAT_EQ(AudioListener::Volume(), 1.f);
    AudioListener::SetVolume(0.25f);
    AudioListener::SetPause(true);
    EXPECT_FLOAT_EQ(AudioListener::Volume(), 0.25f);

    // The old runtime is destroyed before its successor is built. Assigning the new one directly
    // would construct it while the old one was still alive.
    runtime.reset();
    runtime = std::make_unique<Runtime>();
    EXPECT_FLOAT_EQ(AudioListener::Volume(), 1.f);
    EXPECT_FALSE(AudioListener::IsPaused());
}

} // namespace
