/*
 * Checks the data side of audio without listening to it: exposed mixer parameters, mixer groups,
 * and how clips are found by name. A clip comes from a JSON file in the resource folder or from a
 * registered factory, and the clip fixture sets up and removes both around its tests.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

#include "TestSupport/RuntimeTest.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Resources.h"

using namespace Engine;

namespace {

using AudioMixerTest = TestSupport::RuntimeTest;

TEST_F(AudioMixerTest, ExposedParametersSetReadAndClear) {
    auto* mixer = AudioMixer::Create("Main");
    mixer->ExposeParameter("MusicVolume", 0.f);

    float value = 5.f;
    EXPECT_TRUE(mixer->GetFloat("MusicVolume", value));
    EXPECT_FLOAT_EQ(value, 0.f);
    EXPECT_TRUE(mixer->SetFloat("MusicVolume", -80.f));
    EXPECT_TRUE(mixer->GetFloat("MusicVolume", value));
    EXPECT_FLOAT_EQ(value, -80.f);
    // Clearing drops the value that was set and brings back the one given when the parameter was
    // exposed.
    EXPECT_TRUE(mixer->ClearFloat("MusicVolume"));
    mixer->GetFloat("MusicVolume", value);
    EXPECT_FLOAT_EQ(value, 0.f);

    // A value no call should produce: it must still be there after the failed read, as an unknown
    // parameter leaves the output untouched.
    value = 5.f;
    EXPECT_FALSE(mixer->SetFloat("SfxVolume", -6.f));
    EXPECT_FALSE(mixer->GetFloat("SfxVolume", value));
    EXPECT_FALSE(mixer->ClearFloat("SfxVolume"));
    EXPECT_FLOAT_EQ(value, 5.f);
    EXPECT_FALSE(mixer->HasParameter("SfxVolume"));
}

TEST_F(AudioMixerTest, GroupsKnowTheirMixer) {
    auto* mixer = AudioMixer::Create("Main");
    auto* music = mixer->CreateGroup("Music");
    auto* sfx = mixer->CreateGroup("Sfx");
    EXPECT_EQ(music->Name(), "Music");
    EXPECT_EQ(music->Mixer(), mixer);
    EXPECT_EQ(mixer->FindGroup("Sfx"), sfx);
    EXPECT_EQ(mixer->FindGroup("Voice"), nullptr);
    EXPECT_EQ(mixer->Groups().size(), 2u);
}

class AudioClipTest : public TestSupport::RuntimeTest {
protected:
    // Built from the base fixture's data folder, which exists by then because base classes are
    // constructed first.
    std::filesystem::path folder = dataDir.Root() / "Resources";

    void SetUp() override {
        std::filesystem::create_directories(folder / "Audio");
        // The stream is a temporary, so the file is written and closed by the end of this
        // statement.
        std::ofstream(folder / "Audio" / "Engine.json") << R"({"length": 2.5, "channels": 2})";
        Resources::SetDirectory(folder);
    }
    // Directory and factories are static, so they are reset after each test, including those that
    // registered no factory.
    void TearDown() override {
        Resources::UnregisterFactory("Audio/Horn");
        Resources::SetDirectory({});
    }
};

TEST_F(AudioClipTest, LoadsByNameFromTheAudioFolderOnce) {
    auto* clip = AudioClip::Load("Engine");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "Engine");
    EXPECT_FLOAT_EQ(clip->Length(), 2.5f);
    EXPECT_EQ(clip->Channels(), 2);
    // The JSON names no frequency, so this is the default.
    EXPECT_EQ(clip->Frequency(), 44100);
    // The second load returns the same object instead of reading the file again.
    EXPECT_EQ(AudioClip::Load("Engine"), clip);
    EXPECT_EQ(AudioClip::Load("Missing"), nullptr);
}

TEST_F(AudioClipTest, LoadsFromARegisteredFactory) {
    // The factory is registered under the path with its folder, while Load takes the bare name.
    // The clip is created without a name and receives "Horn" on loading.
    Resources::RegisterFactory("Audio/Horn", [] { return std::make_unique<AudioClip>("", 0.75f); });
    auto* clip = AudioClip::Load("Horn");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "Horn");
    EXPECT_FLOAT_EQ(clip->Length(), 0.75f);
}

TEST_F(AudioClipTest, CreateRejectsANegativeLength) {
    EXPECT_THROW(AudioClip::Create("Bad", -1.f), std::invalid_argument);
}

} // namespace
