/*
 * Runs a day clock and colours the camera background and the sun light from it. Update advances
 * the clock and LateUpdate applies the result, so the frame shows the new hour. SunHeight turns
 * the hour into a value from -1 to 1 that the sky colour, light colour and intensity share; the
 * weather then scales the sky colour and the intensity. Enabled skies register in a shared list
 * whose first live entry Instance returns.
 */
#include "engine/packages/Sky.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderService.h"

namespace Engine {

namespace {

constexpr double DayStartHour = 6.0;
constexpr double DayEndHour = 18.0;
constexpr double SecondsPerHour = 3600.0;

std::vector<Ref<Sky>>& EnabledSkies() {
    static std::vector<Ref<Sky>> skies;
    return skies;
}

// In C++ the remainder takes the sign of the dividend, so -1 with modulus 24 is first -1 and
// becomes 23.
int PositiveModulo(int value, int modulus) {
    const int r = value % modulus;
    return r < 0 ? r + modulus : r;
}

// Night, horizon and noon colours of a clear sky, blended by the sun's height.
constexpr Color NightSky{0.02f, 0.03f, 0.09f, 1.f};
constexpr Color HorizonSky{0.85f, 0.50f, 0.32f, 1.f};
constexpr Color NoonSky{0.42f, 0.64f, 0.95f, 1.f};
constexpr Color HorizonSun{1.f, 0.62f, 0.38f, 1.f};
constexpr Color NoonSun{1.f, 0.97f, 0.90f, 1.f};
constexpr Color MoonLight{0.55f, 0.62f, 0.85f, 1.f};
constexpr float MoonIntensity = 0.08f;

} // namespace

SkyTime::SkyTime() : now(2024, 1, 1, 12, 0, 0) {}

void SkyTime::SetHours(int hours) {
    const TimeSpan day = now.TimeOfDay();
    // Only the hour changes; minutes, seconds and fractions are kept and the date stays the same.
    // At 09:30, setting 25 gives 01:30.
    const int64_t keep = day.Ticks() % TimeSpan::TicksPerHour;
    now = DateTime(now.Ticks() - day.Ticks() + PositiveModulo(hours, 24) * TimeSpan::TicksPerHour + keep);
}

void SkyTime::SetMinutes(int minutes) {
    const int64_t inHour = now.Ticks() % TimeSpan::TicksPerHour;
    const int64_t keep = inHour % TimeSpan::TicksPerMinute;
    now = DateTime(now.Ticks() - inHour + PositiveModulo(minutes, 60) * TimeSpan::TicksPerMinute + keep);
}

double SkyTime::Rate(double hour) const {
    const bool isDay = hour >= DayStartHour && hour < DayEndHour;
    const double share = isDay ? dayLengthShare : nightLengthShare;
    const double halfSeconds = static_cast<double>(cycleLengthInMinutes) * 60.0 * share;
    if (!std::isfinite(halfSeconds) || halfSeconds <= 0.0) return 0.0;
    // Sky seconds per real second. With a 24-minute cycle and a share of 0.5, the half lasts 720 s
    // and 43200 / 720 gives 60.
    return (DayEndHour - DayStartHour) * SecondsPerHour / halfSeconds;
}

void SkyTime::Advance(float seconds) {
    if (!simulate || !std::isfinite(seconds) || seconds <= 0.f) return;
    double left = seconds;
    // At most one change of half per pass, so a long step crosses dawn and dusk at their own rates.
    for (int pass = 0; pass < 8 && left > 0.0; ++pass) {
        const double hour = HourOfDay();
        const double rate = Rate(hour);
        if (rate <= 0.0) return;
        // The next dawn or dusk as an hour count: at 20:00 it is 30, ten hours on.
        double boundary = hour < DayStartHour ? DayStartHour : hour < DayEndHour ? DayEndHour : 24.0 + DayStartHour;
        const double toBoundary = (boundary - hour) * SecondsPerHour / rate;
        const double used = std::min(left, toBoundary);
        const auto ticks = static_cast<int64_t>(std::llround(used * rate * TimeSpan::TicksPerSecond));
        if (now.Ticks() > DateTime::MaxTicks - ticks) return;
        // Reaching the boundary moves the clock by at least one tick, or rounding could leave it
        // just short and waste the remaining passes.
        now = now.AddTicks(std::max<int64_t>(ticks, used == toBoundary ? 1 : 0));
        left -= used;
    }
}

const std::vector<SkyWeather::Type>& SkyWeather::Types() {
    static const std::vector<Type> types = {
        {"Clear", {1.f, 1.f, 1.f, 1.f}, 1.f},        {"Cloudy", {0.78f, 0.80f, 0.84f, 1.f}, 0.7f},
        {"Rain", {0.58f, 0.62f, 0.68f, 1.f}, 0.5f},  {"Storm", {0.38f, 0.40f, 0.46f, 1.f}, 0.3f},
        {"Fog", {0.86f, 0.86f, 0.86f, 1.f}, 0.6f},   {"Snow", {0.92f, 0.94f, 1.f, 1.f}, 0.8f},
    };
    return types;
}

int SkyWeather::IndexOf(std::string_view name) {
    const auto& types = Types();
    for (size_t i = 0; i < types.size(); ++i)
        if (types[i].Name == name) return static_cast<int>(i);
    return -1;
}

bool SkyWeather::ChangeWeatherInstant(std::string_view name) {
    const int index = IndexOf(name);
    if (index < 0) return false;
    target = index;
    return true;
}

void SkyWeather::ChangeWeatherInstant(int index) {
    if (index >= 0 && index < static_cast<int>(Types().size())) target = index;
}

Sky* Sky::Instance() {
    auto& skies = EnabledSkies();
    std::erase_if(skies, [](const Ref<Sky>& s) { return !s; });
    return skies.empty() ? nullptr : skies.front().Get();
}

void Sky::OnEnable() { EnabledSkies().push_back(Ref<Sky>(this)); }

void Sky::OnDisable() {
    auto& skies = EnabledSkies();
    std::erase_if(skies, [this](const Ref<Sky>& s) { return !s || s.Get() == this; });
}

float Sky::SunHeight() const {
    // Hour 6 gives 0, 12 gives 1, 18 gives 0 and midnight gives -1.
    const double angle = (time.HourOfDay() - DayStartHour) / (DayEndHour - DayStartHour) * std::numbers::pi;
    return static_cast<float>(std::sin(angle));
}

Color Sky::SkyColor() const {
    const float h = SunHeight();
    // The square root brings the noon colour in fast after dawn: at height 0.25 the blend is
    // already 0.6. Below the horizon the night factor reaches 1 at -0.25, about an hour after
    // 18:00.
    const Color clear = h >= 0.f ? Color::Lerp(HorizonSky, NoonSky, std::sqrt(h) * 1.2f)
                                 : Color::Lerp(HorizonSky, NightSky, -h * 4.f);
    Color c = clear * weather.Target().Tint;
    c.a = 1.f;
    return c;
}

Color Sky::SunColor() const {
    const float h = SunHeight();
    return h > 0.f ? Color::Lerp(HorizonSun, NoonSun, h * 2.f) : MoonLight;
}

float Sky::SunIntensityNow() const {
    const float h = SunHeight();
    const float base = h > 0.f ? SunIntensity * std::min(1.f, h * 1.5f) : 0.f;
    // Moonlight is a floor rather than an addition, and the weather dims it as well: 0.08 under
    // Storm gives 0.024.
    return std::max(base, MoonIntensity) * weather.Target().LightFactor;
}

void Sky::Apply() {
    Camera* view = camera ? camera.Get() : Camera::Main();
    // A camera that clears with something other than Skybox keeps its own background.
    if (view && view->ClearFlags() == CameraClearFlags::Skybox) view->SetBackgroundColor(SkyColor());
    Light* light = sun.Get();
    // Without an assigned sun, the first directional light found is driven.
    if (!light) {
        for (const auto& l : RenderService::Get().Lights())
            if (l && l->Type() == LightType::Directional) {
                light = l.Get();
                break;
            }
    }
    if (light) {
        light->SetColor(SunColor());
        light->SetIntensity(SunIntensityNow());
    }
}

void Sky::Update() { time.Advance(Engine::Time::DeltaTime()); }

void Sky::LateUpdate() { Apply(); }

} // namespace Engine
