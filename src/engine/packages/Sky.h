#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/math/Color.h"

namespace Engine {

class Camera;
class Light;

// The sky's clock: a date and time of day that runs, while simulated, through one whole day in
// CycleLengthInMinutes() of scaled time; the day (06:00 to 18:00) takes DayLengthShare() of the
// cycle and the night the NightLengthShare().
class SkyTime {
public:
    SkyTime();

    int Hours() const { return now.Hour(); }
    // Wraps into 0..23 on the same date.
    void SetHours(int hours);
    int Minutes() const { return now.Minute(); }
    // Wraps into 0..59 within the same hour.
    void SetMinutes(int minutes);
    DateTime Now() const { return now; }
    void SetDateTime(DateTime value) { now = value; }

    float CycleLengthInMinutes() const { return cycleLengthInMinutes; }
    void SetCycleLengthInMinutes(float minutes) { cycleLengthInMinutes = minutes; }
    float DayLengthShare() const { return dayLengthShare; }
    void SetDayLengthShare(float share) { dayLengthShare = share; }
    float NightLengthShare() const { return nightLengthShare; }
    void SetNightLengthShare(float share) { nightLengthShare = share; }

    bool Simulate() const { return simulate; }
    void SetSimulate(bool value) { simulate = value; }

    // Moves the clock by `seconds` of scaled time when simulated; a cycle or share that is not a
    // positive finite number holds the clock still in that half of the day.
    void Advance(float seconds);

    // Hours since midnight with the fraction, 0 to 24.
    double HourOfDay() const { return now.TimeOfDay().TotalHours(); }

private:
    // Game seconds that pass per second of scaled time in the half of the day that holds `hour`.
    double Rate(double hour) const;

    DateTime now;
    float cycleLengthInMinutes = 24.f;
    float dayLengthShare = 0.5f;
    float nightLengthShare = 0.5f;
    bool simulate = false;
};

// The sky's weather: the types in a fixed order and the target type, changed at once.
class SkyWeather {
public:
    struct Type {
        std::string Name;
        Color Tint;           // multiplies the sky colour
        float LightFactor;    // multiplies the sun's intensity
    };

    static const std::vector<Type>& Types();
    // -1 for a name that is no type.
    static int IndexOf(std::string_view name);

    const Type& Target() const { return Types()[target]; }
    int TargetIndex() const { return target; }
    // Changes to the named type at once; an unknown name keeps the weather and returns false.
    bool ChangeWeatherInstant(std::string_view name);
    void ChangeWeatherInstant(int index);

private:
    int target = 0;
};

// The sky of a scene: owns the clock and the weather, advances the clock on scaled time and tints
// what the renderer reads: the background of the main camera while it clears to the sky, and the
// sun's colour and intensity.
class Sky : public Behaviour {
public:
    // Scene data. Empty: the main camera, and the first directional light.
    Ref<Camera> camera;
    Ref<Light> sun;
    float SunIntensity = 1.2f;

    // The first enabled sky, or none.
    static Sky* Instance();

    SkyTime& Time() { return time; }
    const SkyTime& Time() const { return time; }
    SkyWeather& Weather() { return weather; }
    const SkyWeather& Weather() const { return weather; }

    // Colours of the present time and weather.
    Color SkyColor() const;
    Color SunColor() const;
    float SunIntensityNow() const;
    // Writes the colours to the camera and the sun now.
    void Apply();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

private:
    // Height of the sun: 1 at noon, 0 at 06:00 and 18:00, -1 at midnight.
    float SunHeight() const;

    SkyTime time;
    SkyWeather weather;
};

} // namespace Engine
