/*
 * Draws one camera's view into a render texture on the CPU. Draw clears the target, stores the
 * camera and light values in members, then sends each visible renderer to DrawLine or
 * DrawRenderer. Both turn their geometry into clip-space triangles of a single colour, which
 * DrawTriangle cuts at the near plane and Fill writes with a depth test. The helpers read the
 * members Draw has set, so they must run within a Draw call.
 */
#include "engine/render/SoftwareRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/physics/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/SurfaceColors.h"

namespace Engine {

namespace {

// Sets every element at memory speed: a first block by value, then copies of it doubling in size.
template <class T>
void Clear(std::vector<T>& buffer, T value) {
    const size_t n = buffer.size();
    if (n == 0) return;
    T* data = buffer.data();
    size_t done = std::min<size_t>(n, 1024);
    std::fill_n(data, done, value);
    // Each round copies the part already filled: for 5000 elements, 1024 by value, then copies of
    // 1024, 2048 and 904. A chunk is never longer than that part, so source and destination do not
    // overlap, as memcpy requires.
    while (done < n) {
        const size_t chunk = std::min(done, n - done);
        std::memcpy(data + done, data, chunk * sizeof(T));
        done += chunk;
    }
}

// Twice the signed area of the triangle u, v, p; the sign tells on which side of the line p lies.
// With u (0,0), v (4,0) and p (0,3) it is 12, and swapping u and v gives -12.
float Edge(const Vector3& u, const Vector3& v, float px, float py) {
    return (v.x - u.x) * (py - u.y) - (v.y - u.y) * (px - u.x);
}

} // namespace

void SoftwareRasterizer::Draw(const Camera& camera, RenderTexture& renderTarget,
                              const std::vector<Ref<Renderer>>& renderers, const std::vector<Ref<Light>>& lights) {
    target = &renderTarget;
    width = renderTarget.Width();
    height = renderTarget.Height();
    auto& colors = renderTarget.ColorBuffer();
    auto& depths = renderTarget.DepthBuffer();

    switch (camera.ClearFlags()) {
        case CameraClearFlags::Skybox:
        case CameraClearFlags::SolidColor:
            Clear(colors, Color32(camera.BackgroundColor()));
            [[fallthrough]];
        case CameraClearFlags::Depth:
            // Infinity stands for nothing drawn yet, so the first pixel within the far plane
            // passes the depth test.
            Clear(depths, Mathf::Infinity);
            break;
        case CameraClearFlags::Nothing:
            break;
    }

    auto* camTransform = camera.GetTransform();
    eye = camTransform->Position();
    forward = camTransform->Forward();
    orthographic = camera.Orthographic();
    viewProjection = camera.ProjectionMatrix() * camera.WorldToCameraMatrix();

    lightInfos.clear();
    for (auto& ref : lights) {
        Light* light = ref.Get();
        if (!light || !light->IsActiveAndEnabled()) continue;
        auto* t = light->GetTransform();
        // The spot angle is stored as the cosine of its half, so Shade can compare a dot product
        // with it: 60 degrees gives about 0.866.
        lightInfos.push_back({static_cast<int>(light->Type()), t->Position(), t->Forward(),
                              light->GetColor() * light->Intensity(), light->Range(),
                              std::cos(light->SpotAngle() * 0.5f * Mathf::Deg2Rad)});
    }

    const int mask = camera.CullingMask();
    for (auto& ref : renderers) {
        Renderer* renderer = ref.Get();
        if (!renderer || !renderer->IsActiveAndEnabled()) continue;
        int layer = renderer->GetSceneObject()->Layer();
        // The range check comes first because shifting by a negative or too large count is
        // undefined. Layer 3 is drawn when the mask has the bit worth 8.
        if (layer < 0 || layer > 31 || !((static_cast<unsigned>(mask) >> layer) & 1u)) continue;
        // A line is itself a Renderer, so it has to be picked out before the mesh path.
        if (auto* line = dynamic_cast<const LineRenderer*>(renderer)) DrawLine(*line);
        else DrawRenderer(*renderer);
    }
    target = nullptr;
}

void SoftwareRasterizer::DrawRenderer(const Renderer& renderer) {
    const Mesh* mesh = renderer.RenderedMesh();
    if (!mesh || mesh->VertexCount() == 0) return;
    const Matrix4x4& model = renderer.GetTransform()->LocalToWorldMatrix();
    const auto& vertices = mesh->Vertices();
    world.resize(vertices.size());
    clip.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        world[i] = model.MultiplyPoint3x4(vertices[i]);
        clip[i] = viewProjection * Vector4(world[i], 1.f);
    }

