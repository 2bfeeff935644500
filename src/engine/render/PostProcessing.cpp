#include "engine/render/PostProcessing.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Volume.h"

namespace Engine {

namespace {

template <class T>
void Blend(float& into, const VolumeParameter<T>& parameter, float weight, bool& touched) {
    if (!parameter.overrideState) return;
    into = Mathf::LerpUnclamped(into, parameter.value, weight);
    touched = true;
}

// One box-blur pass along rows (step 1) or columns (step width) with running sums.
void BoxBlur(const std::vector<Color32>& in, std::vector<Color32>& out, int width, int height, int radius,
             bool rows) {
    const int lines = rows ? height : width;
    const int length = rows ? width : height;
    const int stride = rows ? 1 : width;
    for (int line = 0; line < lines; ++line) {
        const int base = rows ? line * width : line;
        int sum[3] = {0, 0, 0};
        auto at = [&](int i) -> const Color32& { return in[base + std::clamp(i, 0, length - 1) * stride]; };
        for (int i = -radius; i <= radius; ++i) {
            const auto& c = at(i);
            sum[0] += c.r, sum[1] += c.g, sum[2] += c.b;
        }
        const int span = 2 * radius + 1;
        for (int i = 0; i < length; ++i) {
            auto& o = out[base + i * stride];
            o = Color32(static_cast<uint8_t>(sum[0] / span), static_cast<uint8_t>(sum[1] / span),
                        static_cast<uint8_t>(sum[2] / span), at(i).a);
            const auto& leaving = at(i - radius);
            const auto& entering = at(i + radius + 1);
            sum[0] += entering.r - leaving.r, sum[1] += entering.g - leaving.g, sum[2] += entering.b - leaving.b;
        }
    }
}

} // namespace

PostProcessSettings PostProcessSettings::Resolve(const std::vector<Ref<Volume>>& volumes) {
    PostProcessSettings s;
    std::vector<Volume*> order;
    for (auto& ref : volumes)
        if (Volume* v = ref.Get(); v && v->Profile() && v->weight > 0.f) order.push_back(v);
    std::stable_sort(order.begin(), order.end(), [](Volume* a, Volume* b) { return a->priority < b->priority; });
    for (Volume* v : order) {
        const float w = std::clamp(v->weight, 0.f, 1.f);
        DepthOfField* dof = nullptr;
        if (v->Profile()->TryGet(dof) && dof->active) {
            Blend(s.focusDistance, dof->focusDistance, w, s.depthOfField);
            Blend(s.aperture, dof->aperture, w, s.depthOfField);
        }
        ColorAdjustments* color = nullptr;
        if (v->Profile()->TryGet(color) && color->active) {
            Blend(s.postExposure, color->postExposure, w, s.colorAdjustments);
            Blend(s.contrast, color->contrast, w, s.colorAdjustments);
            Blend(s.saturation, color->saturation, w, s.colorAdjustments);
        }
    }
    if (s.colorAdjustments && s.postExposure == 0.f && s.contrast == 0.f && s.saturation == 0.f)
        s.colorAdjustments = false;
    return s;
}

void PostProcessor::Apply(const PostProcessSettings& settings, const Camera& camera, RenderTexture& target) {
    if (settings.depthOfField) ApplyDepthOfField(settings, camera, target);
    if (settings.colorAdjustments) ApplyColorAdjustments(settings, target);
}

void PostProcessor::ApplyDepthOfField(const PostProcessSettings& settings, const Camera& camera,
                                      RenderTexture& target) {
    const int width = target.Width(), height = target.Height();
    if (width <= 0 || height <= 0) return;
    auto& colors = target.ColorBuffer();
    const auto& depths = target.DepthBuffer();
    const size_t count = colors.size();
    blurred.resize(count);
    scratch.resize(count);
    const int radius = std::max(1, height / 180);
    BoxBlur(colors, scratch, width, height, radius, true);
    BoxBlur(scratch, blurred, width, height, radius, false);

    const float n = camera.NearClipPlane(), f = camera.FarClipPlane();
    const bool ortho = camera.Orthographic();
    const float focus = std::max(settings.focusDistance, 0.01f);
    // An f-number of 1 blurs fully from a quarter off the focus distance; higher numbers keep more
    // in focus.
    const float strength = 4.f / std::max(settings.aperture, 0.1f);
    for (size_t i = 0; i < count; ++i) {
        const float z = depths[i];
        float d = f;
        if (std::isfinite(z)) d = ortho ? (z + 1.f) * 0.5f * (f - n) + n : 2.f * f * n / ((f + n) - z * (f - n));
        const float t = std::clamp(std::abs(d - focus) / std::max(d, 0.01f) * strength, 0.f, 1.f);
        if (t <= 0.f) continue;
        auto& c = colors[i];
        const auto& b = blurred[i];
        auto mix = [t](uint8_t from, uint8_t to) {
            return static_cast<uint8_t>(std::lround(from + (static_cast<float>(to) - from) * t));
        };
        c = Color32(mix(c.r, b.r), mix(c.g, b.g), mix(c.b, b.b), c.a);
    }
}

void PostProcessor::ApplyColorAdjustments(const PostProcessSettings& settings, RenderTexture& target) {
    const float gain = std::exp2(settings.postExposure);
    const float contrast = 1.f + std::clamp(settings.contrast, -100.f, 100.f) / 100.f;
    const float saturation = 1.f + std::clamp(settings.saturation, -100.f, 100.f) / 100.f;
    std::array<float, 256> curve{};
    for (int i = 0; i < 256; ++i) curve[i] = ((i / 255.f) * gain - 0.5f) * contrast + 0.5f;
    auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
    for (auto& c : target.ColorBuffer()) {
        float r = curve[c.r], g = curve[c.g], b = curve[c.b];
        if (saturation != 1.f) {
            const float luma = 0.2126f * r + 0.7152f * g + 0.0722f * b;
            r = luma + (r - luma) * saturation;
            g = luma + (g - luma) * saturation;
            b = luma + (b - luma) * saturation;
        }
        c = Color32(byte(r), byte(g), byte(b), c.a);
    }
}

} // namespace Engine
