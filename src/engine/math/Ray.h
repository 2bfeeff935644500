#pragma once
#include <ostream>

#include "engine/math/Vector3.h"

namespace Engine {

// Half-line from an origin; the direction is kept unit length (zero if given zero).
class Ray {
public:
    Ray() = default;
    Ray(Vector3 origin, Vector3 direction) : origin(origin), direction(direction.Normalized()) {}

    Vector3 Origin() const { return origin; }
    void SetOrigin(Vector3 v) { origin = v; }
    Vector3 Direction() const { return direction; }
    void SetDirection(Vector3 v) { direction = v.Normalized(); }

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }

    friend std::ostream& operator<<(std::ostream& os, const Ray& r) {
        return os << "Origin: " << r.origin << ", Dir: " << r.direction;
    }

private:
    Vector3 origin;
    Vector3 direction = Vector3::Forward();
};

}  // namespace Engine
