#pragma once
#include <cstdint>

#include "engine/cameras/VirtualCameraComponent.h"
#include "engine/math/Vector3.h"

namespace Engine {

// Shake amplitudes per camera axis (position in units, rotation in degrees) and its frequency.
struct NoiseProfile {
    Vector3 PositionAmplitude = Vector3::Zero();
    Vector3 RotationAmplitude{0.5f, 0.5f, 0.25f};
    // Cycles per second.
    float Frequency = 1.f;
};

// Noise: shakes the camera in its own axes with smooth gradient noise. The same seed, settings and
// frame times give the same shake. The amplitude gain scales the shake; the frequency gain scales
// how fast the noise runs (at 0 it holds still where it is).
class CameraNoise : public VirtualCameraComponent {
public:
    CameraStage Stage() const override { return CameraStage::Noise; }
    void MutateCameraState(const VirtualCamera& camera, CameraState& state, float deltaTime) override;

    const NoiseProfile& Profile() const { return profile; }
    void SetProfile(const NoiseProfile& value) { profile = value; }
    float AmplitudeGain() const { return amplitudeGain; }
    void SetAmplitudeGain(float value) { amplitudeGain = value; }
    float FrequencyGain() const { return frequencyGain; }
    void SetFrequencyGain(float value) { frequencyGain = value; }
    uint32_t Seed() const { return seed; }
    void SetSeed(uint32_t value) { seed = value; }

    // Gradient noise in -1..1, 0 at whole numbers; each seed gives its own curve.
    static float Perlin(float x, uint32_t seed);

private:
    NoiseProfile profile;
    float amplitudeGain = 1.f;
    float frequencyGain = 1.f;
    uint32_t seed = 0;
    float noiseTime = 0.f;
};

} // namespace Engine
