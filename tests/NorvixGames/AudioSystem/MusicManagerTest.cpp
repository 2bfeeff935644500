/*
 * Checks when the music manager moves on from a track: playing a list arms a delayed end call,
 * which then replays, picks again or falls silent according to the list's loop type. The tests
 * advance time in fixed steps and look at the current source, the last track and whether the end
 * call is pending. Pausing, stopping and a stopped game clock must each keep that call in line
 * with the music, and the last test drives the manager through player components.
 */
#include <gtest/gtest.h>

#include "NorvixGames/AudioSystem/AudioManager.h"
#include "NorvixGames/AudioSystem/MusicManager.h"
#include "NorvixGames/AudioSystem/MusicPlayer.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

using namespace Engine;
using namespace NorvixGames::AudioSystem;

namespace {

class MusicManagerTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        AudioManager::Initialize();
        MusicManager::Initialize();
    }
    static AudioType* Track(const std::string& name, float seconds) {
        AudioType::Data data;
        data.Clip = AudioClip::Create(name + "Clip", seconds);
        data.Volume = 1.f;
        return AudioType::Create(name, data);
    }
    static MusicManager& Manager() { return *MusicManager::Instance(); }
    // Null while nothing plays, for example after Stop; a replay puts a different source here,
    // which is how the tests recognise a fresh start.
    static AudioSource* Source() { return Manager().LastMusicSource(); }
    // Steps in quarter seconds (exact in binary).
    void Run(float seconds) {
        // A length that is no multiple of 0.25 is rounded up to the next step. Run(10) takes 40
        // steps, with no rounding error in the sum.
        for (float t = 0.f; t < seconds; t += 0.25f) Step(0.25f);
    }
};

TEST_F(MusicManagerTest, PausedTenSecondsIntoASixtySecondTrackItEndsFiftySecondsAfterContinue) {
    auto* track = Track("Theme", 60.f);
    auto* playlist = MusicType::Create("Menu", MusicType::LoopType::LastMusic, {track});
    MusicManager::Play(playlist);
    Run(10.f);
    MusicManager::Pause();
    // A call left pending would go on counting through the pause and cut the track short after
    // Continue.
    EXPECT_FALSE(Manager().IsInvoking(MusicManager::CompleteCall));
    Run(30.f);
    EXPECT_FLOAT_EQ(Source()->Time(), 10.f);
    MusicManager::Continue();
    auto* before = Source();
    // 10 + 49.75 is 59.75 seconds of play, just inside the track; the next half second takes it to
    // 60.25, past the end.
    Run(49.75f);
    EXPECT_EQ(Source(), before) << "the end step ran early";
    Run(0.5f);
    EXPECT_NE(Source(), before) << "LastMusic replays on a fresh source at the end";
    EXPECT_TRUE(Source()->IsPlaying());
    EXPECT_LT(Source()->Time(), 1.f);
}

TEST_F(MusicManagerTest, AOneTrackRandomListPlaysItsTrackAgainAtEachEnd) {
    auto* track = Track("Drive", 5.f);
    MusicManager::Play(MusicType::Create("Road", MusicType::LoopType::RandomMusic, {track}));
    for (int end = 0; end < 3; ++end) {
        // Each round lasts a quarter second longer than the track. Three rounds make 15.75
        // seconds, which is past the third end at 15 and well short of a fourth.
        Run(5.25f);
        ASSERT_NE(Source(), nullptr);
        EXPECT_EQ(Manager().LastMusic(), track);
        EXPECT_TRUE(Source()->IsPlaying()) << "after end " << end;
    }
}

TEST_F(MusicManagerTest, ANoneListFallsSilentAtTheEndWithNothingArmed) {
    MusicManager::Play(MusicType::Create("Once", MusicType::LoopType::None, {Track("Jingle", 2.f)}));
    Run(2.5f);
    EXPECT_FALSE(Source()->IsPlaying());
    EXPECT_FALSE(Manager().IsInvoking(MusicManager::CompleteCall));
}

