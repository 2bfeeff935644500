/*
 * Represents a box by center and extents and derives its corners on demand. Changes expressed as
 * corners go through SetMinMax, which converts them back, while the containment, overlap, distance
 * and ray tests compare against Min and Max. Nothing checks that extents stay non-negative; the
 * tests assume they are.
 */
#pragma once
#include <ostream>

#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace Engine {

// Axis-aligned box: center and extents (half the size). Faces count as inside.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    // Gives a zero-size box at the default center, not an empty one: encapsulating points from
    // here also keeps that center inside.
    constexpr Bounds() = default;
    // Note: takes the full size, not the extents.
    constexpr Bounds(Vector3 center, Vector3 size) : center(center), extents(size * 0.5f) {}

    constexpr Vector3 Size() const { return extents * 2.f; }
    constexpr void SetSize(Vector3 size) { extents = size * 0.5f; }
    constexpr Vector3 Min() const { return center - extents; }
    constexpr Vector3 Max() const { return center + extents; }
    // Moving one corner keeps the other in place.
    constexpr void SetMin(Vector3 v) { SetMinMax(v, Max()); }
    constexpr void SetMax(Vector3 v) { SetMinMax(Min(), v); }
    // Expects min to be no greater than max on each axis; swapped corners give negative extents,
    // and Contains then fails for every point. On one axis, 2 and 6 give extents 2 and center 4.
    constexpr void SetMinMax(Vector3 min, Vector3 max) {
        extents = (max - min) * 0.5f;
        center = min + extents;
    }

    constexpr void Encapsulate(Vector3 point) { SetMinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point)); }
    // Adding two opposite corners is enough, since an axis-aligned box that holds both holds
    // everything between them.
    constexpr void Encapsulate(const Bounds& b) {
        Encapsulate(b.center - b.extents);
        Encapsulate(b.center + b.extents);
    }
    // Grows the size by amount on every axis.
    constexpr void Expand(float amount) { extents += Vector3(amount, amount, amount) * 0.5f; }
    // Half the amount goes to each side, so an amount of 2 on x moves both x faces by 1. Negative
    // amounts shrink the box.
    constexpr void Expand(Vector3 amount) { extents += amount * 0.5f; }

    constexpr bool Contains(Vector3 p) const {
        Vector3 mn = Min(), mx = Max();
        return p.x >= mn.x && p.x <= mx.x && p.y >= mn.y && p.y <= mx.y && p.z >= mn.z && p.z <= mx.z;
    }
    // Touching boxes intersect.
    constexpr bool Intersects(const Bounds& b) const {
        Vector3 mn = Min(), mx = Max(), bmn = b.Min(), bmx = b.Max();
        return mn.x <= bmx.x && mx.x >= bmn.x && mn.y <= bmx.y && mx.y >= bmn.y && mn.z <= bmx.z && mx.z >= bmn.z;
    }
    // The point itself when inside.
    constexpr Vector3 ClosestPoint(Vector3 p) const { return Vector3::Min(Vector3::Max(p, Min()), Max()); }
    // Zero for a point inside or on a face.
    constexpr float SqrDistance(Vector3 p) const { return (ClosestPoint(p) - p).SqrMagnitude(); }

    bool IntersectRay(const Ray& ray) const {
        float d;
        return IntersectRay(ray, d);
    }
    // distance is where the ray enters the box, 0 when it starts inside.
    bool IntersectRay(const Ray& ray, float& distance) const {
        Vector3 o = ray.Origin(), dir = ray.Direction(), mn = Min(), mx = Max();
        // Slab test: each axis narrows the range of ray parameters that lie inside the box.
        // Starting at 0 excludes boxes entirely behind the origin.
        float tMin = 0.f, tMax = Mathf::Infinity;
        for (int i = 0; i < 3; ++i) {
            // A ray almost parallel to this pair of faces never crosses them, and dividing would
            // blow up. It misses if it starts outside the slab; otherwise the axis sets no limit.
            if (Mathf::Abs(dir[i]) < 1e-12f) {
                if (o[i] < mn[i] || o[i] > mx[i]) return false;
                continue;
            }
            float inv = 1.f / dir[i];
            float t1 = (mn[i] - o[i]) * inv, t2 = (mx[i] - o[i]) * inv;
            // A negative direction reaches the max face first, so the two are swapped to keep t1
            // as the entry.
            if (t1 > t2) {
                float t = t1;
                t1 = t2;
                t2 = t;
            }
            tMin = Mathf::Max(tMin, t1);
            tMax = Mathf::Min(tMax, t2);
            // The ray leaves one slab before entering another, so it misses, and distance is left
            // unwritten. From x = -5 along (1, 0, 0), a box from -1 to 1 gives 4 and 6 on x, so
            // the entry distance is 4.
            if (tMin > tMax) return false;
        }
        distance = tMin;
        return true;
    }

    friend constexpr bool operator==(const Bounds& a, const Bounds& b) {
        return a.center == b.center && a.extents == b.extents;
    }
    friend constexpr bool operator!=(const Bounds& a, const Bounds& b) { return !(a == b); }

    friend std::ostream& operator<<(std::ostream& os, const Bounds& b) {
        return os << "Center: " << b.center << ", Extents: " << b.extents;
    }
};

}  // namespace Engine
