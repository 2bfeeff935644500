#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

namespace Engine {

class SceneObject;

struct GizmoLine {
    Vector3 From;
    Vector3 To;
    Engine::Color LineColor;
};

struct GizmoSphere {
    Vector3 Center;
    float Radius = 0.f;
    Engine::Color SphereColor;
    bool Wire = false;
};

// Implemented by components that draw editor gizmos during the gizmo pass.
class IDrawGizmos {
public:
    virtual ~IDrawGizmos() = default;
    virtual void OnDrawGizmos() {}
    // Only for components whose object, or one of its parents, is selected.
    virtual void OnDrawGizmosSelected() {}
};

// Editor gizmo drawing. Shapes are recorded only while a gizmo pass runs and are kept until the
// next pass begins. Colour and matrix start as opaque white and identity for every component.
class Gizmos {
public:
    static Engine::Color Color();
    static void SetColor(const Engine::Color& value);
    static const Matrix4x4& Matrix();
    static void SetMatrix(const Matrix4x4& value);

    static void DrawLine(const Vector3& from, const Vector3& to);
    static void DrawSphere(const Vector3& center, float radius);
    static void DrawWireSphere(const Vector3& center, float radius);

    static bool IsDrawing();
    // Clears the recorded shapes and starts recording.
    static void BeginPass();
    static void EndPass();
    // A whole pass over the active components of the loaded scenes.
    static void DrawPass(const std::vector<SceneObject*>& selection = {});

    static const std::vector<GizmoLine>& Lines();
    static const std::vector<GizmoSphere>& Spheres();
};

} // namespace Engine
