/*
 * Evaluates a colour ramp by sampling two separately sorted key lists with one shared template,
 * which relies on the ascending time order SetKeys establishes.
 */
#include "engine/math/Gradient.h"

#include <algorithm>

namespace Engine {

namespace {

// The keys around t: the last key at or before it and the first after it.
template <class Key, class Value, class Get, class Mix>
Value Sample(const std::vector<Key>& keys, float t, GradientMode mode, Value none, Get get, Mix mix) {
    if (keys.empty()) return none;
    if (t <= keys.front().time) return get(keys.front());
    if (t >= keys.back().time) return get(keys.back());
    // Stops at the first key whose time is not below t, so a t exactly on an inner key yields that
    // key's value.
    size_t next = 1;
    while (keys[next].time < t) ++next;
    const Key& a = keys[next - 1];
    const Key& b = keys[next];
    if (mode == GradientMode::Fixed) return get(b);
    const float span = b.time - a.time;
    // Keys at 0.2 and 0.6 with t = 0.3 give f = 0.1 / 0.4 = 0.25.
    const float f = span > 0.f ? (t - a.time) / span : 1.f;
    return mix(get(a), get(b), f);
}

} // namespace

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
                   GradientMode mode)
    : mode(mode) {
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

void Gradient::SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
    colorKeys = std::move(colors);
    alphaKeys = std::move(alphas);
    // Stability matters for keys sharing a time: between the end keys, the first ends the incoming
    // blend and the last starts the outgoing one, making a hard step.
    std::stable_sort(colorKeys.begin(), colorKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    std::stable_sort(alphaKeys.begin(), alphaKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
}

Color Gradient::Evaluate(float t) const {
    t = Mathf::Clamp01(t);
    const Color rgb = Sample(
        colorKeys, t, mode, Color::White(), [](const GradientColorKey& k) { return k.color; },
        [](Color a, Color b, float f) { return Color::LerpUnclamped(a, b, f); });
    const float alpha = Sample(
        alphaKeys, t, mode, 1.f, [](const GradientAlphaKey& k) { return k.alpha; },
        [](float a, float b, float f) { return Mathf::LerpUnclamped(a, b, f); });
    // The alpha stored in colour keys is dropped here.
    return {rgb.r, rgb.g, rgb.b, alpha};
}

} // namespace Engine
