/*
 * Keeps a pool of audio sources keyed by the instance id of their sound type. A request goes
 * through the static entry to the one manager object, which returns the live source or builds and
 * configures a new one. Until the load hook has run, requests log an error and return null.
 */
#include "NorvixGames/AudioSystem/AudioManager.h"

#include "NorvixGames/AudioSystem/AudioExtensions.h"
#include "engine/core/LoadHooks.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace NorvixGames::AudioSystem {

ENGINE_LOAD_HOOK(AfterSceneLoad, &AudioManager::Initialize);

void AudioManager::Initialize() {
    auto* object = Engine::SceneObject::Create("AudioManager (Instance)");
    instance = object->AddComponent<AudioManager>();
    Engine::SceneObject::DontDestroyOnLoad(object);
}

Engine::AudioSource* AudioManager::GetAudioSource(const AudioType* audio) {
    if (!instance) {
        Engine::Log::Error("AudioManager is not initialized.");
        return nullptr;
    }
    return audio ? instance->GetOrAddSource(audio) : nullptr;
}

Engine::AudioSource* AudioManager::GetOrAddSource(const AudioType* audio) {
    auto it = sources.find(audio->InstanceId());
    // An entry can outlive its source, for example when the source was attached to an object that
    // was later destroyed, so the handle is tested too.
    if (it != sources.end() && it->second) return it->second.Get();

    auto* object = Engine::SceneObject::Create(audio->Name() + " (Instance)");
    auto* source = object->AddComponent<Engine::AudioSource>();
    object->SetParent(GetSceneObject(), true);
    AudioExtensions::SetAudio(source, audio);
    // A pooled source plays only when asked; while a scene is built its enabling comes later and
    // would otherwise start it by itself.
    source->SetPlayOnAwake(false);
    // Assignment through the index also replaces an entry whose source has gone.
    sources[audio->InstanceId()] = source;
    return source;
}

void AudioManager::DestroyAudioSource(const AudioType* audio) {
    if (!instance || !audio) return;
    auto it = instance->sources.find(audio->InstanceId());
    if (it == instance->sources.end()) return;
    // Destroys the whole object made for the source, not just the component; a dead handle only
    // has its entry erased.
    if (auto* source = it->second.Get()) Engine::Object::Destroy(source->GetSceneObject());
    instance->sources.erase(it);
}

void AudioManager::AttachAudio(const AudioType* audio, Engine::Transform* target) {
    if (auto* source = GetAudioSource(audio)) source->GetTransform()->SetParent(target, true);
}

} // namespace NorvixGames::AudioSystem
