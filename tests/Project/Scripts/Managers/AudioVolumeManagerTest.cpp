/*
 * Checks that SetVolume, the stored record and the audio listener agree on one volume. SetVolume
 * has to write both the store and the listener, while Init carries a stored value to the listener
 * when the game starts. The cases cover an empty store, negative volumes, volumes above 1 and
 * volumes that are not finite.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "NorvixGames/QuickDatabase/QuickDB.h"
#include "Project/Scripts/Managers/AudioVolumeManager.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"

using NorvixGames::QuickDatabase::QuickDB;
using Project::AudioVolumeManager;

namespace {

class AudioVolumeManagerTest : public TestSupport::RuntimeTest {};

TEST_F(AudioVolumeManagerTest, NothingStoredGivesFullVolumeAfterTheFirstScene) {
    // Moves the listener off 1 first, so that the 1 read below has to come from Init.
    Engine::AudioListener::SetVolume(0.25f);
    AudioVolumeManager::Init();
    EXPECT_FLOAT_EQ(Engine::AudioListener::Volume(), 1.f);
}

TEST_F(AudioVolumeManagerTest, SetVolumeStoresAndAppliesItAndANegativeVolumeAsZero) {
    struct Case {
        float given, applied;
    };
    for (const Case c : {Case{0.4f, 0.4f}, Case{-0.5f, 0.f}, Case{1.5f, 1.5f}}) {
        AudioVolumeManager::SetVolume(c.given);
        EXPECT_FLOAT_EQ(Engine::AudioListener::Volume(), c.applied) << c.given;
        EXPECT_FLOAT_EQ(AudioVolumeManager::GetVolume(), c.applied) << c.given;
    }
    // Holds the last case of the loop. A volume above 1 is kept as it is, and the JSON field is
    // named Density.
    EXPECT_EQ(QuickDB::GetDataString(AudioVolumeManager::SaveKey), R"({"Density":1.5})");
}

TEST_F(AudioVolumeManagerTest, AStoredNegativeVolumeReadsAsSilence) {
    // Writes the record directly, since SetVolume would store 0 instead of -3. The clamp checked
    // here is the one made on reading.
    QuickDB::Set<AudioVolumeManager::AudioData>(AudioVolumeManager::SaveKey, AudioVolumeManager::AudioData{-3.f});
    EXPECT_FLOAT_EQ(AudioVolumeManager::GetVolume(), 0.f);
    AudioVolumeManager::Init();
    EXPECT_FLOAT_EQ(Engine::AudioListener::Volume(), 0.f);
}

TEST_F(AudioVolumeManagerTest, AVolumeThatIsNotFiniteIsRefused) {
    AudioVolumeManager::SetVolume(0.6f);
    Engine::Log::Capture log;
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        AudioVolumeManager::SetVolume(bad);
        EXPECT_FLOAT_EQ(AudioVolumeManager::GetVolume(), 0.6f);
        EXPECT_FLOAT_EQ(Engine::AudioListener::Volume(), 0.6f);
    }
    // One warning for each refused value.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 2u);
}

} // namespace