    // One triangle list per mesh: drawn with slot 0.
    const auto& materials = renderer.SharedMaterials();
    int slots = materials.empty() ? 0 : 1;
    for (int s = 0; s < slots; ++s) {
        const Material* material = materials[static_cast<size_t>(s)].Get();
        if (!material) continue;
        const SurfaceColors colors = SurfaceColors::Of(renderer, *material, s);
        const Color albedo = colors.albedo, emission = colors.emission;

        const auto& tris = mesh->Triangles();
        // Leftover indices that do not make a full triple are ignored.
        for (size_t t = 0; t + 2 < tris.size(); t += 3) {
            int ia = tris[t], ib = tris[t + 1], ic = tris[t + 2];
            Vector3 a = world[ia], b = world[ib], c = world[ic];
            Vector3 normal = Vector3::Cross(b - a, c - a);
            // A triangle with almost no area has no usable normal.
            if (normal.SqrMagnitude() < 1e-20f) continue;
            // Any corner would do here: the dot product with the normal is the same for every
            // point in the triangle's plane.
            Vector3 view = orthographic ? forward : a - eye;
            if (Vector3::Dot(normal, view) >= 0.f) continue; // back face
            Color light = Shade(normal.Normalized(), (a + b + c) / 3.f);
            Color lit{albedo.r * light.r + emission.r, albedo.g * light.g + emission.g,
                      albedo.b * light.b + emission.b, albedo.a};
            DrawTriangle(clip[ia], clip[ib], clip[ic], Color32(lit));
        }
    }
}

void SoftwareRasterizer::DrawLine(const LineRenderer& line) {
    const auto& points = line.Positions();
    // Written as a negation so that a NaN width is turned away too.
    if (points.size() < 2 || !(line.Width() > 0.f)) return;
    Color32 color(line.LineColor());
    const float half = line.Width() * 0.5f;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        Vector3 a = points[i], b = points[i + 1];
        Vector3 along = b - a;
        Vector3 view = orthographic ? forward : (a + b) * 0.5f - eye;
        // Perpendicular to both the segment and the line of sight, which makes the ribbon face the
        // camera. Each segment gets its own four corners.
        Vector3 side = Vector3::Cross(along, view);
        if (side.SqrMagnitude() < 1e-20f) continue; // seen end-on
        side = side.Normalized() * half;
        Vector4 p0 = viewProjection * Vector4(a - side, 1.f), p1 = viewProjection * Vector4(a + side, 1.f);
        Vector4 p2 = viewProjection * Vector4(b + side, 1.f), p3 = viewProjection * Vector4(b - side, 1.f);
        // The two halves share the diagonal p0 to p2. Their winding does not matter, as Fill takes
        // either and the back-face test is only in DrawRenderer.
        DrawTriangle(p0, p1, p2, color);
        DrawTriangle(p0, p2, p3, color);
    }
}

Color SoftwareRasterizer::Shade(Vector3 normal, Vector3 center) const {
    if (lightInfos.empty()) return Color::White();
    Color sum{Ambient, Ambient, Ambient, 1.f};
    for (auto& light : lightInfos) {
        if (light.type == static_cast<int>(LightType::Directional)) {
            // A light's direction points away from it, hence the minus. The clamp keeps lights
            // behind the face from taking brightness away.
            sum += light.color * Mathf::Max(0.f, -Vector3::Dot(normal, light.direction));
            continue;
        }
        Vector3 toLight = light.position - center;
        float distance = toLight.Magnitude();
        // Out of reach, or so close that the division below would give no usable direction.
        if (distance >= light.range || distance < 1e-6f) continue;
        Vector3 l = toLight / distance;
        // Outside the cone: a smaller cosine means a wider angle from the spot's axis.
        if (light.type == static_cast<int>(LightType::Spot) && -Vector3::Dot(l, light.direction) < light.cosHalfAngle)
            continue;
        // Fades to zero at the range and is applied squared: at distance 5 of range 10 it is 0.5,
        // so a quarter of the light remains.
        float falloff = 1.f - distance / light.range;
        sum += light.color * (Mathf::Max(0.f, Vector3::Dot(normal, l)) * falloff * falloff);
    }
    return sum;
}

// Divides by w and maps -1..1 to the target's size: x = 0 on a 1280 wide target gives 640, and y =
// -1 gives row 0. DrawTriangle passes only points on the inner side of the near plane.
Vector3 SoftwareRasterizer::ToScreen(const Vector4& p) const {
    return {(p.x / p.w * 0.5f + 0.5f) * static_cast<float>(width), (p.y / p.w * 0.5f + 0.5f) * static_cast<float>(height),
            p.z / p.w};
}