TEST_F(MusicManagerTest, PlayingASecondListStopsTheFirstAndDestroysItsSource) {
    auto* first = Track("First", 30.f);
    MusicManager::Play(MusicType::Create("A", MusicType::LoopType::None, {first}));
    // A Ref turns false once its object is destroyed, which a plain pointer could not show.
    Ref<AudioSource> old = Source();
    auto* second = Track("Second", 30.f);
    MusicManager::Play(MusicType::Create("B", MusicType::LoopType::None, {second}));
    Step();
    EXPECT_FALSE(old);
    EXPECT_EQ(Manager().LastMusic(), second);
    EXPECT_TRUE(Source()->IsPlaying());
}

TEST_F(MusicManagerTest, CallsAfterStopAreSafeAndReplayStartsAFreshSourceFromTheBeginning) {
    MusicManager::Play(MusicType::Create("Menu", MusicType::LoopType::LastMusic, {Track("Theme", 20.f)}));
    Run(4.f);
    Ref<AudioSource> playing = Source();
    MusicManager::Replay();
    Step();
    EXPECT_FALSE(playing);
    EXPECT_TRUE(Source()->IsPlaying());
    EXPECT_LT(Source()->Time(), 0.1f);

    MusicManager::Stop();
    EXPECT_EQ(Source(), nullptr);
    // With nothing playing, each of these calls must do nothing, and in particular Continue must
    // not arm the end call.
    MusicManager::Pause();
    MusicManager::Continue();
    MusicManager::Stop();
    EXPECT_FALSE(Manager().IsInvoking(MusicManager::CompleteCall));
    // Longer than the 20-second track, so an end call that survived the stop would have replayed
    // it by now.
    Run(30.f);
    EXPECT_EQ(Source(), nullptr) << "nothing plays again after a stop";
    // Stop drops the source but not the list, so Replay still knows what to start.
    MusicManager::Replay();
    ASSERT_NE(Source(), nullptr);
    EXPECT_TRUE(Source()->IsPlaying());
}

TEST_F(MusicManagerTest, AnEmptyListOrATrackWithoutLengthArmsNothing) {
    MusicManager::Play(MusicType::Create("Empty", MusicType::LoopType::RandomMusic, {}));
    EXPECT_EQ(Source(), nullptr);
    // A looping list is the telling case: an end call for a track of no length would fall due at
    // once and replay it again and again.
    MusicManager::Play(MusicType::Create("Silent", MusicType::LoopType::RandomMusic, {Track("Nothing", 0.f)}));
    EXPECT_FALSE(Manager().IsInvoking(MusicManager::CompleteCall));
    Run(1.f);
}

TEST_F(MusicManagerTest, TheEndStepWaitsWhileTheGameClockStands) {
    MusicManager::Play(MusicType::Create("Menu", MusicType::LoopType::None, {Track("Theme", 2.f)}));
    Time::SetTimeScale(0.f);
    // Five seconds of steps would outlast the two-second track if the end call ran on unscaled
    // time.
    Run(5.f);
    EXPECT_TRUE(Manager().IsInvoking(MusicManager::CompleteCall));
    // The scale is set through a static call, so it is put back before the next test.
    Time::SetTimeScale(1.f);
}

TEST_F(MusicManagerTest, APlayerStopsOnDisableEvenMusicAnotherPlayerStarted) {
    auto* playlist = MusicType::Create("Menu", MusicType::LoopType::None, {Track("Theme", 20.f)});
    auto* starter = Make("Starter");
    starter->SetActive(false);
    auto* a = starter->AddComponent<MusicPlayer>();
    a->type = playlist;
    a->playMethod = MusicPlayer::PlayMethod::Created;
    starter->SetActive(true);
    ASSERT_NE(Source(), nullptr);

    // This player has no list of its own and started nothing; disabling it stops the music all the
    // same.
    auto* stopper = Make("Stopper")->AddComponent<MusicPlayer>();
    stopper->stopMethod = MusicPlayer::StopMethod::Disabled;
    stopper->GetSceneObject()->SetActive(false);
    EXPECT_EQ(Source(), nullptr);
}

} // namespace
