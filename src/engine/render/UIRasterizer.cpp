#include "engine/render/UIRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "engine/math/Mathf.h"
#include "engine/render/Font.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace Engine {

bool Affine2D::Inverse(Affine2D& out) const {
    float det = m00 * m11 - m01 * m10;
    if (std::abs(det) < 1e-12f || !std::isfinite(det)) return false;
    float inv = 1.f / det;
    out.m00 = m11 * inv;
    out.m01 = -m01 * inv;
    out.m10 = -m10 * inv;
    out.m11 = m00 * inv;
    out.tx = -(out.m00 * tx + out.m01 * ty);
    out.ty = -(out.m10 * tx + out.m11 * ty);
    return true;
}

Rect Affine2D::Bounds(const Rect& local) const {
    Vector2 corners[4] = {Apply({local.XMin(), local.YMin()}), Apply({local.XMax(), local.YMin()}),
                          Apply({local.XMin(), local.YMax()}), Apply({local.XMax(), local.YMax()})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (auto& c : corners) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

namespace {

// Clockwise angle in 0..1 turns from `from` to `to`.
float ClockwiseTurns(Vector2 from, Vector2 to) {
    float ccw = std::atan2(from.x * to.y - from.y * to.x, from.x * to.x + from.y * to.y);
    float turns = -ccw / (2.f * std::numbers::pi_v<float>);
    return turns < 0.f ? turns + 1.f : turns;
}

// Rotates a direction a quarter turn clockwise `quarters` times.
Vector2 Clockwise(Vector2 d, int quarters) {
    for (int i = 0; i < (quarters & 3); ++i) d = {d.y, -d.x};
    return d;
}

// Whether the fill keeps the point at (u, v) in 0..1 of the rectangle.
bool InsideFill(UIFill fill, int origin, float amount, float u, float v) {
    if (amount >= 1.f || fill == UIFill::None) return true;
    if (amount <= 0.f) return false;
    switch (fill) {
    case UIFill::Horizontal: return origin == 1 ? u >= 1.f - amount : u <= amount;
    case UIFill::Vertical: return origin == 1 ? v >= 1.f - amount : v <= amount;
    case UIFill::Radial90: {
        static constexpr Vector2 corners[4] = {{0.f, 0.f}, {0.f, 1.f}, {1.f, 1.f}, {1.f, 0.f}};
        Vector2 c = corners[origin & 3];
        Vector2 d{u - c.x, v - c.y};
        return ClockwiseTurns(Clockwise({0.f, 1.f}, origin), d) <= amount * 0.25f;
    }
    case UIFill::Radial180: {
        static constexpr Vector2 centres[4] = {{0.5f, 0.f}, {0.f, 0.5f}, {0.5f, 1.f}, {1.f, 0.5f}};
        Vector2 c = centres[origin & 3];
        Vector2 d{u - c.x, v - c.y};
        return ClockwiseTurns(Clockwise({-1.f, 0.f}, origin), d) <= amount * 0.5f;
    }
    case UIFill::Radial360: {
        Vector2 d{u - 0.5f, v - 0.5f};
        return ClockwiseTurns(Clockwise({0.f, -1.f}, origin), d) <= amount;
    }
    default: return true;
    }
}

// atan2 within 2e-6 radians, for deciding the pixels that lie clear of a radial fill's edges.
float RoughAtan2(float y, float x) {
    const float ax = std::abs(x), ay = std::abs(y);
    const float most = std::max(ax, ay);
    if (!(most > 0.f)) return 0.f;
    const float z = std::min(ax, ay) / most, z2 = z * z;
    float r = z * (0.99997726f +
                   z2 * (-0.33262347f + z2 * (0.19354346f + z2 * (-0.11643287f + z2 * (0.05265332f + z2 * -0.01172120f)))));
    if (ay > ax) r = std::numbers::pi_v<float> * 0.5f - r;
    if (x < 0.f) r = std::numbers::pi_v<float> - r;
    return y < 0.f ? -r : r;
}

// A fill's test prepared once per quad. Radial fills decide with a rough angle and fall back to
// the exact one only near the fill's two edges, where the two could disagree.
struct FillTest {
    UIFill fill = UIFill::None;
    int origin = 0;
    float amount = 1.f;
    bool radial = false;
    Vector2 centre, from;
    float limit = 1.f; // in turns

    FillTest(UIFill f, int o, float a) : fill(f), origin(o), amount(a) {
        if (amount >= 1.f || amount <= 0.f) return;
        switch (fill) {
        case UIFill::Radial90: {
            static constexpr Vector2 corners[4] = {{0.f, 0.f}, {0.f, 1.f}, {1.f, 1.f}, {1.f, 0.f}};
            centre = corners[origin & 3], from = Clockwise({0.f, 1.f}, origin), limit = amount * 0.25f;
            radial = true;
            break;
        }
        case UIFill::Radial180: {
            static constexpr Vector2 centres[4] = {{0.5f, 0.f}, {0.f, 0.5f}, {0.5f, 1.f}, {1.f, 0.5f}};
            centre = centres[origin & 3], from = Clockwise({-1.f, 0.f}, origin), limit = amount * 0.5f;
            radial = true;
            break;
        }
        case UIFill::Radial360:
            centre = {0.5f, 0.5f}, from = Clockwise({0.f, -1.f}, origin), limit = amount;
            radial = true;
            break;
        default: break;
        }
    }
    bool Inside(float u, float v) const {
        if (!radial) return InsideFill(fill, origin, amount, u, v);
        const Vector2 to{u - centre.x, v - centre.y};
        const float ccw = RoughAtan2(from.x * to.y - from.y * to.x, from.x * to.x + from.y * to.y);
        float turns = -ccw / (2.f * std::numbers::pi_v<float>);
        if (turns < 0.f) turns += 1.f;
        constexpr float margin = 1e-4f;
        if (std::abs(turns - limit) > margin && turns > margin && turns < 1.f - margin) return turns <= limit;
        return InsideFill(fill, origin, amount, u, v);
    }
};

// Maps a local coordinate along one axis to a texture coordinate, keeping the borders unscaled.
float SliceAxis(float local, float min, float max, float texMin, float texMax, float borderLow, float borderHigh) {
    float size = max - min;
    float scale = borderLow + borderHigh > size && borderLow + borderHigh > 0.f ? size / (borderLow + borderHigh) : 1.f;
    float low = borderLow * scale, high = borderHigh * scale;
    float d = local - min;
    if (d < low) return texMin + d / scale;
    if (max - local < high) return texMax - (max - local) / scale;
    float middle = size - low - high;
    float t = middle > 0.f ? (d - low) / middle : 0.f;
    return texMin + borderLow + t * (texMax - texMin - borderLow - borderHigh);
}

struct Sampler {
    const Color32* pixels = nullptr;
    int width = 0, height = 0;

    bool Bind(const Texture* texture) {
        const std::vector<Color32>* buffer = nullptr;
        if (auto* t2 = dynamic_cast<const Texture2D*>(texture)) buffer = &t2->GetPixels32();
        else if (auto* rt = dynamic_cast<const RenderTexture*>(texture)) buffer = &rt->ColorBuffer();
        else return false;
        width = texture->Width();
        height = texture->Height();
        if (buffer->size() < static_cast<size_t>(width) * static_cast<size_t>(height) || width <= 0 || height <= 0)
            return false;
        pixels = buffer->data();
        return true;
    }
    // Truncation differs from the floor only below 0, which clamps to the first texel either way.
    int Column(float x) const { return std::clamp(static_cast<int>(x), 0, width - 1); }
    int Row(float y) const { return std::clamp(static_cast<int>(y), 0, height - 1); }
};

// x / 255 rounded, for 0 <= x <= 255 * 255 + 127.
inline int Div255(int x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// A straight colour in 8-bit channels with its alpha as a weight out of 256, so that a half is
// exactly half.
struct Ink {
    static constexpr int Opaque = 256;
    int r = 0, g = 0, b = 0, a = 0;

    static int Weight(float alpha) { return static_cast<int>(Mathf::Clamp01(alpha) * 256.f + 0.5f); }
    static Ink From(Color c) { return {Color32::ToByte(c.r), Color32::ToByte(c.g), Color32::ToByte(c.b), Weight(c.a)}; }
    // The tint times a texel.
    Ink Tinted(Color32 t) const { return {Div255(r * t.r), Div255(g * t.g), Div255(b * t.b), Div255(a * t.a)}; }
    // The alpha scaled by a coverage of 0..255.
    Ink Covered(int coverage) const { return {r, g, b, Div255(a * coverage)}; }
};

// Source over a straight-alpha pixel.
inline void Over(Color32& d, const Ink& s) {
    if (s.a <= 0) return;
    if (s.a >= Ink::Opaque) {
        d = Color32(static_cast<std::uint8_t>(s.r), static_cast<std::uint8_t>(s.g), static_cast<std::uint8_t>(s.b), 255);
        return;
    }
    const int ia = Ink::Opaque - s.a;
    if (d.a == 255) {
        d.r = static_cast<std::uint8_t>((s.r * s.a + d.r * ia + 128) >> 8);
        d.g = static_cast<std::uint8_t>((s.g * s.a + d.g * ia + 128) >> 8);
        d.b = static_cast<std::uint8_t>((s.b * s.a + d.b * ia + 128) >> 8);
        return;
    }
    // Over a translucent pixel the alpha grows and the colour is the weighted mean (in units of
    // 255 * 256).
    const int mine = s.a * 255, kept = d.a * ia, total = mine + kept, half = total >> 1;
    d.r = static_cast<std::uint8_t>((s.r * mine + d.r * kept + half) / total);
    d.g = static_cast<std::uint8_t>((s.g * mine + d.g * kept + half) / total);
    d.b = static_cast<std::uint8_t>((s.b * mine + d.b * kept + half) / total);
    d.a = static_cast<std::uint8_t>((total + 128) >> 8);
}

// One colour over a run of pixels: a fill when it is opaque, a blend the compiler can vectorize
// when the run is opaque underneath (the usual case on the screen).
void SolidSpan(Color32* pixels, int count, const Ink& ink) {
    if (ink.a <= 0 || count <= 0) return;
    if (ink.a >= Ink::Opaque) {
        std::fill_n(pixels, count, Color32(static_cast<std::uint8_t>(ink.r), static_cast<std::uint8_t>(ink.g),
                                           static_cast<std::uint8_t>(ink.b), 255));
        return;
    }
    using Bytes = std::uint8_t __attribute__((vector_size(16)));
    using Lanes = std::uint16_t __attribute__((vector_size(32)));
    auto* bytes = reinterpret_cast<std::uint8_t*>(pixels);
    const int n = count * 4;
    const unsigned ia = static_cast<unsigned>(Ink::Opaque - ink.a);
    // Over an opaque pixel alpha stays 255: it blends as a channel whose source is 255.
    const unsigned pre[4] = {static_cast<unsigned>(ink.r * ink.a + 128), static_cast<unsigned>(ink.g * ink.a + 128),
                             static_cast<unsigned>(ink.b * ink.a + 128), static_cast<unsigned>(255 * ink.a + 128)};
    // Four pixels at a time in 16-bit lanes (every value stays below 65536), where all four are
    // opaque; a block with a translucent pixel is blended one pixel at a time.
    Lanes base;
    Bytes colourLanes;
    for (int k = 0; k < 16; ++k) {
        base[k] = static_cast<std::uint16_t>(pre[k & 3]);
        colourLanes[k] = (k & 3) == 3 ? 0 : 255;
    }
    const auto weight = static_cast<std::uint16_t>(ia);
    int i = 0;
    for (; i + 16 <= n; i += 16) {
        Bytes v;
        std::memcpy(&v, bytes + i, sizeof v);
        const Bytes filled = v | colourLanes;
        std::uint64_t halves[2];
        std::memcpy(halves, &filled, sizeof halves);
        if ((halves[0] & halves[1]) != ~std::uint64_t{0}) {
            for (int k = 0; k < 4; ++k) Over(pixels[i / 4 + k], ink);
            continue;
        }
        Lanes w = __builtin_convertvector(v, Lanes);
        w = (base + w * weight) >> 8;
        v = __builtin_convertvector(w, Bytes);
        std::memcpy(bytes + i, &v, sizeof v);
    }
    for (i /= 4; i < count; ++i) Over(pixels[i], ink);
}

// Whether every pixel of a run is opaque.
bool OpaqueRun(const Color32* pixels, int count) {
    using Bytes = std::uint8_t __attribute__((vector_size(16)));
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(pixels);
    const int n = count * 4;
    Bytes all;
    std::memset(&all, 255, sizeof all);
    int i = 0;
    for (; i + 16 <= n; i += 16) {
        Bytes v;
        std::memcpy(&v, bytes + i, sizeof v);
        all &= v;
    }
    unsigned opaque = static_cast<unsigned>(all[3] & all[7] & all[11] & all[15]);
    for (; i < n; i += 4) opaque &= bytes[i + 3];
    return opaque == 255;
}

// A row of texels, tinted by `ink`, over a run of pixels: the texels and their weights are
// gathered first, then blended four pixels at a time where the run is opaque underneath.
void TexelSpan(Color32* out, int count, const Color32* texels, const int* columns, const Ink& ink, bool plain,
               std::vector<Color32>& sources, std::vector<std::uint16_t>& weights) {
    if (count <= 0) return;
    auto source = [&](Color32 t) { return plain ? Ink{t.r, t.g, t.b, Div255(Ink::Opaque * t.a)} : ink.Tinted(t); };
    if (!OpaqueRun(out, count)) {
        for (int i = 0; i < count; ++i) Over(out[i], source(texels[columns[i]]));
        return;
    }
    sources.resize(static_cast<size_t>(count));
    weights.resize(static_cast<size_t>(count) * 4);
    for (int i = 0; i < count; ++i) {
        const Color32 t = texels[columns[i]];
        sources[static_cast<size_t>(i)] = t;
        const auto weight = static_cast<std::uint16_t>(Div255(ink.a * t.a));
        for (int k = 0; k < 4; ++k) weights[static_cast<size_t>(i) * 4 + static_cast<size_t>(k)] = weight;
    }
    using Bytes = std::uint8_t __attribute__((vector_size(16)));
    using Lanes = std::uint16_t __attribute__((vector_size(32)));
    Lanes tint, keepAlpha, opaqueAlpha;
    for (int k = 0; k < 16; ++k) {
        const int channel = k & 3;
        tint[k] = static_cast<std::uint16_t>(channel == 0 ? ink.r : channel == 1 ? ink.g : channel == 2 ? ink.b : 0);
        keepAlpha[k] = channel == 3 ? 0 : 0xffff;
        opaqueAlpha[k] = channel == 3 ? 255 : 0;
    }
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        Bytes sv, dv;
        Lanes w;
        std::memcpy(&sv, &sources[static_cast<size_t>(i)], sizeof sv);
        std::memcpy(&dv, out + i, sizeof dv);
        std::memcpy(&w, &weights[static_cast<size_t>(i) * 4], sizeof w);
        Lanes s = __builtin_convertvector(sv, Lanes);
        const Lanes d = __builtin_convertvector(dv, Lanes);
        if (!plain) {
            // x / 255 rounded, as Div255.
            s = s * tint + 128;
            s = (s + (s >> 8)) >> 8;
        }
        // Every sum stays below 65536: s * w + d * (256 - w) <= 255 * 256.
        Lanes r = (s * w + d * (Ink::Opaque - w) + 128) >> 8;
        r = (r & keepAlpha) | opaqueAlpha;
        dv = __builtin_convertvector(r, Bytes);
        std::memcpy(static_cast<void*>(out + i), &dv, sizeof dv);
    }
    for (; i < count; ++i) Over(out[i], source(sources[static_cast<size_t>(i)]));
}

// The first index in [from, to) where `inside` holds, and the end of that run; the predicate holds
// on one interval of the range.
template <class Inside>
void Run(int from, int to, int& start, int& end, Inside inside) {
    start = from;
    while (start < to && !inside(start)) ++start;
    end = start;
    while (end < to && inside(end)) ++end;
}

} // namespace

UIRasterizer::UIRasterizer(RenderTexture& target) { SetTarget(target); }

void UIRasterizer::SetTarget(RenderTexture& renderTarget) {
    target = &renderTarget;
    width = renderTarget.Width();
    height = renderTarget.Height();
    clips.clear();
}

UIRasterizer::Span UIRasterizer::Covered(const Rect& screen) const {
    float x0 = std::max(screen.XMin(), 0.f), y0 = std::max(screen.YMin(), 0.f);
    float x1 = std::min(screen.XMax(), static_cast<float>(width)), y1 = std::min(screen.YMax(), static_cast<float>(height));
    if (!clips.empty()) {
        const Rect& c = clips.back();
        x0 = std::max(x0, c.XMin()), y0 = std::max(y0, c.YMin());
        x1 = std::min(x1, c.XMax()), y1 = std::min(y1, c.YMax());
    }
    if (!(x0 < x1 && y0 < y1)) return {0, 0, 0, 0};
    // Pixels whose centres lie inside.
    return {static_cast<int>(std::ceil(x0 - 0.5f)), static_cast<int>(std::ceil(y0 - 0.5f)),
            static_cast<int>(std::ceil(x1 - 0.5f)), static_cast<int>(std::ceil(y1 - 0.5f))};
}

void UIRasterizer::Submit(const UIDrawCommand& command) {
    switch (command.kind) {
    case UIDrawKind::PushClip: {
        Rect clip = command.clip;
        if (!clips.empty()) {
            const Rect& outer = clips.back();
            clip = Rect::MinMaxRect(std::max(clip.XMin(), outer.XMin()), std::max(clip.YMin(), outer.YMin()),
                                    std::min(clip.XMax(), outer.XMax()), std::min(clip.YMax(), outer.YMax()));
            if (clip.width < 0.f || clip.height < 0.f) clip = Rect();
        }
        clips.push_back(clip);
        break;
    }
    case UIDrawKind::PopClip:
        if (!clips.empty()) clips.pop_back();
        break;
    case UIDrawKind::Quad: DrawQuad(command); break;
    case UIDrawKind::Glyphs: DrawGlyphs(command); break;
    }
}

namespace {

// What a quad needs per pixel beyond its place.
struct QuadShape {
    Rect r;
    Vector2 centre;
    float rx = 0.f, ry = 0.f, radius = 0.f, pixelsPerUnit = 0.f, ringWidth = 0.f;
    bool ellipse = false;
    // Squared normalized distances inside which the ellipse (and outside which the ring) covers
    // the whole pixel, and beyond which nothing is covered: coverage is computed between them only.
    float fullWithin = -1.f, emptyBeyond = 0.f, ringFullBeyond = 0.f, ringEmptyWithin = -1.f;

    void Measure() {
        constexpr float margin = 1e-3f;
        const float edge = radius * pixelsPerUnit > 0.f ? 0.5f / (radius * pixelsPerUnit) : 1e30f;
        const float full = 1.f - edge - margin, empty = 1.f + edge + margin;
        fullWithin = full > 0.f ? full * full : -1.f;
        emptyBeyond = empty * empty;
        if (ringWidth > 0.f) {
            const float inner = 1.f - ringWidth / radius;
            const float ringFull = inner + edge + margin, ringEmpty = inner - edge - margin;
            ringFullBeyond = ringFull > 0.f ? ringFull * ringFull : 0.f;
            ringEmptyWithin = ringEmpty > 0.f ? ringEmpty * ringEmpty : -1.f;
        } else {
            ringFullBeyond = 0.f;
            ringEmptyWithin = -1.f;
        }
    }
    // The edge of an ellipse is smoothed over about one screen pixel; `q` is the squared
    // normalized distance from the centre, 1 on the edge.
    float Coverage(float q) const {
        if (q >= emptyBeyond || q <= ringEmptyWithin) return 0.f;
        if (q <= fullWithin && q >= ringFullBeyond) return 1.f;
        float dist = std::sqrt(q);
        float coverage = Mathf::Clamp01(0.5f - (dist - 1.f) * radius * pixelsPerUnit);
        if (ringWidth > 0.f) {
            float inner = 1.f - ringWidth / radius;
            coverage = std::min(coverage, Mathf::Clamp01(0.5f - (inner - dist) * radius * pixelsPerUnit));
        }
        return coverage;
    }
};

} // namespace

void UIRasterizer::DrawQuad(const UIDrawCommand& c) {
    const Rect& r = c.rect;
    Affine2D toLocal;
    if (!(r.width > 0.f && r.height > 0.f) || c.color.a <= 0.f || !c.toScreen.Inverse(toLocal)) return;
    Sampler sampler;
    const bool textured = c.texture && sampler.Bind(c.texture.Get());
    if (c.texture && !textured) return;
    const bool sliced = c.border.x > 0.f || c.border.y > 0.f || c.border.z > 0.f || c.border.w > 0.f;
    const Rect& tr = c.textureRect;
    const Span span = Covered(c.toScreen.Bounds(r));
    if (span.x0 >= span.x1 || span.y0 >= span.y1) return;

    QuadShape shape;
    shape.r = r;
    shape.centre = r.Center();
    shape.rx = r.width * 0.5f;
    shape.ry = r.height * 0.5f;
    shape.radius = std::min(shape.rx, shape.ry);
    shape.pixelsPerUnit = std::sqrt(std::abs(c.toScreen.m00 * c.toScreen.m11 - c.toScreen.m01 * c.toScreen.m10));
    shape.ringWidth = c.ringWidth;
    shape.ellipse = c.shape == UIShape::Ellipse;
    shape.Measure();
    const Ink ink = Ink::From(c.color);
    const FillTest fill(c.fill, c.fillOrigin, c.fillAmount);
    // An untinted picture passes its texels through.
    const bool plain = ink.r == 255 && ink.g == 255 && ink.b == 255 && ink.a == Ink::Opaque;
    auto texel = [&](Color32 t) { return plain ? Ink{t.r, t.g, t.b, Div255(Ink::Opaque * t.a)} : ink.Tinted(t); };
    auto texU = [&](float local, float u) {
        return sliced ? SliceAxis(local, r.XMin(), r.XMax(), tr.XMin(), tr.XMax(), c.border.x, c.border.z) : tr.x + u * tr.width;
    };
    auto texV = [&](float local, float v) {
        return sliced ? SliceAxis(local, r.YMin(), r.YMax(), tr.YMin(), tr.YMax(), c.border.y, c.border.w) : tr.y + v * tr.height;
    };
    Color32* pixels = target->ColorBuffer().data();

    if (toLocal.m01 != 0.f || toLocal.m10 != 0.f) {
        // Turned: every pixel centre goes through the inverse.
        for (int y = span.y0; y < span.y1; ++y) {
            // Local coordinates step by the inverse's first column along a row.
            Vector2 p = toLocal.Apply({static_cast<float>(span.x0) - 0.5f, static_cast<float>(y) + 0.5f});
            Color32* row = pixels + static_cast<size_t>(y) * static_cast<size_t>(width);
            for (int x = span.x0; x < span.x1; ++x) {
                p.x += toLocal.m00;
                p.y += toLocal.m10;
                if (p.x < r.XMin() || p.x >= r.XMax() || p.y < r.YMin() || p.y >= r.YMax()) continue;
                float u = (p.x - r.x) / r.width, v = (p.y - r.y) / r.height;
                if (!fill.Inside(u, v)) continue;
                float coverage = 1.f;
                if (shape.ellipse) {
                    float dx = p.x - shape.centre.x, dy = p.y - shape.centre.y;
                    coverage = shape.Coverage(dx * dx / (shape.rx * shape.rx) + dy * dy / (shape.ry * shape.ry));
                    if (coverage <= 0.f) continue;
                }
                Ink source = textured ? texel(sampler.pixels[static_cast<size_t>(sampler.Row(texV(p.y, v))) *
                                                                      static_cast<size_t>(sampler.width) +
                                                                  static_cast<size_t>(sampler.Column(texU(p.x, u)))])
                                      : ink;
                if (coverage < 1.f) source = source.Covered(Color32::ToByte(coverage));
                Over(row[x], source);
            }
        }
        return;
    }

    // Upright (the usual case): a pixel's local x depends on its column only and its local y on
    // its row only, so bounds, linear fills and texel columns are worked out once per quad.
    const int columns = span.x1 - span.x0;
    localX.resize(static_cast<size_t>(columns));
    texelColumn.resize(static_cast<size_t>(columns));
    {
        float px = toLocal.Apply({static_cast<float>(span.x0) - 0.5f, static_cast<float>(span.y0) + 0.5f}).x;
        for (int i = 0; i < columns; ++i) {
            px += toLocal.m00;
            localX[static_cast<size_t>(i)] = px;
            if (textured) texelColumn[static_cast<size_t>(i)] = sampler.Column(texU(px, (px - r.x) / r.width));
        }
    }
    const UIFill columnFill = c.fill == UIFill::Horizontal ? c.fill : UIFill::None;
    const UIFill rowFill = c.fill == UIFill::Vertical ? c.fill : UIFill::None;
    int first = 0, last = 0;
    Run(0, columns, first, last, [&](int i) {
        float px = localX[static_cast<size_t>(i)];
        return px >= r.XMin() && px < r.XMax() && InsideFill(columnFill, c.fillOrigin, c.fillAmount, (px - r.x) / r.width, 0.f);
    });
    if (first >= last) return;
    if (shape.ellipse) {
        columnQ.resize(static_cast<size_t>(columns));
        for (int i = first; i < last; ++i) {
            const float dx = localX[static_cast<size_t>(i)] - shape.centre.x;
            columnQ[static_cast<size_t>(i)] = dx * dx / (shape.rx * shape.rx);
        }
    }
    // An empty radial fill shows nothing; a full one needs no test.
    if (c.fill != UIFill::None && c.fillAmount <= 0.f) return;
    const bool radialCut = fill.radial;
    const bool perPixel = shape.ellipse || radialCut || textured;
    // A plain disc: only its edge band needs coverage, its inside is a run of one colour.
    const bool disc = shape.ellipse && !(shape.ringWidth > 0.f) && !radialCut && !textured;

    for (int y = span.y0; y < span.y1; ++y) {
        const float py = toLocal.Apply({static_cast<float>(span.x0) - 0.5f, static_cast<float>(y) + 0.5f}).y;
        if (py < r.YMin() || py >= r.YMax()) continue;
        const float v = (py - r.y) / r.height;
        if (!InsideFill(rowFill, c.fillOrigin, c.fillAmount, 0.f, v)) continue;
        Color32* row = pixels + static_cast<size_t>(y) * static_cast<size_t>(width) + span.x0;
        if (!perPixel) {
            SolidSpan(row + first, last - first, ink);
            continue;
        }
        const float dy = py - shape.centre.y;
        const float qy = dy * dy / (shape.ry * shape.ry);
        auto edge = [&](int i) {
            float coverage = shape.Coverage(columnQ[static_cast<size_t>(i)] + qy);
            if (coverage > 0.f) Over(row[i], coverage < 1.f ? ink.Covered(Color32::ToByte(coverage)) : ink);
        };
        if (disc) {
            int inner = first, outer = last;
            while (inner < outer && !(columnQ[static_cast<size_t>(inner)] + qy <= shape.fullWithin)) edge(inner++);
            while (outer > inner && !(columnQ[static_cast<size_t>(outer - 1)] + qy <= shape.fullWithin)) edge(--outer);
            SolidSpan(row + inner, outer - inner, ink);
            continue;
        }
        const Color32* texels =
            textured ? sampler.pixels + static_cast<size_t>(sampler.Row(texV(py, v))) * static_cast<size_t>(sampler.width) : nullptr;
        if (texels && !shape.ellipse && !radialCut) {
            TexelSpan(row + first, last - first, texels, texelColumn.data() + first, ink, plain, rowTexels, rowWeights);
            continue;
        }
        // Stretched pictures repeat a texel over neighbouring pixels: it is tinted once.
        int lastColumn = -1;
        Ink lastTexel;
        for (int i = first; i < last; ++i) {
            float coverage = 1.f;
            if (shape.ellipse) {
                coverage = shape.Coverage(columnQ[static_cast<size_t>(i)] + qy);
                if (coverage <= 0.f) continue;
            }
            if (radialCut && !fill.Inside((localX[static_cast<size_t>(i)] - r.x) / r.width, v)) continue;
            Ink source = ink;
            if (texels) {
                const int column = texelColumn[static_cast<size_t>(i)];
                if (column != lastColumn) {
                    lastColumn = column;
                    lastTexel = texel(texels[column]);
                }
                source = lastTexel;
            }
            if (coverage < 1.f) source = source.Covered(Color32::ToByte(coverage));
            Over(row[i], source);
        }
    }
}

void UIRasterizer::DrawGlyphs(const UIDrawCommand& c) {
    Affine2D toLocal;
    if (!c.toScreen.Inverse(toLocal)) return;
    const Rect& cut = c.rect;
    const bool upright = toLocal.m01 == 0.f && toLocal.m10 == 0.f;
    Color32* pixels = target->ColorBuffer().data();
    for (const GlyphQuad& g : c.glyphs) {
        const GlyphBitmap* bitmap = g.bitmap;
        if (!bitmap || bitmap->width <= 0 || bitmap->height <= 0 || g.color.a <= 0.f) continue;
        const Span span = Covered(c.toScreen.Bounds(g.rect));
        if (span.x0 >= span.x1 || span.y0 >= span.y1) continue;
        const Ink ink = Ink::From(g.color);
        const std::uint8_t* coverage = bitmap->coverage.data();
        const float bw = static_cast<float>(bitmap->width), bh = static_cast<float>(bitmap->height);
        // The bitmap texel under a pixel centre, or -1 outside the bitmap or the cut.
        auto column = [&](Vector2 p) {
            if (p.x < cut.XMin() || p.x >= cut.XMax()) return -1;
            float bx = (p.x - g.rect.x) / g.rect.width * bw;
            int ix = static_cast<int>(bx);
            return bx < 0.f || ix >= bitmap->width ? -1 : ix;
        };
        auto row = [&](Vector2 p) {
            if (p.y < cut.YMin() || p.y >= cut.YMax()) return -1;
            float by = (g.rect.YMax() - p.y) / g.rect.height * bh;
            int iy = static_cast<int>(by);
            return by < 0.f || iy >= bitmap->height ? -1 : iy;
        };
        if (!upright) {
            for (int y = span.y0; y < span.y1; ++y)
                for (int x = span.x0; x < span.x1; ++x) {
                    Vector2 p = toLocal.Apply({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
                    int ix = column(p), iy = row(p);
                    if (ix < 0 || iy < 0) continue;
                    int value = coverage[static_cast<size_t>(iy) * static_cast<size_t>(bitmap->width) + static_cast<size_t>(ix)];
                    if (value) Over(pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)], ink.Covered(value));
                }
            continue;
        }
        // Upright: the glyph's columns and rows are looked up once, then each row is a run of
        // coverage values.
        const int columns = span.x1 - span.x0;
        texelColumn.resize(static_cast<size_t>(columns));
        for (int i = 0; i < columns; ++i)
            texelColumn[static_cast<size_t>(i)] =
                column(toLocal.Apply({static_cast<float>(span.x0 + i) + 0.5f, static_cast<float>(span.y0) + 0.5f}));
        int first = 0, last = 0;
        Run(0, columns, first, last, [&](int i) { return texelColumn[static_cast<size_t>(i)] >= 0; });
        if (first >= last) continue;
        for (int y = span.y0; y < span.y1; ++y) {
            const int iy = row(toLocal.Apply({static_cast<float>(span.x0) + 0.5f, static_cast<float>(y) + 0.5f}));
            if (iy < 0) continue;
            const std::uint8_t* values = coverage + static_cast<size_t>(iy) * static_cast<size_t>(bitmap->width);
            Color32* out = pixels + static_cast<size_t>(y) * static_cast<size_t>(width) + span.x0;
            for (int i = first; i < last; ++i)
                if (int value = values[texelColumn[static_cast<size_t>(i)]]) Over(out[i], ink.Covered(value));
        }
    }
}

} // namespace Engine
