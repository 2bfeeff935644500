/*
 * Supplies the exact integer counterpart of Vector3 for cells in a volume. Operators and per-axis
 * helpers stay in int, and lengths are summed in int before the root is taken in float. Moving to
 * Vector3 takes an explicit cast, while moving back means choosing between rounding, floor and
 * ceiling.
 */
#pragma once
#include <ostream>
#include <stdexcept>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace Engine {

// Integer 3D vector (grid cells). == is exact.
struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr Vector3Int() = default;
    // The default z lets a two-value list such as {3, 4} name a cell in the layer z = 0.
    constexpr Vector3Int(int x, int y, int z = 0) : x(x), y(y), z(z) {}
    // Explicit because large values lose precision: beyond 2^24 not every int has its own float.
    explicit constexpr operator Vector3() const {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }

    static constexpr Vector3Int Zero() { return {0, 0, 0}; }
    static constexpr Vector3Int One() { return {1, 1, 1}; }
    static constexpr Vector3Int Up() { return {0, 1, 0}; }
    static constexpr Vector3Int Down() { return {0, -1, 0}; }
    static constexpr Vector3Int Left() { return {-1, 0, 0}; }
    static constexpr Vector3Int Right() { return {1, 0, 0}; }
    static constexpr Vector3Int Forward() { return {0, 0, 1}; }
    static constexpr Vector3Int Back() { return {0, 0, -1}; }

    // Returns a reference, so v[2] = 5 writes z. Indices outside 0..2, negative ones included,
    // throw.
    int& operator[](int i) {
        switch (i) {
            case 0: return x;
            case 1: return y;
            case 2: return z;
            default: throw std::out_of_range("Invalid Vector3Int index");
        }
    }
    int operator[](int i) const { return const_cast<Vector3Int&>(*this)[i]; }

    // Three squares must fit in int together. With 32 bits that holds for components up to 26754
    // in size; three of 26755 overflow.
    constexpr int SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(static_cast<float>(SqrMagnitude())); }

    friend constexpr Vector3Int operator+(Vector3Int a, Vector3Int b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3Int operator-(Vector3Int a, Vector3Int b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3Int operator-(Vector3Int a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3Int operator*(Vector3Int a, int d) { return {a.x * d, a.y * d, a.z * d}; }
    friend constexpr Vector3Int operator*(int d, Vector3Int a) { return {a.x * d, a.y * d, a.z * d}; }
    // Integer division, truncating toward zero.
    friend constexpr Vector3Int operator/(Vector3Int a, int d) { return {a.x / d, a.y / d, a.z / d}; }
    constexpr Vector3Int& operator+=(Vector3Int b) { return *this = *this + b; }
    constexpr Vector3Int& operator-=(Vector3Int b) { return *this = *this - b; }
    constexpr Vector3Int& operator*=(int d) { return *this = *this * d; }
    // Exact and therefore transitive, unlike the tolerance test of Vector3, so it suits lookups by
    // cell.
    friend constexpr bool operator==(Vector3Int a, Vector3Int b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
    friend constexpr bool operator!=(Vector3Int a, Vector3Int b) { return !(a == b); }

    static constexpr Vector3Int Scale(Vector3Int a, Vector3Int b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vector3Int Min(Vector3Int a, Vector3Int b) {
        // Taken axis by axis: (1, 5, 2) and (3, 2, 4) give (1, 2, 2), which is neither input.
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3Int Max(Vector3Int a, Vector3Int b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    // The axes are independent, so a cell outside the box moves only along the axes where it lies
    // outside.
    static constexpr Vector3Int Clamp(Vector3Int v, Vector3Int min, Vector3Int max) {
        return {Mathf::Clamp(v.x, min.x, max.x), Mathf::Clamp(v.y, min.y, max.y), Mathf::Clamp(v.z, min.z, max.z)};
    }
    // The subtraction happens in int, so the differences as well as their squares have to fit. (1,
    // 2, 2) and (0, 0, 0) are 3 apart.
    static float Distance(Vector3Int a, Vector3Int b) { return (a - b).Magnitude(); }

    static Vector3Int RoundToInt(Vector3 v) {
        return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
    }
    // Finds the unit cell that contains a point, also at negative coordinates: (-0.2, 1.7, 0) lies
    // in (-1, 1, 0). A plain cast to int would truncate -0.2 to 0.
    static Vector3Int FloorToInt(Vector3 v) {
        return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
    }
    static Vector3Int CeilToInt(Vector3 v) {
        return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z)};
    }

    friend std::ostream& operator<<(std::ostream& os, Vector3Int v) {
        return os << '(' << v.x << ", " << v.y << ", " << v.z << ')';
    }
};

}  // namespace Engine
