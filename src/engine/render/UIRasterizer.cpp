#include "engine/render/UIRasterizer.h"

#include <algorithm>
#include <cmath>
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
    const std::vector<Color32>* pixels = nullptr;
    int width = 0, height = 0;

    bool Bind(const Texture* texture) {
        if (auto* t2 = dynamic_cast<const Texture2D*>(texture)) pixels = &t2->GetPixels32();
        else if (auto* rt = dynamic_cast<const RenderTexture*>(texture)) pixels = &rt->ColorBuffer();
        else return false;
        width = texture->Width();
        height = texture->Height();
        return !pixels->empty();
    }
    // Truncation differs from the floor only below 0, which clamps to the first texel either way.
    Color At(float x, float y) const {
        int ix = std::clamp(static_cast<int>(x), 0, width - 1);
        int iy = std::clamp(static_cast<int>(y), 0, height - 1);
        return static_cast<Color>((*pixels)[static_cast<size_t>(iy) * static_cast<size_t>(width) + static_cast<size_t>(ix)]);
    }
};

} // namespace

UIRasterizer::UIRasterizer(RenderTexture& target) : target(target), width(target.Width()), height(target.Height()) {}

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

void UIRasterizer::Blend(int x, int y, Color color, float coverage) {
    float a = color.a * coverage;
    if (a <= 0.f) return;
    Color32& dst = target.ColorBuffer()[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
    if (a >= 1.f) {
        dst = Color32(Color{color.r, color.g, color.b, 1.f});
        return;
    }
    Color d = static_cast<Color>(dst);
    float outA = a + d.a * (1.f - a);
    auto mix = [&](float s, float t) { return outA > 0.f ? (s * a + t * d.a * (1.f - a)) / outA : 0.f; };
    dst = Color32(Color{mix(color.r, d.r), mix(color.g, d.g), mix(color.b, d.b), outA});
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

void UIRasterizer::DrawQuad(const UIDrawCommand& c) {
    const Rect& r = c.rect;
    Affine2D toLocal;
    if (!(r.width > 0.f && r.height > 0.f) || c.color.a <= 0.f || !c.toScreen.Inverse(toLocal)) return;
    Sampler sampler;
    bool textured = c.texture && sampler.Bind(c.texture.Get());
    if (c.texture && !textured) return;
    bool sliced = c.border.x > 0.f || c.border.y > 0.f || c.border.z > 0.f || c.border.w > 0.f;
    const Rect& tr = c.textureRect;

    // The edge of an ellipse is smoothed over about one screen pixel.
    float pixelsPerUnit = std::sqrt(std::abs(c.toScreen.m00 * c.toScreen.m11 - c.toScreen.m01 * c.toScreen.m10));
    float rx = r.width * 0.5f, ry = r.height * 0.5f;
    Vector2 centre = r.Center();

    Span span = Covered(c.toScreen.Bounds(r));
    for (int y = span.y0; y < span.y1; ++y) {
        // Local coordinates step by the inverse's first column along a row.
        Vector2 p = toLocal.Apply({static_cast<float>(span.x0) - 0.5f, static_cast<float>(y) + 0.5f});
        for (int x = span.x0; x < span.x1; ++x) {
            p.x += toLocal.m00;
            p.y += toLocal.m10;
            if (p.x < r.XMin() || p.x >= r.XMax() || p.y < r.YMin() || p.y >= r.YMax()) continue;
            float u = (p.x - r.x) / r.width, v = (p.y - r.y) / r.height;
            if (!InsideFill(c.fill, c.fillOrigin, c.fillAmount, u, v)) continue;
            float coverage = 1.f;
            if (c.shape == UIShape::Ellipse) {
                float dx = (p.x - centre.x), dy = (p.y - centre.y);
                float dist = std::sqrt(dx * dx / (rx * rx) + dy * dy / (ry * ry)); // 1 on the edge
                float radius = std::min(rx, ry);
                float outside = (dist - 1.f) * radius * pixelsPerUnit;
                coverage = Mathf::Clamp01(0.5f - outside);
                if (c.ringWidth > 0.f) {
                    float inner = 1.f - c.ringWidth / radius;
                    float inside = (inner - dist) * radius * pixelsPerUnit;
                    coverage = std::min(coverage, Mathf::Clamp01(0.5f - inside));
                }
                if (coverage <= 0.f) continue;
            }
            Color color = c.color;
            if (textured) {
                float tx, ty;
                if (sliced) {
                    tx = SliceAxis(p.x, r.XMin(), r.XMax(), tr.XMin(), tr.XMax(), c.border.x, c.border.z);
                    ty = SliceAxis(p.y, r.YMin(), r.YMax(), tr.YMin(), tr.YMax(), c.border.y, c.border.w);
                } else {
                    tx = tr.x + u * tr.width;
                    ty = tr.y + v * tr.height;
                }
                color = color * sampler.At(tx, ty);
            }
            Blend(x, y, color, coverage);
        }
    }
}

void UIRasterizer::DrawGlyphs(const UIDrawCommand& c) {
    Affine2D toLocal;
    if (!c.toScreen.Inverse(toLocal)) return;
    const Rect& cut = c.rect;
    for (const GlyphQuad& g : c.glyphs) {
        const GlyphBitmap* bitmap = g.bitmap;
        if (!bitmap || bitmap->width <= 0 || bitmap->height <= 0 || g.color.a <= 0.f) continue;
        Span span = Covered(c.toScreen.Bounds(g.rect));
        for (int y = span.y0; y < span.y1; ++y) {
            for (int x = span.x0; x < span.x1; ++x) {
                Vector2 p = toLocal.Apply({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
                if (p.x < cut.XMin() || p.x >= cut.XMax() || p.y < cut.YMin() || p.y >= cut.YMax()) continue;
                float bx = (p.x - g.rect.x) / g.rect.width * static_cast<float>(bitmap->width);
                float by = (g.rect.YMax() - p.y) / g.rect.height * static_cast<float>(bitmap->height);
                int ix = static_cast<int>(bx), iy = static_cast<int>(by);
                if (bx < 0.f || by < 0.f || ix >= bitmap->width || iy >= bitmap->height) continue;
                std::uint8_t value = bitmap->coverage[static_cast<size_t>(iy) * static_cast<size_t>(bitmap->width) + static_cast<size_t>(ix)];
                if (value) Blend(x, y, g.color, static_cast<float>(value) / 255.f);
            }
        }
    }
}

} // namespace Engine
