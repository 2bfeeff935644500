/*
 * Blends the overrides of all weighted volumes into one set of values, then applies them to the
 * pixels of a render target. Resolve decides which effects are on, and Apply runs just those.
 * Depth of field mixes each pixel with a box-blurred copy of the frame according to its distance
 * from the focus. Colour adjustment comes second, so it works on the blurred picture.
 */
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
    // A parameter that is not overridden leaves both the value and the effect's flag as they were.
    if (!parameter.overrideState) return;
    into = Mathf::LerpUnclamped(into, parameter.value, weight);
    touched = true;
}

// One box-blur pass along rows (step 1) or columns (step width) with running sums; samples past
// the ends repeat the edge pixel.
void BoxBlur(const std::vector<Color32>& in, std::vector<Color32>& out, int width, int height, int radius,
             bool rows) {
    const int lines = rows ? height : width;
    const int length = rows ? width : height;
    const size_t stride = rows ? 1 : static_cast<size_t>(width);
    const int span = 2 * radius + 1;
    for (int line = 0; line < lines; ++line) {
        const Color32* src = in.data() + (rows ? static_cast<size_t>(line) * width : static_cast<size_t>(line));
        Color32* dst = out.data() + (rows ? static_cast<size_t>(line) * width : static_cast<size_t>(line));
        const Color32& first = src[0];
        const Color32& last = src[static_cast<size_t>(length - 1) * stride];
        int r = 0, g = 0, b = 0;
        // Fills the window around pixel 0. With radius 1 and pixels a, b, c the sum starts as a +
        // a + b.
        for (int i = -radius; i <= radius; ++i) {
            const Color32& c = i < 0 ? first : (i >= length ? last : src[static_cast<size_t>(i) * stride]);
            r += c.r, g += c.g, b += c.b;
        }
        for (int i = 0; i < length; ++i) {
            const size_t at = static_cast<size_t>(i) * stride;
            dst[at] = Color32(static_cast<uint8_t>(r / span), static_cast<uint8_t>(g / span),
                              static_cast<uint8_t>(b / span), src[at].a);
            // Slides the window by one pixel, so the cost per pixel does not depend on the radius.
            // The pixel leaving is read again here, which is why in and out must be different
            // buffers.
            const int leave = i - radius, enter = i + radius + 1;
            const Color32& out0 = leave < 0 ? first : src[static_cast<size_t>(leave) * stride];
            const Color32& in0 = enter >= length ? last : src[static_cast<size_t>(enter) * stride];
            r += in0.r - out0.r, g += in0.g - out0.g, b += in0.b - out0.b;
        }
    }
}

} // namespace

PostProcessSettings PostProcessSettings::Resolve(const std::vector<Ref<Volume>>& volumes) {
    PostProcessSettings s;
    std::vector<Volume*> order;
    for (auto& ref : volumes)
        if (Volume* v = ref.Get(); v && v->Profile() && v->weight > 0.f) order.push_back(v);
    // Stable, so volumes of equal priority keep their list order and the later one blends on top.
    std::stable_sort(order.begin(), order.end(), [](Volume* a, Volume* b) { return a->priority < b->priority; });
    for (Volume* v : order) {
        // Each blend starts from the result so far: focus 10 with an override of 2 at weight 0.5
        // gives 6, and a higher priority override of 4 at weight 1 then gives 4.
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
    // Overrides that end up at zero would not change the picture, so the pass is skipped.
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
    // The blur reads the first and last pixel of each line, so an empty target must stop here.
    if (width <= 0 || height <= 0) return;
    auto& colors = target.ColorBuffer();
    const auto& depths = target.DepthBuffer();
    const size_t count = colors.size();
    blurred.resize(count);
    scratch.resize(count);
    // Scales the blur with the picture: 1080 rows give radius 6, a window of 13 pixels, and
    // anything below 360 rows gives 1.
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
        // Turns depth from the range -1 to 1 back into distance: both formulas give n at -1 and f
        // at 1. A depth that is not finite counts as the far plane.
        if (std::isfinite(z)) d = ortho ? (z + 1.f) * 0.5f * (f - n) + n : 2.f * f * n / ((f + n) - z * (f - n));
        // The offset is relative to the pixel's own distance. At aperture 5.6 strength is about
        // 0.71, so with focus at 10 a pixel at 20 gets 0.5 x 0.71, about 0.36 of the blur.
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
    // Maps -100, 0 and 100 to factors 0, 1 and 2; saturation works the same way.
    const float contrast = 1.f + std::clamp(settings.contrast, -100.f, 100.f) / 100.f;
    const float saturation = 1.f + std::clamp(settings.saturation, -100.f, 100.f) / 100.f;
    std::array<float, 256> curve{};
    // Exposure and contrast depend on one channel value alone, so 256 entries cover every pixel.
    // At exposure 1 and contrast 50, byte 51 goes from 0.2 to 0.4 to 0.35. Results may leave 0 to
    // 1 and are clamped only when written back.
    for (int i = 0; i < 256; ++i) curve[i] = ((i / 255.f) * gain - 0.5f) * contrast + 0.5f;
    auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
    for (auto& c : target.ColorBuffer()) {
        float r = curve[c.r], g = curve[c.g], b = curve[c.b];
        if (saturation != 1.f) {
            // The weights add up to 1, so a grey pixel keeps its value at any saturation.
            const float luma = 0.2126f * r + 0.7152f * g + 0.0722f * b;
            r = luma + (r - luma) * saturation;
            g = luma + (g - luma) * saturation;
            b = luma + (b - luma) * saturation;
        }
        c = Color32(byte(r), byte(g), byte(b), c.a);
    }
}

} // namespace Engine
