/*
 * Supplies the exact integer counterpart of Vector2 for discrete coordinates. Arithmetic stays in
 * int throughout; only Magnitude and Distance produce a float. Conversion to Vector2 must be
 * written out, and the way back goes through a named rounding function, so the caller picks the
 * rounding direction.
 */
#pragma once
#include <ostream>
#include <stdexcept>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace Engine {

// Integer 2D vector (grid cells, pixel sizes). == is exact.
struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x, int y) : x(x), y(y) {}
    // Explicit because float holds integers exactly only up to 2^24: 16777217 would turn into
    // 16777216.
    explicit constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    static constexpr Vector2Int Zero() { return {0, 0}; }
    static constexpr Vector2Int One() { return {1, 1}; }
    static constexpr Vector2Int Up() { return {0, 1}; }
    static constexpr Vector2Int Down() { return {0, -1}; }
    static constexpr Vector2Int Left() { return {-1, 0}; }
    static constexpr Vector2Int Right() { return {1, 0}; }

    int& operator[](int i) {
        switch (i) {
            case 0: return x;
            case 1: return y;
            default: throw std::out_of_range("Invalid Vector2Int index");
        }
    }
    // Shares the bounds check of the writable overload, so a bad index throws here too.
    int operator[](int i) const { return const_cast<Vector2Int&>(*this)[i]; }

    // The sum must fit in int. With 32 bits, components up to 32767 in size are fine; (32768,
    // 32768) already overflows, and Magnitude and Distance inherit this limit because they convert
    // to float afterwards.
    constexpr int SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(static_cast<float>(SqrMagnitude())); }

    friend constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2Int operator-(Vector2Int a) { return {-a.x, -a.y}; }
    friend constexpr Vector2Int operator*(Vector2Int a, int d) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2Int operator*(int d, Vector2Int a) { return {a.x * d, a.y * d}; }
    // Integer division, truncating toward zero.
    friend constexpr Vector2Int operator/(Vector2Int a, int d) { return {a.x / d, a.y / d}; }
    constexpr Vector2Int& operator+=(Vector2Int b) { return *this = *this + b; }
    constexpr Vector2Int& operator-=(Vector2Int b) { return *this = *this - b; }
    constexpr Vector2Int& operator*=(int d) { return *this = *this * d; }
    friend constexpr bool operator==(Vector2Int a, Vector2Int b) { return a.x == b.x && a.y == b.y; }
    friend constexpr bool operator!=(Vector2Int a, Vector2Int b) { return !(a == b); }

    static constexpr Vector2Int Scale(Vector2Int a, Vector2Int b) { return {a.x * b.x, a.y * b.y}; }
    // With Max, gives the opposite corners of the box around two cells: (4, 1) and (2, 3) span (2,
    // 1) to (4, 3).
    static constexpr Vector2Int Min(Vector2Int a, Vector2Int b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
    static constexpr Vector2Int Max(Vector2Int a, Vector2Int b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
    // Each axis is limited on its own, so min and max act as opposite corners of a box.
    static constexpr Vector2Int Clamp(Vector2Int v, Vector2Int min, Vector2Int max) {
        return {Mathf::Clamp(v.x, min.x, max.x), Mathf::Clamp(v.y, min.y, max.y)};
    }
    static float Distance(Vector2Int a, Vector2Int b) { return (a - b).Magnitude(); }

    static Vector2Int RoundToInt(Vector2 v) { return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)}; }
    // Floor differs from the truncation of operator/ below zero: -0.5 goes to cell -1, not 0, so
    // cells keep equal width across the origin.
    static Vector2Int FloorToInt(Vector2 v) { return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)}; }
    static Vector2Int CeilToInt(Vector2 v) { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)}; }

    friend std::ostream& operator<<(std::ostream& os, Vector2Int v) {
        return os << '(' << v.x << ", " << v.y << ')';
    }
};

}  // namespace Engine
