/*
 * Checks that the audio manager keeps one source for each audio type, replaces sources that have
 * been destroyed and carries them across scene loads. The fixture initializes the manager before
 * each test and builds types with distinctive settings, which the tests then look for on the
 * sources. The remaining tests cover the initializer component, which applies a type to a source
 * on its own object, and the ranges an audio type keeps its values in.
 */
#include <gtest/gtest.h>

#include "NorvixGames/AudioSystem/AudioManager.h"
#include "NorvixGames/AudioSystem/AudioSourceInitializer.h"
#include "TestSupport/RuntimeTest.h"
#include "engine/audio/AudioService.h"
#include "engine/core/SceneManager.h"

using namespace Engine;
using namespace NorvixGames::AudioSystem;

namespace {

class AudioManagerTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override { AudioManager::Initialize(); }
    // Play on creation is on by default here, so the tests that expect a silent source would fail
    // if the pool obeyed it.
    AudioType* Type(const std::string& name, float volume = 0.5f, bool playOnCreate = true) {
        AudioType::Data data;
        data.Clip = AudioClip::Create(name + "Clip", 2.f);
        data.Volume = volume;
        data.Pitch = 1.5f;
        data.Loop = true;
        data.PlayOnCreate = playOnCreate;
        return AudioType::Create(name, data);
    }
};

TEST_F(AudioManagerTest, OneSourcePerTypeNamedAfterItUnderTheManagerAndNeverPlayingByItself) {
    auto* coin = Type("Coin");
    auto* spin = Type("Spin");
    auto* a = AudioManager::GetAudioSource(coin);
    EXPECT_EQ(AudioManager::GetAudioSource(coin), a);
    auto* b = AudioManager::GetAudioSource(spin);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->GetSceneObject()->Name(), "Coin (Instance)");
    EXPECT_EQ(b->GetSceneObject()->Parent(), AudioManager::Instance()->GetSceneObject());
    EXPECT_EQ(a->Clip(), coin->Clip());
    EXPECT_FLOAT_EQ(a->Volume(), 0.5f);
    EXPECT_FLOAT_EQ(a->Pitch(), 1.5f);
    EXPECT_TRUE(a->Loop());
    // A step passes before the check, so a start delayed until the first update would show as
    // well.
    Step();
    EXPECT_FALSE(a->IsPlaying()) << "play on creation does not start a pooled source";
}

TEST_F(AudioManagerTest, ASourceRequestedWhileASceneIsBuiltDoesNotPlayByItself) {
    runtime->SuspendAwakeForTest();
    // The request falls between suspend and resume, and silence is checked only after the resume
    // and a step, when any delayed start has had its chance.
    auto* source = AudioManager::GetAudioSource(Type("Coin"));
    runtime->ResumeAwakeForTest();
    Step();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioManagerTest, ADestroyedSourceIsReplacedAndDestroyingAnUnknownTypeDoesNothing) {
    auto* coin = Type("Coin");
    Ref<AudioSource> first(AudioManager::GetAudioSource(coin));
    AudioManager::DestroyAudioSource(coin);
    // This type never had a source requested, so there is nothing to destroy.
    AudioManager::DestroyAudioSource(Type("Never"));
    Step();
    EXPECT_FALSE(first);
    auto* fresh = AudioManager::GetAudioSource(coin);
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, first.Get());

    // Here the object is destroyed directly, without telling the manager, which must notice by
    // itself that its source is gone.
    Object::Destroy(fresh->GetSceneObject());
    Step();
    EXPECT_NE(AudioManager::GetAudioSource(coin), nullptr);
}

TEST_F(AudioManagerTest, PooledSourcesSurviveSceneLoads) {
    SceneRegistry::Register("AudioNext", 70, [] {});
    auto* source = AudioManager::GetAudioSource(Type("Music"));
    source->Play();
    SceneManager::LoadSceneAsync("AudioNext");
    Frames(2);
    // Both the object and its playback are checked: a source recreated or restarted silently by
    // the load would not do.
    EXPECT_TRUE(source->GetSceneObject());
    EXPECT_TRUE(source->IsPlaying());
    SceneRegistry::Unregister("AudioNext");
}

TEST_F(AudioManagerTest, TheInitializerAppliesTheTypeAndStartsItWhenAsked) {
    auto* object = Make("speaker");
    // The object stays inactive until the type is assigned, so the initializer has it when
    // activation starts it.
    object->SetActive(false);
    auto* source = object->AddComponent<AudioSource>();
    auto* init = object->AddComponent<AudioSourceInitializer>();
    init->audio = Type("Horn", 0.25f, true);
    object->SetActive(true);
    EXPECT_EQ(init->source.Get(), source);
    EXPECT_FLOAT_EQ(source->Volume(), 0.25f);
    EXPECT_TRUE(source->IsPlaying());
}

TEST(AudioTypeTest, ValuesAreKeptInTheirRanges) {
    AudioType::Data data;
    data.Pitch = 5.f;
    data.Volume = -1.f;
    data.SpatialBlend = 2.f;
    AudioType type("T", data);
    // Each input lies outside its range and lands on the nearest limit: pitch 5 becomes 3, volume
    // -1 becomes 0 and spatial blend 2 becomes 1.
    EXPECT_FLOAT_EQ(type.Pitch(), 3.f);
    EXPECT_FLOAT_EQ(type.Volume(), 0.f);
    EXPECT_FLOAT_EQ(type.SpatialBlend(), 1.f);
    EXPECT_FLOAT_EQ(AudioType().Volume(), 0.f);
}

} // namespace
