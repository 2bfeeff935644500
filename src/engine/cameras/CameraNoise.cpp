/*
 * Shakes a camera state with six independent noise curves, three for position and three for
 * rotation, all sampled at one accumulated time.
 */
#include "engine/cameras/CameraNoise.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine {

namespace {
// -1..1 from a lattice point and a seed.
float Gradient(int32_t point, uint32_t seed) {
    uint32_t h = static_cast<uint32_t>(point) * 0x9E3779B1u ^ (seed * 0x85EBCA77u + 0xC2B2AE3Du);
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    // The low 24 bits, 0 to 16777215, divide to 0..2 and shift to -1..1.
    return static_cast<float>(h & 0xFFFFFFu) / 8388607.5f - 1.f;
}
} // namespace

float CameraNoise::Perlin(float x, uint32_t seed) {
    float floor = std::floor(x);
    auto cell = static_cast<int32_t>(floor);
    float f = x - floor;
    // This fade has zero slope and curvature at 0 and 1, so neighbouring cells join smoothly.
    float u = f * f * f * (f * (f * 6.f - 15.f) + 10.f);
    float n = Mathf::LerpUnclamped(Gradient(cell, seed) * f, Gradient(cell + 1, seed) * (f - 1.f), u);
    // Raw noise peaks at 0.5, halfway between opposite gradients of 1 and -1; doubling fills the
    // range.
    return Mathf::Clamp(n * 2.f, -1.f, 1.f);
}

void CameraNoise::MutateCameraState(const VirtualCamera&, CameraState& state, float deltaTime) {
    // Accumulating time lets the frequency gain change without a jump in the shake.
    if (deltaTime > 0.f) noiseTime += deltaTime * frequencyGain;
    float t = noiseTime * profile.Frequency;
    Vector3 position, rotation;
    for (int axis = 0; axis < 3; ++axis) {
        // Each seed owns six curves: seed 1 uses 6 to 8 here and 9 to 11 for rotation.
        position[axis] = profile.PositionAmplitude[axis] * Perlin(t, seed * 6u + static_cast<uint32_t>(axis));
        rotation[axis] = profile.RotationAmplitude[axis] * Perlin(t, seed * 6u + 3u + static_cast<uint32_t>(axis));
    }
    // Must come before the rotation changes, so the shift uses the unshaken axes.
    state.Position += state.Rotation * (position * amplitudeGain);
    state.Rotation = state.Rotation * Quaternion::Euler(rotation * amplitudeGain);
}

} // namespace Engine
