/*
 * Carries a colour as four plain floats, copied channel by channel with no scaling or clamping
 * here. A default record is all zero, alpha included, so it is fully transparent.
 */
#pragma once
#include "engine/core/Json.h"
#include "engine/math/Color.h"

namespace NorvixGames::QuickDatabase {

// The record form of a colour.
struct SerializableUColor {
    float r = 0.f;
    float g = 0.f;
    float b = 0.f;
    float a = 0.f;

    SerializableUColor() = default;
    explicit SerializableUColor(const Engine::Color& color) : r(color.r), g(color.g), b(color.b), a(color.a) {}

    Engine::Color ToUColor() const { return Engine::Color(r, g, b, a); }

    ENGINE_FIELDS(r, g, b, a)
};

} // namespace NorvixGames::QuickDatabase