// Only the near plane needs a real cut. Fill limits its bounds to the target for the sides and
// tests the far plane at each pixel.
void SoftwareRasterizer::DrawTriangle(const Vector4& a, const Vector4& b, const Vector4& c, Color32 color) {
    // Inside the near plane: z >= -w.
    const Vector4 in[3] = {a, b, c};
    float d[3] = {a.z + a.w, b.z + b.w, c.z + c.w};
    if (d[0] >= 0.f && d[1] >= 0.f && d[2] >= 0.f) {
        Fill(ToScreen(a), ToScreen(b), ToScreen(c), color);
        return;
    }
    // With one corner outside the cut leaves four points, with two outside three, and with all
    // outside none.
    Vector4 kept[4];
    int count = 0;
    for (int i = 0; i < 3; ++i) {
        int j = (i + 1) % 3;
        if (d[i] >= 0.f) kept[count++] = in[i];
        if ((d[i] >= 0.f) != (d[j] >= 0.f)) {
            // The signs differ here, so the divisor is not zero. Values of 3 and -1 give t = 0.75,
            // three quarters of the way to the next corner.
            float t = d[i] / (d[i] - d[j]);
            kept[count++] = in[i] + (in[j] - in[i]) * t;
        }
    }
    if (count < 3) return;
    Vector3 first = ToScreen(kept[0]);
    // A fan from the first point: four points make two triangles.
    for (int i = 1; i + 1 < count; ++i) Fill(first, ToScreen(kept[i]), ToScreen(kept[i + 1]), color);
}

namespace {

// One edge of a triangle, from u to v, set up to narrow a row's [x0, x1] to the pixel columns
// whose centres may lie on its inner side. A column of slack on each side absorbs rounding, as the
// run's ends are still tested exactly.
struct EdgeSpan {
    // `run` is the change in x per unit of y along the edge. `inv` carries the sign of the
    // triangle's area, so inside is positive for either winding.
    float ux = 0.f, uy = 0.f, dx = 0.f, run = 0.f, inv = 0.f;
    bool level = false, lower = false;

    EdgeSpan(const Vector3& u, const Vector3& v, float inverseArea) : ux(u.x), uy(u.y), dx(v.x - u.x), inv(inverseArea) {
        // Edge(px) = k - slope * (px - u.x); the pixel is inside where Edge * inv >= 0.
        const float slope = (v.y - u.y) * inv;
        level = slope == 0.f;
        // With a negative slope the edge value grows to the right, so the inside lies there and
        // the edge limits the left end of the run.
        lower = slope < 0.f;
        if (!level) run = (v.x - u.x) / (v.y - u.y);
    }
    void Narrow(float py, int& x0, int& x1) const {
        if (level) {
            // An edge along the row has the whole row on one side. On the outer side the range is
            // made empty.
            if (dx * (py - uy) * inv < 0.f) x1 = x0 - 1;
            return;
        }
        const float bound = ux + run * (py - uy) - 0.5f; // pixel index where the edge crosses
        // A nearly level edge can overflow here; the range then stays as it is and the exact test
        // trims it.
        if (!std::isfinite(bound)) return;
        if (lower) {
            // A crossing at 10.3 moves a left end to 9 and, below, a right end to 11. The limit of
            // 1e9 keeps the cast within int.
            if (bound > static_cast<float>(x0)) x0 = std::max(x0, static_cast<int>(std::min(bound, 1e9f)) - 1);
        } else if (bound < static_cast<float>(x1)) {
            x1 = std::min(x1, static_cast<int>(std::max(bound, -1e9f)) + 1);
        }
    }
};

} // namespace

