#pragma once
#include <cstdint>

namespace Engine {

// The clock of the current runtime. Inside a physics step DeltaTime is the fixed step and Time
// the physics time.
class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float TimeSinceStart();         // scaled
    static float UnscaledTimeSinceStart(); // unscaled
    static double TimeAsDouble();
    static float RealtimeSinceStartup();
    static float TimeScale();
    static void SetTimeScale(float value);
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float value);
    static float FixedTime();
    static float MaximumDeltaTime();
    static uint64_t FrameCount();
    static bool InFixedTimeStep();
};

} // namespace Engine
