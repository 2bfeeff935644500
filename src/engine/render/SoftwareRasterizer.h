#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace Engine {

class Camera;
class Light;
class LineRenderer;
class Renderer;
class RenderTexture;

// The headless renderer: flat-shaded, depth-tested, back-face-culled triangles clipped at the
// near plane. Light is an ambient term plus each light's diffuse term at the face centre (full
// brightness when no light is on); "_EMISSION" adds the "_EmissionColor". Lines are unlit ribbons
// turned towards the camera.
class SoftwareRasterizer {
public:
    void Draw(const Camera& camera, RenderTexture& target, const std::vector<Ref<Renderer>>& renderers,
              const std::vector<Ref<Light>>& lights);

    static constexpr float Ambient = 0.2f;

private:
    struct LightInfo {
        int type;
        Vector3 position;
        Vector3 direction;
        Color color;
        float range;
        float cosHalfAngle;
    };
    void DrawRenderer(const Renderer& renderer);
    void DrawLine(const LineRenderer& line);
    Color Shade(Vector3 normal, Vector3 center) const;
    // Clips a clip-space triangle at the near plane and fills what is left.
    void DrawTriangle(const Vector4& a, const Vector4& b, const Vector4& c, Color32 color);
    void Fill(Vector3 a, Vector3 b, Vector3 c, Color32 color);
    Vector3 ToScreen(const Vector4& p) const;

    // Per draw.
    RenderTexture* target = nullptr;
    int width = 0, height = 0;
    bool orthographic = false;
    Vector3 eye, forward;
    Matrix4x4 viewProjection;
    std::vector<LightInfo> lightInfos;

    // Scratch kept between draws.
    std::vector<Vector3> world;
    std::vector<Vector4> clip;
};

} // namespace Engine
