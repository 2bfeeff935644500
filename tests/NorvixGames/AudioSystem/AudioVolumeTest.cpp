/*
 * Follows a volume from the stored record through its change event to a mixer parameter in
 * decibels, and from there to a slider bound to the same data. The fixture shares one mixer and
 * one volume record, and each test adds the manager or slider it needs. Besides the normal path,
 * the tests cover clamping, non-finite values, records changed behind the volume data's back, a
 * parameter the mixer lacks and unsubscribing on destruction.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "NorvixGames/AudioSystem/AudioVolumeData.h"
#include "NorvixGames/AudioSystem/AudioVolumeManager.h"
#include "NorvixGames/AudioSystem/AudioVolumeSlider.h"
#include "NorvixGames/QuickDatabase/QuickDB.h"
#include "TestSupport/CaseName.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/core/Log.h"
#include "engine/ui/UI.h"

using namespace Engine;
using namespace NorvixGames::AudioSystem;
using NorvixGames::QuickDatabase::QuickDB;

namespace {

using TestSupport::PrintTo;

class AudioVolumeTest : public TestSupport::RuntimeTest {
protected:
    AudioMixer* mixer = [] {
        auto* m = AudioMixer::Create("Master");
        // The parameter starts at 5 dB, a level no test expects, so a manager that never wrote to
        // the mixer would be noticed.
        m->ExposeParameter("MusicVolume", 5.f);
        return m;
    }();
    AudioVolumeData* music = AudioVolumeData::Create("Music", "music_volume", 1.f);

    // Passing a name the mixer does not expose gives a manager whose entry cannot be applied.
    AudioVolumeManager* Manager(const std::string& parameter = "MusicVolume") {
        auto* manager = Make("AudioVolumeManager")->AddComponent<AudioVolumeManager>();
        AudioVolumeManager::AudioType entry;
        entry.AudioMixer = mixer;
        entry.VolumeParam = parameter;
        entry.VolumeData = music;
        manager->types.push_back(entry);
        return manager;
    }
    float Decibels() const {
        float value = 0.f;
        mixer->GetFloat("MusicVolume", value);
        return value;
    }
};

// Has the same field name as the saved volume but holds a double, so it can store a number that
// does not fit when read back as a float.
struct TooLarge {
    double value;
    ENGINE_FIELDS(value)
};

struct VolumeCase {
    const char* name;
    float set;
    float stored;
    float decibels;
};

class AudioVolumeTable : public AudioVolumeTest, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(AudioVolumeTable, SetVolumeStoresTheClampedValueNotifiesItAndTheMixerFollows) {
    const auto& c = GetParam();
    Manager();
    Step();
    // No clamped volume is negative, so -1 left here means the listener was not called; the -1
    // default in the read below marks a missing record the same way.
    float notified = -1.f;
    music->onVolumeChanged.Add([&](float v) { notified = v; });
    music->SetVolume(c.set);
    EXPECT_FLOAT_EQ(QuickDB::Get<AudioVolumeData::SaveData>("music_volume", {-1.f}).value, c.stored);
    EXPECT_FLOAT_EQ(notified, c.stored);
    EXPECT_NEAR(Decibels(), c.decibels, 0.01f);
}

// The decibels are 20 * log10(volume): 0.5 gives -6.02 and 0.1 gives -20. Zero has no finite
// logarithm and is expected at -80 instead.
INSTANTIATE_TEST_SUITE_P(AudioSystem, AudioVolumeTable,
                         ::testing::Values(VolumeCase{"Full", 1.f, 1.f, 0.f}, VolumeCase{"Half", 0.5f, 0.5f, -6.02f},
                                           VolumeCase{"Tenth", 0.1f, 0.1f, -20.f}, VolumeCase{"Zero", 0.f, 0.f, -80.f},
                                           VolumeCase{"AboveOne", 1.7f, 1.f, 0.f},
                                           VolumeCase{"BelowZero", -0.2f, 0.f, -80.f}),
                         TestSupport::CaseName());

TEST_F(AudioVolumeTest, WithNothingStoredTheMixerIsAtTheInitialValueAndNothingIsWritten) {
    Manager();
    Step();
    // The initial volume of 1 corresponds to 0 dB.
    EXPECT_FLOAT_EQ(Decibels(), 0.f);
    EXPECT_FALSE(QuickDB::Has("music_volume"));
}

TEST_F(AudioVolumeTest, ResumingFromAPauseReappliesTheStoredVolume) {
    Manager();
    Step();
    // Writing to the database directly bypasses SetVolume, so no change event reaches the manager.
    // The mixer stays at 0 dB through the pause and takes up the new value only on resuming.
    QuickDB::Set<AudioVolumeData::SaveData>("music_volume", {0.1f});
    runtime->SetApplicationPause(true);
    EXPECT_FLOAT_EQ(Decibels(), 0.f);
    runtime->SetApplicationPause(false);
    EXPECT_NEAR(Decibels(), -20.f, 0.01f);
}

TEST_F(AudioVolumeTest, ANonFiniteVolumeIsRefusedAndAStoredOneReadsAsTheLastGoodOrInitialValue) {
    music->SetVolume(0.25f);
    Log::Capture capture;
    music->SetVolume(std::nanf(""));
    music->SetVolume(INFINITY);
    EXPECT_FLOAT_EQ(music->GetVolume(), 0.25f);
    // A record edited by hand: a value beyond any float.
    QuickDB::Set<TooLarge>("music_volume", {1e39});
    EXPECT_FLOAT_EQ(music->GetVolume(), 0.25f) << "the last good version";
    // This key has no earlier good value to fall back on, so the read yields the default record,
    // whose volume is 1.
    QuickDB::Set<TooLarge>("other_volume", {1e39});
    EXPECT_FLOAT_EQ(QuickDB::Get("other_volume", AudioVolumeData::SaveData{}).value, 1.f);
}

TEST_F(AudioVolumeTest, AMixerLackingTheParameterLogsAndTheManagerUnsubscribesWhenDestroyed) {
    Log::Capture capture;
    auto* manager = Manager("Missing");
    Step();
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Missing"));
    Object::Destroy(manager->GetSceneObject());
    Step();
    // Clears the warning from the first step, so the last check sees only what SetVolume causes
    // after the manager is gone.
    capture.Clear();
    music->SetVolume(0.5f);
    EXPECT_FALSE(capture.Contains("Missing"));
}

TEST_F(AudioVolumeTest, ShowingASliderMovesItToTheStoredVolumeAndWritesNothingUntilItMoves) {
    auto* panel = Make("Panel");
    panel->SetActive(false);
    auto* slider = UI::CreateSlider("Volume", panel);
    auto* binder = panel->AddComponent<AudioVolumeSlider>();
    binder->volumeSlider = slider;
    binder->volumeData = music;
    music->SetVolume(0.3f);
    int writes = 0;
    // The listener is added after the volume is set to 0.3, so the count covers only what showing
    // and moving the slider cause.
    music->onVolumeChanged.Add([&](float) { ++writes; });
    panel->SetActive(true);
    EXPECT_FLOAT_EQ(slider->Value(), 0.3f);
    EXPECT_EQ(writes, 0);
    slider->SetValue(0.8f);
    EXPECT_EQ(writes, 1);
    EXPECT_FLOAT_EQ(music->GetVolume(), 0.8f);
}

} // namespace
