#pragma once
#include <ostream>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace Engine {

// Axis-aligned 2D rectangle from (x, y) spanning width and height. == is exact.
struct Rect {
    float x = 0.f;
    float y = 0.f;
    float width = 0.f;
    float height = 0.f;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
    constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static constexpr Rect Zero() { return {}; }
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    constexpr float XMin() const { return x; }
    constexpr float YMin() const { return y; }
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    // Moving one edge keeps the opposite edge in place.
    constexpr void SetXMin(float v) { width = x + width - v; x = v; }
    constexpr void SetYMin(float v) { height = y + height - v; y = v; }
    constexpr void SetXMax(float v) { width = v - x; }
    constexpr void SetYMax(float v) { height = v - y; }

    constexpr Vector2 Position() const { return {x, y}; }
    constexpr void SetPosition(Vector2 p) { x = p.x; y = p.y; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr void SetSize(Vector2 s) { width = s.x; height = s.y; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Moves the rect, keeping its size.
    constexpr void SetCenter(Vector2 c) { x = c.x - width * 0.5f; y = c.y - height * 0.5f; }
    constexpr Vector2 Min() const { return {XMin(), YMin()}; }
    constexpr Vector2 Max() const { return {XMax(), YMax()}; }
    constexpr void SetMin(Vector2 v) { SetXMin(v.x); SetYMin(v.y); }
    constexpr void SetMax(Vector2 v) { SetXMax(v.x); SetYMax(v.y); }

    // Min edges inclusive, max edges exclusive, so tiled rects never both contain a point.
    constexpr bool Contains(Vector2 p) const { return p.x >= XMin() && p.x < XMax() && p.y >= YMin() && p.y < YMax(); }
    // With allowInverse, a negative width or height counts as its mirrored rect.
    constexpr bool Contains(Vector2 p, bool allowInverse) const {
        return allowInverse ? OrderMinMax(*this).Contains(p) : Contains(p);
    }
    // True when the interiors share some area (touching edges do not overlap).
    constexpr bool Overlaps(const Rect& o) const {
        return o.XMax() > XMin() && o.XMin() < XMax() && o.YMax() > YMin() && o.YMin() < YMax();
    }
    constexpr bool Overlaps(const Rect& o, bool allowInverse) const {
        return allowInverse ? OrderMinMax(*this).Overlaps(OrderMinMax(o)) : Overlaps(o);
    }

    // (0,0) is the min corner, (1,1) the max corner; clamped to the rect.
    static constexpr Vector2 NormalizedToPoint(const Rect& rect, Vector2 normalized) {
        return {Mathf::Lerp(rect.XMin(), rect.XMax(), normalized.x), Mathf::Lerp(rect.YMin(), rect.YMax(), normalized.y)};
    }
    static constexpr Vector2 PointToNormalized(const Rect& rect, Vector2 point) {
        return {Mathf::InverseLerp(rect.XMin(), rect.XMax(), point.x), Mathf::InverseLerp(rect.YMin(), rect.YMax(), point.y)};
    }

    friend constexpr bool operator==(const Rect& a, const Rect& b) {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    }
    friend constexpr bool operator!=(const Rect& a, const Rect& b) { return !(a == b); }

    friend std::ostream& operator<<(std::ostream& os, const Rect& r) {
        return os << "(x:" << r.x << ", y:" << r.y << ", width:" << r.width << ", height:" << r.height << ')';
    }

private:
    static constexpr Rect OrderMinMax(Rect r) {
        if (r.width < 0.f) { r.x += r.width; r.width = -r.width; }
        if (r.height < 0.f) { r.y += r.height; r.height = -r.height; }
        return r;
    }
};

}  // namespace Engine
