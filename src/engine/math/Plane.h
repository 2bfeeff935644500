#pragma once
#include <ostream>

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace Engine {

// Points p with Dot(normal, p) + distance == 0; normal is unit length. The positive side is
// the one the normal points to.
struct Plane {
    Vector3 normal = Vector3::Up();
    float distance = 0.f;

    Plane() = default;
    Plane(Vector3 inNormal, Vector3 inPoint) { SetNormalAndPosition(inNormal, inPoint); }
    Plane(Vector3 inNormal, float d) : normal(inNormal.Normalized()), distance(d) {}
    // The normal faces the side from which a, b, c run clockwise.
    Plane(Vector3 a, Vector3 b, Vector3 c) { Set3Points(a, b, c); }

    void SetNormalAndPosition(Vector3 inNormal, Vector3 inPoint) {
        normal = inNormal.Normalized();
        distance = -Vector3::Dot(normal, inPoint);
    }
    void Set3Points(Vector3 a, Vector3 b, Vector3 c) {
        normal = Vector3::Cross(b - a, c - a).Normalized();
        distance = -Vector3::Dot(normal, a);
    }

    Plane Flipped() const { return Plane(-normal, -distance); }
    void Flip() {
        normal = -normal;
        distance = -distance;
    }

    // Signed: positive on the normal's side.
    float GetDistanceToPoint(Vector3 p) const { return Vector3::Dot(normal, p) + distance; }
    bool GetSide(Vector3 p) const { return GetDistanceToPoint(p) > 0.f; }
    bool SameSide(Vector3 a, Vector3 b) const { return GetSide(a) == GetSide(b); }
    Vector3 ClosestPointOnPlane(Vector3 p) const { return p - normal * GetDistanceToPoint(p); }

    // True when the ray hits the plane in front of its origin. enter is the distance along the
    // ray (negative when the plane is behind), 0 when the ray is parallel.
    bool Raycast(const Ray& ray, float& enter) const {
        float vdot = Vector3::Dot(ray.Direction(), normal);
        float ndot = -Vector3::Dot(ray.Origin(), normal) - distance;
        if (Mathf::Abs(vdot) < 1e-6f) {
            enter = 0.f;
            return false;
        }
        enter = ndot / vdot;
        return enter > 0.f;
    }

    friend std::ostream& operator<<(std::ostream& os, const Plane& p) {
        return os << "(normal:" << p.normal << ", distance:" << p.distance << ')';
    }
};

}  // namespace Engine
