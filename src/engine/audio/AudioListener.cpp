/*
 * Forwards the master volume and pause to the current runtime's AudioService, which applies them
 * when it advances sources and syncs the device.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioService.h"

namespace Engine {

float AudioListener::Volume() { return AudioService::Get().listenerVolume; }

void AudioListener::SetVolume(float value) { AudioService::Get().listenerVolume = value; }

bool AudioListener::IsPaused() { return AudioService::Get().listenerPaused; }

void AudioListener::SetPause(bool paused) { AudioService::Get().listenerPaused = paused; }

} // namespace Engine