void SoftwareRasterizer::Fill(Vector3 a, Vector3 b, Vector3 c, Color32 color) {
    float area = Edge(a, b, c.x, c.y);
    // The negated comparison also catches NaN, and slivers that would make the inverse area
    // explode are dropped.
    if (!(std::fabs(area) >= 1e-12f) || !std::isfinite(area)) return;
    float inv = 1.f / area;
    // Limiting the box to the target keeps the row and column indices used below inside both
    // buffers.
    int minX = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
    int maxX = std::min(width - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
    int minY = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
    int maxY = std::min(height - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
    Color32* colors = target->ColorBuffer().data();
    float* depths = target->DepthBuffer().data();
    // Depth is affine across the screen: its step from one column to the next.
    const float dz = -((c.y - b.y) * inv * a.z + (a.y - c.y) * inv * b.z + (b.y - a.y) * inv * c.z);
    const bool steady = std::isfinite(dz);
    const EdgeSpan edges[3] = {{b, c, inv}, {c, a, inv}, {a, b, inv}};
    for (int y = minY; y <= maxY; ++y) {
        const float py = static_cast<float>(y) + 0.5f;
        auto depthAt = [&](int x, float& z) {
            const float px = static_cast<float>(x) + 0.5f;
            // Each weight comes from the edge opposite its corner. Dividing by the signed area
            // makes the weights positive inside for either winding and lets them add up to 1.
            const float wa = Edge(b, c, px, py) * inv, wb = Edge(c, a, px, py) * inv, wc = Edge(a, b, px, py) * inv;
            if (wa < 0.f || wb < 0.f || wc < 0.f) return false;
            z = wa * a.z + wb * b.z + wc * c.z;
            return true;
        };
        // Only the columns between the edges are visited: the run's ends are found with the exact
        // test, the pixels between them are inside.
        int x0 = minX, x1 = maxX;
        for (const EdgeSpan& edge : edges) edge.Narrow(py, x0, x1);
        // The first loop steps over the slack on the left and may empty the run. The second stops
        // at x0, which has already passed, so for a single pixel z1 is not computed and the check
        // after the first plot ends the row before it is used.
        float z0 = 0.f, z1 = 0.f;
        while (x0 <= x1 && !depthAt(x0, z0)) ++x0;
        while (x1 > x0 && !depthAt(x1, z1)) --x1;
        if (x0 > x1) continue;
        const size_t rowStart = static_cast<size_t>(y) * static_cast<size_t>(width);
        float* depthRow = depths + rowStart;
        Color32* colorRow = colors + rowStart;
        auto plot = [&](int x, float z) {
            if (z > 1.f) return; // beyond the far plane
            if (z >= depthRow[x]) return;
            depthRow[x] = z;
            colorRow[x] = color;
        };
        // The ends take their exact depth: a neighbouring triangle may share them, and the first
        // one drawn keeps a tie.
        plot(x0, z0);
        if (x1 == x0) continue;
        int x = x0 + 1;
        if (!steady) {
            // A sliver too thin for a depth step: every pixel takes its exact depth.
            for (float z = 0.f; x < x1; ++x)
                if (depthAt(x, z)) plot(x, z);
            plot(x1, z1);
            continue;
        }
        // Four pixels at a time: each lane keeps its old depth and colour unless it is nearer.
        using Floats = float __attribute__((vector_size(16)));
        using Ints = std::int32_t __attribute__((vector_size(16)));
        const Floats lane = {0.f, 1.f, 2.f, 3.f};
        std::uint32_t packed;
        // The colour's bytes are taken as one integer and written back in the same layout, so byte
        // order does not matter.
        std::memcpy(&packed, &color, sizeof packed);
        const Ints ink = {static_cast<std::int32_t>(packed), static_cast<std::int32_t>(packed),
                          static_cast<std::int32_t>(packed), static_cast<std::int32_t>(packed)};
        // x1 stays out of the blocks because it takes its exact depth. With x0 = 0 and x1 = 10,
        // the blocks cover 1 to 4 and 5 to 8, the loop after them takes 9, and the last plot takes
        // 10.
        for (; x + 4 <= x1; x += 4) {
            // Worked out from x0 each time instead of added up, so rounding errors do not grow
            // along the row.
            const Floats z = z0 + (static_cast<float>(x - x0) + lane) * dz;
            Floats old;
            Ints oldColor;
            std::memcpy(&old, depthRow + x, sizeof old);
            std::memcpy(&oldColor, colorRow + x, sizeof oldColor);
            // A vector comparison sets all bits of a lane when true and none when false, so the
            // result serves as a mask. The tests match those in plot.
            const Ints nearer = (z <= 1.f) & (z < old);
            Ints depthBits, zBits;
            std::memcpy(&depthBits, &old, sizeof depthBits);
            std::memcpy(&zBits, &z, sizeof zBits);
            depthBits = (zBits & nearer) | (depthBits & ~nearer);
            oldColor = (ink & nearer) | (oldColor & ~nearer);
            // All four lanes are written, those that lost the test with their old values.
            std::memcpy(depthRow + x, &depthBits, sizeof depthBits);
            std::memcpy(static_cast<void*>(colorRow + x), &oldColor, sizeof oldColor);
        }
        for (; x < x1; ++x) plot(x, z0 + static_cast<float>(x - x0) * dz);
        plot(x1, z1);
    }
}

} // namespace Engine
