/*
 * Answers time queries by reading the current Runtime on each call, so no clock state is kept
 * here. The inFixedStep flag switches the delta and scaled time values, while unscaled total time,
 * real time and FixedTime ignore it.
 */
#include "engine/core/Time.h"

#include "engine/core/Runtime.h"

namespace Engine {

namespace {
Runtime& R() { return Runtime::Current(); }
} // namespace

float Time::DeltaTime() { return R().inFixedStep ? R().fixedDeltaTime : R().deltaTime; }
float Time::UnscaledDeltaTime() { return R().inFixedStep ? R().fixedDeltaTime : R().unscaledDeltaTime; }
float Time::TimeSinceStart() { return static_cast<float>(R().inFixedStep ? R().fixedTime : R().time); }
float Time::UnscaledTimeSinceStart() { return static_cast<float>(R().unscaledTime); }
// Keeps the precision the float version loses: near 100000 seconds, neighbouring floats are about
// 0.008 s apart.
double Time::TimeAsDouble() { return R().inFixedStep ? R().fixedTime : R().time; }
float Time::RealtimeSinceStartup() { return static_cast<float>(R().realtime); }
float Time::TimeScale() { return R().timeScale; }
// Negative values become 0, so -0.5 stores 0.
void Time::SetTimeScale(float value) { R().timeScale = value < 0 ? 0 : value; }
float Time::FixedDeltaTime() { return R().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float value) { R().fixedDeltaTime = value; }
float Time::FixedTime() { return static_cast<float>(R().fixedTime); }
float Time::MaximumDeltaTime() { return R().maximumDeltaTime; }
uint64_t Time::FrameCount() { return R().frameCount; }
bool Time::InFixedTimeStep() { return R().inFixedStep; }

} // namespace Engine
