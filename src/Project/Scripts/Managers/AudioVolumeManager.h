#pragma once
#include "engine/core/Json.h"

namespace Project {

// The saved master volume of the game, applied to the audio listener.
class AudioVolumeManager {
public:
    // Stored files name the volume field "Density".
    struct AudioData {
        float Density = 1.f;
        ENGINE_FIELDS(Density)
    };
    static constexpr const char* SaveKey = "audio_data";

    // Applies the stored volume; runs after the first scene.
    static void Init();
    // The stored volume, 1 when none is stored.
    static float GetVolume();
    // Stores max(volume, 0) and applies it; a volume that is not finite is refused and logged.
    static void SetVolume(float volume);
};

} // namespace Project
