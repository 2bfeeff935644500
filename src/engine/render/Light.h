#pragma once
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace Engine {

enum class LightType { Spot, Directional, Point };

// A light source. Directional lights shine along the object's forward axis; point and spot
// lights reach `Range` metres, spots within a cone of `SpotAngle` degrees around forward.
class Light : public Behaviour {
public:
    LightType Type() const { return type; }
    void SetType(LightType value) { type = value; }
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Intensity() const { return intensity; }
    void SetIntensity(float value) { intensity = value; }
    float Range() const { return range; }
    void SetRange(float value) { range = value; }
    float SpotAngle() const { return spotAngle; }
    void SetSpotAngle(float degrees) { spotAngle = degrees; }

    void OnEnable() override;
    void OnDisable() override;

private:
    LightType type = LightType::Point;
    Color color = Color::White();
    float intensity = 1.f;
    float range = 10.f;
    float spotAngle = 30.f;
};

} // namespace Engine
