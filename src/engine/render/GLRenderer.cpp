/*
 * Draws cameras, image effects and the 2D interface with OpenGL 3.3 or OpenGL ES 3.0 into
 * off-screen targets, one per RenderTexture, keyed by its instance id. A camera pass packs the
 * meshes into one shared vertex and index buffer, puts per-object data into uniform blocks and
 * draws runs of visible neighbours. Effects are full-screen fragment passes that go through
 * scratch targets where a pass would otherwise read what it writes. Interface commands are
 * recorded as quads and reach the device on a flush, so BeginCanvases comes before the first
 * command and EndScreen after the last. An OpenGL context has to be current throughout.
 */
#include "engine/render/GLRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Mesh.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/SurfaceColors.h"
#include "engine/render/Texture2D.h"

namespace Engine {

namespace {

// The light arrays in the mesh vertex shader are declared with this size as well, so the two have
// to change together. DrawCamera leaves out active lights beyond it.
constexpr int MaxLights = 32;

// The order red, green, blue, alpha is what the normalized four-byte colour attributes of lines
// and interface quads read as a vec4 from 0 to 1.
void Store(std::uint8_t (&out)[4], Color32 c) {
    out[0] = c.r, out[1] = c.g, out[2] = c.b, out[3] = c.a;
}

// Lighting is computed per vertex, and the flat output hands the fragments the value of the
// triangle's last vertex. Without lights the albedo shows at full strength; otherwise light starts
// at 0.2 and the lights in reach add to it. Point and spot lights fade with the square of 1 - d /
// range, so half the range leaves a quarter. The slot arrives as a float, hence the 0.5 before
// truncation, and uSlotBase turns it into an index within the bound block.
const char* MeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec3 aCentre;
layout(location = 3) in float aSlot;
uniform mat4 uViewProjection;
// 128 objects a block (what every OpenGL ES 3 device can hold): the model matrix's first three
// rows, the normal matrix's columns (w: the emission), the albedo.
struct Object {
    vec4 row0, row1, row2, n0, n1, n2, albedo;
};
layout(std140) uniform Objects {
    Object uObjectList[128];
};
uniform int uSlotBase;
uniform int uLightCount;
uniform vec4 uLightPosition[32];  // w: type (0 spot, 1 directional, 2 point)
uniform vec4 uLightDirection[32]; // w: range
uniform vec4 uLightColor[32];     // w: cosine of half the spot angle
flat out vec4 vColor;
void main() {
    Object o = uObjectList[int(aSlot + 0.5) - uSlotBase];
    mat4 model = transpose(mat4(o.row0, o.row1, o.row2, vec4(0.0, 0.0, 0.0, 1.0)));
    vec4 n0 = o.n0, n1 = o.n1, n2 = o.n2, albedo = o.albedo;
    vec4 world = model * vec4(aPosition, 1.0);
    gl_Position = uViewProjection * world;
    vec3 light = vec3(1.0);
    if (uLightCount > 0) {
        // Lit once per face, at its centre, as the software renderer does.
        vec3 n = normalize(mat3(n0.xyz, n1.xyz, n2.xyz) * aNormal);
        vec3 centre = (model * vec4(aCentre, 1.0)).xyz;
        light = vec3(0.2);
        for (int i = 0; i < uLightCount; ++i) {
            vec3 color = uLightColor[i].rgb;
            if (uLightPosition[i].w == 1.0) {
                light += color * max(0.0, -dot(n, uLightDirection[i].xyz));
                continue;
            }
            vec3 toLight = uLightPosition[i].xyz - centre;
            float d = length(toLight);
            float range = uLightDirection[i].w;
            if (d >= range || d < 1e-6) continue;
            vec3 l = toLight / d;
            if (uLightPosition[i].w == 0.0 && -dot(l, uLightDirection[i].xyz) < uLightColor[i].w) continue;
            float f = 1.0 - d / range;
            light += color * (max(0.0, dot(n, l)) * f * f);
        }
    }
    vColor = clamp(vec4(albedo.rgb * light + vec3(n0.w, n1.w, n2.w), albedo.a), 0.0, 1.0);
}
)";

// Shared by the mesh and line programs. The flat qualifier has to match the vertex shaders'
// output, and it gives a face one colour instead of a blend of its corners.
const char* FlatFragment = R"(
flat in vec4 vColor;
out vec4 outColor;
void main() { outColor = vColor; }
)";

// DrawLines builds its ribbons in world space, so no model matrix is applied here.
const char* LineVertexSource = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
flat out vec4 vColor;
void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vColor = aColor;
}
)";

// Screen positions are pixels from the lower left corner: on a screen 800 wide, x = 200 becomes
// 200 / 800 * 2 - 1 = -0.5. The local position is interpolated so that a fragment can find its
// place in the rectangle under rotation, while rectangle, parameters and kinds are equal on the
// four corners and stay flat. The kinds arrive as whole floats, which the added 0.5 rounds.
const char* UIVertexSource = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aLocal;
layout(location = 2) in vec2 aUV;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aRect;
layout(location = 5) in vec4 aParams;
layout(location = 6) in vec4 aKind;
uniform vec2 uScreen;
out vec2 vLocal;
out vec2 vUV;
out vec4 vColor;
flat out vec4 vRect;
flat out vec4 vParams;
flat out ivec4 vKind;
void main() {
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
    vLocal = aLocal;
    vUV = aUV;
    vColor = aColor;
    vRect = aRect;
    vParams = aParams;
    vKind = ivec4(aKind + 0.5);
}
)";

// Turns measures clockwise: from up (0, 1) to right (1, 0) the angle is a negative quarter turn,
// which gives 0.25. A corner fill at amount 0.5 therefore shows the first eighth of a turn.
// Ellipse coverage is 0.5 on the outline and reaches 1 half a pixel further in; a ring is also cut
// at 1 - width / radius, which is 0.75 for width 5 and radius 20. Coverage multiplies the alpha,
// and fragments left with none are discarded.
const char* UIFragmentSource = R"(
in vec2 vLocal;
in vec2 vUV;
in vec4 vColor;
flat in vec4 vRect;
flat in vec4 vParams; // fill amount, ring width, pixels per unit
flat in ivec4 vKind;  // mode (0 colour, 1 picture, 2 glyph), fill, fill origin, shape (1 ellipse)
uniform sampler2D uImage;
uniform sampler2D uAtlas;
out vec4 outColor;

float Turns(vec2 from, vec2 to) {
    float ccw = atan(from.x * to.y - from.y * to.x, from.x * to.x + from.y * to.y);
    float t = -ccw / 6.28318530718;
    return t < 0.0 ? t + 1.0 : t;
}
vec2 Clockwise(vec2 d, int quarters) {
    for (int i = 0; i < 3; ++i)
        if (i < (quarters & 3)) d = vec2(d.y, -d.x);
    return d;
}
bool Inside(int fill, int origin, float amount, float u, float v) {
    if (amount >= 1.0 || fill == 0) return true;
    if (amount <= 0.0) return false;
    if (fill == 1) return origin == 1 ? u >= 1.0 - amount : u <= amount;
    if (fill == 2) return origin == 1 ? v >= 1.0 - amount : v <= amount;
    if (fill == 3) {
        vec2 corners[4] = vec2[4](vec2(0.0, 0.0), vec2(0.0, 1.0), vec2(1.0, 1.0), vec2(1.0, 0.0));
        return Turns(Clockwise(vec2(0.0, 1.0), origin), vec2(u, v) - corners[origin & 3]) <= amount * 0.25;
    }
    if (fill == 4) {
        vec2 centres[4] = vec2[4](vec2(0.5, 0.0), vec2(0.0, 0.5), vec2(0.5, 1.0), vec2(1.0, 0.5));
        return Turns(Clockwise(vec2(-1.0, 0.0), origin), vec2(u, v) - centres[origin & 3]) <= amount * 0.5;
    }
    if (fill == 5) return Turns(Clockwise(vec2(0.0, -1.0), origin), vec2(u - 0.5, v - 0.5)) <= amount;
    return true;
}
void main() {
    vec4 r = vRect;
    if (vLocal.x < r.x || vLocal.x >= r.x + r.z || vLocal.y < r.y || vLocal.y >= r.y + r.w) discard;
    float u = (vLocal.x - r.x) / r.z, v = (vLocal.y - r.y) / r.w;
    if (!Inside(vKind.y, vKind.z, vParams.x, u, v)) discard;
    float coverage = 1.0;
    if (vKind.w == 1) {
        float rx = r.z * 0.5, ry = r.w * 0.5;
        vec2 d = vLocal - (r.xy + vec2(rx, ry));
        float dist = sqrt(d.x * d.x / (rx * rx) + d.y * d.y / (ry * ry));
        float radius = min(rx, ry);
        coverage = clamp(0.5 - (dist - 1.0) * radius * vParams.z, 0.0, 1.0);
        if (vParams.y > 0.0) {
            float inner = 1.0 - vParams.y / radius;
            coverage = min(coverage, clamp(0.5 - (inner - dist) * radius * vParams.z, 0.0, 1.0));
        }
    }
    vec4 color = vColor;
    if (vKind.x == 1) color *= texture(uImage, vUV);
    else if (vKind.x == 2) coverage *= texture(uAtlas, vUV).r;
    float a = color.a * coverage;
    if (a <= 0.0) discard;
    outColor = vec4(color.rgb, min(a, 1.0));
}
)";

// Makes one triangle from the vertex number alone: 0, 1 and 2 give (0, 0), (2, 0) and (0, 2),
// which land at (-1, -1), (3, -1) and (-1, 3). It covers the viewport without a diagonal seam and
// needs no vertex buffer.
const char* FullScreenVertex = R"(
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Nearest sampling of the source over the destination, pixel for pixel as the software blit.
const char* FilterFragment = R"(
uniform sampler2D uSource;
uniform int uKind;
out vec4 outColor;
void main() {
    ivec2 size = textureSize(uSource, 0);
    vec4 c = texelFetch(uSource, min(ivec2(gl_FragCoord.xy), size - 1), 0);
    vec3 p = c.rgb * 255.0;
    if (uKind == 1) p = vec3(0.299 * p.r + 0.587 * p.g + 0.114 * p.b);
    else if (uKind == 2) p = vec3(0.393 * p.r + 0.769 * p.g + 0.189 * p.b, 0.349 * p.r + 0.686 * p.g + 0.168 * p.b,
                                  0.272 * p.r + 0.534 * p.g + 0.131 * p.b);
    else if (uKind == 3) p = vec3(p.r * 1.12 + 8.0, p.g * 1.03, p.b * 0.82);
    else if (uKind == 4) p = vec3(p.r * 0.84, p.g * 1.02, p.b * 1.15 + 8.0);
    else if (uKind == 5) p = 255.0 - p;
    outColor = vec4(clamp(p, 0.0, 255.0) / 255.0, c.a);
}
)";

// Stretches with whole-number nearest sampling: with a source 100 wide and a destination 200 wide,
// pixel 150 reads 150 * 100 / 200 = 75. The uniform has to hold the size of the target being
// drawn, or the picture is cut or repeated at the edge.
const char* CopyFragment = R"(
uniform sampler2D uSource;
uniform ivec2 uDestination;
out vec4 outColor;
void main() {
    ivec2 size = textureSize(uSource, 0);
    ivec2 at = min(ivec2(gl_FragCoord.xy) * size / uDestination, size - 1);
    outColor = texelFetch(uSource, at, 0);
}
)";

// One box pass with whole-byte averages (truncated, as the software blur); edges repeat.
const char* BlurFragment = R"(
uniform sampler2D uSource;
uniform ivec2 uStep;
uniform int uRadius;
out vec4 outColor;
void main() {
    ivec2 size = textureSize(uSource, 0);
    ivec2 p = ivec2(gl_FragCoord.xy);
    vec3 sum = vec3(0.0);
    for (int i = -uRadius; i <= uRadius; ++i) sum += texelFetch(uSource, clamp(p + uStep * i, ivec2(0), size - 1), 0).rgb;
    float span = float(2 * uRadius + 1);
    vec3 avg = floor((floor(sum * 255.0 + 0.5) + 0.5) / span) / 255.0;
    outColor = vec4(avg, texelFetch(uSource, p, 0).a);
}
)";

// Turns the stored depth back into a distance from the camera: for a perspective camera z = -1
// gives the near plane and z = 1 the far plane, and an orthographic depth is simply linear. The
// mix towards the blurred picture grows with the distance from the focus relative to d: at d = 10,
// focus 5 and strength 2 it is 5 / 10 * 2 = 1, fully blurred.
const char* DepthOfFieldFragment = R"(
uniform sampler2D uSource;
uniform sampler2D uBlurred;
uniform highp sampler2D uDepth;
uniform vec4 uParams; // near, far, focus distance, strength
uniform int uOrtho;
out vec4 outColor;
void main() {
    ivec2 p = ivec2(gl_FragCoord.xy);
    vec4 c = texelFetch(uSource, p, 0);
    vec4 b = texelFetch(uBlurred, p, 0);
    float z = texelFetch(uDepth, p, 0).r * 2.0 - 1.0;
    float n = uParams.x, f = uParams.y;
    float d = uOrtho == 1 ? (z + 1.0) * 0.5 * (f - n) + n : 2.0 * f * n / ((f + n) - z * (f - n));
    float t = clamp(abs(d - uParams.z) / max(d, 0.01) * uParams.w, 0.0, 1.0);
    outColor = vec4(mix(c.rgb, b.rgb, t), c.a);
}
)";

// Gain comes first, then contrast around the middle grey 0.5, then saturation, and clamping waits
// until the end. With gain 1 and contrast 1.5 a value of 0.75 becomes 0.875. Saturation 0 leaves
// the luma alone, and 1 skips that step.
const char* AdjustFragment = R"(
uniform sampler2D uSource;
uniform vec3 uParams; // gain, contrast, saturation
out vec4 outColor;
void main() {
    vec4 c = texelFetch(uSource, ivec2(gl_FragCoord.xy), 0);
    vec3 p = (c.rgb * uParams.x - 0.5) * uParams.y + 0.5;
    if (uParams.z != 1.0) {
        float luma = 0.2126 * p.r + 0.7152 * p.g + 0.0722 * p.b;
        p = luma + (p - luma) * uParams.z;
    }
    outColor = vec4(clamp(p, 0.0, 1.0), c.a);
}
)";

// CheckErrors prints the number next to this name, so a code outside these five can still be
// looked up.
const char* ErrorName(GLenum e) {
    switch (e) {
    case GL_INVALID_ENUM: return "invalid enum";
    case GL_INVALID_VALUE: return "invalid value";
    case GL_INVALID_OPERATION: return "invalid operation";
    case GL_INVALID_FRAMEBUFFER_OPERATION: return "invalid framebuffer operation";
    case GL_OUT_OF_MEMORY: return "out of memory";
    default: return "unknown error";
    }
}

// A driver's log on one line.
std::string OneLine(const char* log) {
    // Line ends at the tail are dropped before the inner ones become semicolons, so a two-line log
    // reads "a;b" and not "a;b;".
    std::string text(log);
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    for (char& c : text)
        if (c == '\n') c = ';';
    return text;
}

// Gives the shader's name, or 0 with the reason in error. A failed shader is deleted here, so the
// caller has nothing to release for it.
unsigned Compile(GLenum kind, const std::string& prefix, const char* source, const char* name, std::string& error) {
    GLuint shader = glCreateShader(kind);
    // The prefix carries the #version line, which GLSL accepts only ahead of the other code, so it
    // has to be the first part. The null length array below means that both parts end at their
    // terminating zero.
    const char* parts[2] = {prefix.c_str(), source};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // Longer logs are cut to 2047 characters and stay terminated.
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        error = std::string("the ") + name + (kind == GL_VERTEX_SHADER ? " vertex" : " fragment") +
                " shader does not compile: " + OneLine(log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// Builds a program from two shader sources sharing one prefix. Whatever step fails, the objects
// made up to then are deleted and 0 comes back with the reason in error.
unsigned Link(const std::string& prefix, const char* vertex, const char* fragment, const char* name,
              std::string& error) {
    GLuint vs = Compile(GL_VERTEX_SHADER, prefix, vertex, name, error);
    if (!vs) return 0;
    GLuint fs = Compile(GL_FRAGMENT_SHADER, prefix, fragment, name, error);
    if (!fs) {
        glDeleteShader(vs);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Attached shaders live on until the program itself is deleted, so these calls only mark them
    // and leave nothing else to keep track of.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        error = std::string("the ") + name + " program does not link: " + OneLine(log);
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

// Whether any of a local box can be inside the clip volume (false only when all eight corners
// lie beyond one plane).
bool InView(const Matrix4x4& toClip, Vector3 centre, Vector3 extents) {
    // One counter for each clip plane: left, right, bottom, top, near, far.
    int outside[6] = {0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 8; ++i) {
        // The three low bits of i pick the side on each axis, so 0 to 7 walks through the eight
        // corners.
        Vector3 p{centre.x + ((i & 1) ? extents.x : -extents.x), centre.y + ((i & 2) ? extents.y : -extents.y),
                  centre.z + ((i & 4) ? extents.z : -extents.z)};
        // Comparing against w instead of dividing by it keeps the test right for corners behind
        // the eye, where w is negative and a division would swap the sides.
        Vector4 c = toClip * Vector4(p, 1.f);
        outside[0] += c.x < -c.w, outside[1] += c.x > c.w;
        outside[2] += c.y < -c.w, outside[3] += c.y > c.w;
        outside[4] += c.z < -c.w, outside[5] += c.z > c.w;
    }
    // Corners beyond different planes prove nothing: a box with four corners to the left and four
    // to the right still crosses the view. A box that passes may therefore show nothing, which
    // costs a draw but loses no picture.
    for (int n : outside)
        if (n == 8) return false;
    return true;
}

// Maps a shader's name to the uKind number of the filter program. No shader, or a name not listed,
// gives 0, for which the filter leaves the colours as they are.
int FilterKind(const Shader* shader) {
    if (!shader) return 0;
    static constexpr std::string_view names[] = {"PhotoFilter/Mono", "PhotoFilter/Sepia", "PhotoFilter/Warm",
                                                 "PhotoFilter/Cool", "PhotoFilter/Invert"};
    // The position in the list plus one is the number the filter shader tests, so sepia, second in
    // the list, is 2. A new name needs its branch in the shader and a larger bound here.
    for (int i = 0; i < 5; ++i)
        if (shader->Name() == names[i]) return i + 1;
    return 0;
}

} // namespace

// Checks the context before anything is built on it and gives null with a readable reason when it
// is too old or when Build fails; a half-built renderer is then released by its destructor.
std::unique_ptr<GLRenderer> GLRenderer::Create(std::string& error) {
    const bool desktop = epoxy_is_desktop_gl();
    const int version = epoxy_gl_version();
    // The version counts major * 10 + minor, so 33 stands for 3.3, and the message below splits it
    // with / 10 and % 10.
    if ((desktop && version < 33) || (!desktop && version < 30)) {
        char text[96];
        std::snprintf(text, sizeof text, "the context offers OpenGL%s %d.%d, not %s", desktop ? "" : " ES",
                      version / 10, version % 10, desktop ? "3.3" : "ES 3.0");
        error = text;
        return nullptr;
    }
    std::unique_ptr<GLRenderer> renderer(new GLRenderer());
    // Build picks the shader prefix by this flag, so it has to be set first.
    renderer->es = !desktop;
    if (!renderer->Build(error)) return nullptr;
    return renderer;
}

// Makes the programs, vertex layouts, buffers and glyph atlas that last as long as the renderer.
// It stops at the first failure and leaves the cleaning up to the destructor.
bool GLRenderer::Build(std::string& error) {
    // OpenGL ES gives fragment shaders no default precision for floats, so its prefix has to state
    // one; the sources after it are shared by both kinds of context.
    const std::string prefix =
        es ? "#version 300 es\nprecision highp float;\nprecision highp int;\n" : "#version 330 core\n";
    struct Entry {
        unsigned* program;
        const char *vertex, *fragment, *name;
    } entries[] = {
        {&meshProgram, MeshVertex, FlatFragment, "mesh"},
        {&lineProgram, LineVertexSource, FlatFragment, "line"},
        {&uiProgram, UIVertexSource, UIFragmentSource, "interface"},
        {&copyProgram, FullScreenVertex, CopyFragment, "copy"},
        {&filterProgram, FullScreenVertex, FilterFragment, "filter"},
        {&blurProgram, FullScreenVertex, BlurFragment, "blur"},
        {&dofProgram, FullScreenVertex, DepthOfFieldFragment, "depth-of-field"},
        {&adjustProgram, FullScreenVertex, AdjustFragment, "colour-adjustment"},
    };
    for (auto& e : entries) {
        *e.program = Link(prefix, e.vertex, e.fragment, e.name, error);
        // A program that failed leaves 0 in its member, and the destructor skips zeros.
        if (!*e.program) return false;
    }
    // An ES context names itself "OpenGL ES ..." already.
    description = std::string(es ? "" : "OpenGL ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + ", " +
                  reinterpret_cast<const char*>(glGetString(GL_RENDERER));

    meshUniform = {glGetUniformLocation(meshProgram, "uViewProjection"), glGetUniformLocation(meshProgram, "uLightCount"),
                   glGetUniformLocation(meshProgram, "uLightPosition"), glGetUniformLocation(meshProgram, "uLightDirection"),
                   glGetUniformLocation(meshProgram, "uLightColor")};
    glUseProgram(meshProgram);
    // Binding point 0 is where DrawCamera attaches a range of the object buffer before drawing
    // from it.
    glUniformBlockBinding(meshProgram, glGetUniformBlockIndex(meshProgram, "Objects"), 0);
    meshSlotBase = glGetUniformLocation(meshProgram, "uSlotBase");
    lineViewProjection = glGetUniformLocation(lineProgram, "uViewProjection");
    uiScreen = glGetUniformLocation(uiProgram, "uScreen");
    glUseProgram(uiProgram);
    // Setting a sampler acts on the program in use, hence the call before. With pictures on unit 0
    // and the atlas on unit 1, plain, picture and glyph quads can share one draw.
    glUniform1i(glGetUniformLocation(uiProgram, "uImage"), 0);
    glUniform1i(glGetUniformLocation(uiProgram, "uAtlas"), 1);
    filterKind = glGetUniformLocation(filterProgram, "uKind");
    copyDestination = glGetUniformLocation(copyProgram, "uDestination");
    blurStep = glGetUniformLocation(blurProgram, "uStep");
    blurRadius = glGetUniformLocation(blurProgram, "uRadius");
    dofParams = glGetUniformLocation(dofProgram, "uParams");
    dofOrtho = glGetUniformLocation(dofProgram, "uOrtho");
    adjustParams = glGetUniformLocation(adjustProgram, "uParams");
    // FullScreen binds its source on unit 0, so the programs it runs have to read uSource from
    // there.
    for (unsigned p : {copyProgram, filterProgram, blurProgram, dofProgram, adjustProgram}) {
        glUseProgram(p);
        glUniform1i(glGetUniformLocation(p, "uSource"), 0);
    }
    glUseProgram(dofProgram);
    glUniform1i(glGetUniformLocation(dofProgram, "uBlurred"), 1);
    glUniform1i(glGetUniformLocation(dofProgram, "uDepth"), 2);
    glUseProgram(0);

    // The core profile does not draw without a vertex array bound, even when the shader reads no
    // attributes. The full-screen passes use this empty one.
    glGenVertexArrays(1, &emptyVao);
    glGenVertexArrays(1, &lineVao);
    glGenBuffers(1, &lineVbo);
    // A vertex array records the buffer that is bound at the moment an attribute is set, so both
    // bindings have to come before the pointers. The attribute numbers match the layout locations
    // in the shader.
    glBindVertexArray(lineVao);
    glBindBuffer(GL_ARRAY_BUFFER, lineVbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(LineVertex), reinterpret_cast<void*>(offsetof(LineVertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(LineVertex),
                          reinterpret_cast<void*>(offsetof(LineVertex, rgba)));

    glGenVertexArrays(1, &uiVao);
    glGenBuffers(1, &uiVbo);
    glGenBuffers(1, &uiIbo);
    glBindVertexArray(uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo);
    // The index buffer binding is part of the vertex array's state. FlushUI relies on that and
    // binds only the vertex array before filling or reading the indices.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIbo);
    auto attribute = [](int index, int size, GLenum type, bool normalized, size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, type, normalized ? GL_TRUE : GL_FALSE, sizeof(UIVertex),
                              reinterpret_cast<void*>(offset));
    };
    attribute(0, 2, GL_FLOAT, false, offsetof(UIVertex, x));
    attribute(1, 2, GL_FLOAT, false, offsetof(UIVertex, lx));
    attribute(2, 2, GL_FLOAT, false, offsetof(UIVertex, u));
    attribute(3, 4, GL_UNSIGNED_BYTE, true, offsetof(UIVertex, rgba));
    attribute(4, 4, GL_FLOAT, false, offsetof(UIVertex, rect));
    // Reads four floats starting at fillAmount, so ring width, pixels per unit and the spare value
    // have to stay right behind it in the vertex, in the order PushQuad writes them.
    attribute(5, 4, GL_FLOAT, false, offsetof(UIVertex, fillAmount));
    // These bytes are not normalized: mode 2 arrives as 2.0 and not as 2 / 255. The four small
    // numbers have to stay next to each other, beginning with mode.
    attribute(6, 4, GL_UNSIGNED_BYTE, false, offsetof(UIVertex, mode));
    glBindVertexArray(0);

    glGenTextures(1, &atlas);
    glBindTexture(GL_TEXTURE_2D, atlas);
    // This reserves storage without contents; Glyph fills a glyph's rectangle before a quad refers
    // to it.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, AtlasSize, AtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    // Sized once: callers hold references to several at a time.
    scratch.resize(ScratchTargets);
    glyphs.reserve(1024);
    targets.reserve(16);
    textures.reserve(64);
    glGenVertexArrays(1, &sceneVao);
    glGenBuffers(1, &sceneVbo);
    glBindVertexArray(sceneVao);
    glBindBuffer(GL_ARRAY_BUFFER, sceneVbo);
    glGenBuffers(1, &sceneIbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, sceneIbo);
    // A scene vertex is ten floats: position, normal, face centre, slot. The first three
    // attributes take three floats each, and the slot is the single float at offset 9 * 4 = 36
    // bytes.
    for (int i = 0; i < 4; ++i) {
        glEnableVertexAttribArray(i);
        glVertexAttribPointer(i, i == 3 ? 1 : 3, GL_FLOAT, GL_FALSE, 10 * sizeof(float),
                              reinterpret_cast<void*>(i * 3 * sizeof(float)));
    }
    glBindVertexArray(0);
    glGenBuffers(1, &objectBuffer);

    GLint alignment = 1;
    glGetIntegerv(GL_UNIFORM_BUFFER_OFFSET_ALIGNMENT, &alignment);
    // DrawCamera binds the object buffer at whole multiples of a block, so the block size has to
    // be a multiple of the device's offset alignment. 128 objects of 28 floats are 14336 bytes,
    // which fits an alignment of 256 exactly 56 times.
    if (alignment <= 0 || (ObjectsPerBlock * ObjectFloats * sizeof(float)) % static_cast<size_t>(alignment) != 0) {
        error = "uniform blocks must start at multiples of " + std::to_string(alignment) + " bytes";
        return false;
    }
    // Collects the errors raised by the calls above; a non-zero count means that some object may
    // be missing, so the renderer is given up.
    CheckErrors("start-up");
    if (errorCount) {
        error = "OpenGL reported an error while the renderer started";
        return false;
    }
    return true;
}

// Also runs for a renderer whose Build stopped half-way. OpenGL ignores the name 0 when deleting
// buffers, arrays and textures, so members that were not reached need no test.
GLRenderer::~GLRenderer() {
    for (auto& [id, t] : targets) FreeTarget(t);
    for (auto& t : scratch) FreeTarget(t);
    for (auto& [id, t] : textures) glDeleteTextures(1, &t.id);
    GLuint buffers[] = {lineVbo, uiVbo, uiIbo, sceneVbo, sceneIbo};
    glDeleteBuffers(static_cast<GLsizei>(std::size(buffers)), buffers);
    GLuint arrays[] = {lineVao, uiVao, emptyVao, sceneVao};
    glDeleteVertexArrays(4, arrays);
    glDeleteTextures(1, &atlas);
    glDeleteBuffers(1, &objectBuffer);
    for (unsigned p : {meshProgram, lineProgram, uiProgram, copyProgram, filterProgram, blurProgram, dofProgram,
                       adjustProgram})
        if (p) glDeleteProgram(p);
}

// OpenGL hands out pending errors one per call, so the loop drains them. An error is reported
// under the first check that follows it, which can be a later pass than the one that raised it.
void GLRenderer::CheckErrors(const char* where) {
    for (GLenum e = glGetError(); e != GL_NO_ERROR; e = glGetError()) {
        ++errorCount;
        char text[128];
        std::snprintf(text, sizeof text, "GL error 0x%04x (%s) in %s", e, ErrorName(e), where);
        Log::Error(text);
    }
}

// Replaces the target's storage, so earlier contents are lost and the new pixels are undefined
// until something is drawn or uploaded. The new framebuffer is left bound.
void GLRenderer::MakeTarget(Target& t, int width, int height, bool withDepth) {
    FreeTarget(t);
    t.width = width;
    t.height = height;
    glGenFramebuffers(1, &t.fbo);
    glGenTextures(1, &t.color);
    glBindTexture(GL_TEXTURE_2D, t.color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps, and a texture without them would count as
    // incomplete and could not be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
    // The depth is a texture rather than a renderbuffer because the depth-of-field pass reads it.
    // Scratch targets go without one.
    if (withDepth) {
        glGenTextures(1, &t.depth);
        glBindTexture(GL_TEXTURE_2D, t.depth);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT32F, width, height, 0, GL_DEPTH_COMPONENT, GL_FLOAT,
                     nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, t.depth, 0);
    }
    // An incomplete target is counted and logged but kept, so the caller still gets a target back.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        ++errorCount;
        Log::Error("GL error: a render target of " + std::to_string(width) + "x" + std::to_string(height) +
                   " is incomplete");
    }
    glBindTexture(GL_TEXTURE_2D, 0);
}

// Clearing the names makes a second call do nothing, and a zero fbo tells TargetFor and Scratch to
// build the target anew. Width and height keep their old values.
void GLRenderer::FreeTarget(Target& t) {
    if (t.fbo) glDeleteFramebuffers(1, &t.fbo);
    if (t.color) glDeleteTextures(1, &t.color);
    if (t.depth) glDeleteTextures(1, &t.depth);
    t.fbo = t.color = t.depth = 0;
}

// Finds the device side of a render texture and makes it on first use or when the texture's size
// has changed. Creating it does not bring over pixels the processor drew; Blit does that itself
// for its source.
GLRenderer::Target& GLRenderer::TargetFor(RenderTexture& texture) {
    Target& t = targets[texture.InstanceId()];
    if (!t.fbo || t.width != texture.Width() || t.height != texture.Height()) {
        // Sweep tests this reference to learn when the texture is gone and its target can be
        // freed.
        t.owner = Ref<Object>(&texture);
        MakeTarget(t, texture.Width(), texture.Height(), true);
    }
    return t;
}

// Gives a colour-only target of the asked size for one step of an effect. Asking for another size
// rebuilds the slot, and whoever uses the same slot next overwrites the picture, so results have
// to be copied out first. The slot must lie within the list sized in Build, since it is not
// checked.
GLRenderer::Target& GLRenderer::Scratch(int width, int height, int slot) {
    Target& t = scratch[static_cast<size_t>(slot)];
    if (!t.fbo || t.width != width || t.height != height) MakeTarget(t, width, height, false);
    return t;
}

// Gives the device texture to sample for a picture or render texture, uploading when the stored
// copy is out of date. 0 means there is nothing to show: no texture, a kind other than these two,
// or no pixels.
unsigned GLRenderer::TextureFor(const Texture* texture) {
    if (!texture) return 0;
    auto* picture = dynamic_cast<const Texture2D*>(texture);
    auto* target = picture ? nullptr : dynamic_cast<const RenderTexture*>(texture);
    if (!picture && !target) return 0;
    if (target) {
        // Drawn on the device: its picture is there already.
        if (auto it = targets.find(target->InstanceId());
            it != targets.end() && it->second.width == target->Width() && it->second.height == target->Height())
            return it->second.color;
    }
    const std::vector<Color32>& pixels = picture ? picture->GetPixels32() : target->ColorBuffer();
    if (pixels.empty()) return 0;
    // A target drawn on the processor may change at any time: it is sent once a frame it is shown.
    const uint64_t revision = picture ? picture->Revision() : frames;
    TextureEntry& e = textures[texture->InstanceId()];
    // For a picture the revision changes this test; for a processor-drawn target the frame counter
    // does, so a second use within the same frame finds equal numbers and skips the upload.
    if (e.id && e.revision == revision && e.width == texture->Width() && e.height == texture->Height()) return e.id;
    if (!e.id) {
        glGenTextures(1, &e.id);
        // Kept so that Sweep can delete the device copy once the texture object is gone.
        e.owner = Ref<Object>(const_cast<Texture*>(texture));
    }
    ++stats.textureUploads;
    glBindTexture(GL_TEXTURE_2D, e.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // New storage is needed only when the size changes. A fresh entry has no matching size yet and
    // takes this branch too; otherwise the pixels are replaced in place, with the filters set
    // earlier still in force.
    if (e.width != texture->Width() || e.height != texture->Height()) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->Width(), texture->Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture->Width(), texture->Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                        pixels.data());
    }
    e.width = texture->Width();
    e.height = texture->Height();
    e.revision = revision;
    return e.id;
}

// Packs the listed meshes into one vertex and one index buffer, still in local space, so that
// moving an object needs no rebuild. Each non-empty mesh takes the next slot, whether or not its
// renderer is enabled, and DrawCamera counts slots by the same test; if the two tests drift apart,
// objects get each other's matrices.
void GLRenderer::SyncScene(const std::vector<Ref<Renderer>>& renderers) {
    slotScratch.clear();
    for (auto& ref : renderers) {
        const Renderer* renderer = ref.Get();
        const Mesh* mesh = renderer ? renderer->RenderedMesh() : nullptr;
        if (!mesh || mesh->VertexCount() == 0) continue;
        // What identifies a slot: the renderer, its mesh and the mesh's vertex and index counts.
        slotScratch.push_back({renderer->InstanceId(), mesh->InstanceId(), mesh->VertexCount(), mesh->Triangles().size()});
    }
    // Cameras that draw the same list share the buffers built for the first of them.
    if (slotScratch == sceneSlots) return;
    sceneSlots.swap(slotScratch);
    // Faces are shaded flat from their last corner, which carries the face's normal and centre, and
    // its object. The other two corners only place the face, so they share any vertex of the same
    // mesh vertex and object.
    sceneVertices.clear();
    sceneIndices.clear();
    sceneRanges.clear();
    // Held as a float because it is stored in the vertex among the other floats.
    float slot = 0.f;
    for (auto& ref : renderers) {
        const Renderer* renderer = ref.Get();
        const Mesh* mesh = renderer ? renderer->RenderedMesh() : nullptr;
        if (!mesh || mesh->VertexCount() == 0) continue;
        const auto& vertices = mesh->Vertices();
        const auto& tris = mesh->Triangles();
        // The local box starts at the first vertex, which exists because empty meshes were
        // skipped, and grows over the rest. DrawCamera tests it against the view.
        Vector3 low = vertices[0], high = vertices[0];
        for (const Vector3& v : vertices) low = Vector3::Min(low, v), high = Vector3::Max(high, v);
        const int first = static_cast<int>(sceneIndices.size());
        // For each mesh vertex this holds a scene vertex that can place it. It is reset per mesh,
        // because a scene vertex carries its own object's slot.
        cornerScratch.assign(vertices.size(), NoCorner);
        for (size_t t = 0; t + 2 < tris.size(); t += 3) {
            const int ia = tris[t], ib = tris[t + 1], ic = tris[t + 2];
            const Vector3 &a = vertices[ia], &b = vertices[ib], &c = vertices[ic];
            Vector3 n = Vector3::Cross(b - a, c - a);
            // The cross product is zero for a triangle without area, which has no direction to
            // light and covers no pixels. Such faces are left out of the index buffer.
            if (n.SqrMagnitude() <= 0.f) continue;
            n = n.Normalized();
            Vector3 centre = (a + b + c) / 3.f;
            auto emit = [&](const Vector3& p) {
                const auto index = static_cast<std::uint32_t>(sceneVertices.size() / 10);
                sceneVertices.insert(sceneVertices.end(),
                                     {p.x, p.y, p.z, n.x, n.y, n.z, centre.x, centre.y, centre.z, slot});
                return index;
            };
            // The last corner is written afresh for each face, since it alone carries this face's
            // normal and centre to the shader's flat output. It may also serve later faces as a
            // first or second corner, where just its position and slot count. Two faces sharing an
            // edge can thus need five vertices or fewer instead of six.
            const std::uint32_t last = emit(c);
            if (cornerScratch[static_cast<size_t>(ic)] == NoCorner) cornerScratch[static_cast<size_t>(ic)] = last;
            for (int i : {ia, ib}) {
                std::uint32_t& corner = cornerScratch[static_cast<size_t>(i)];
                if (corner == NoCorner) corner = emit(vertices[static_cast<size_t>(i)]);
                sceneIndices.push_back(corner);
            }
            // The vertex with this face's data has to come third, because OpenGL takes flat values
            // from a triangle's last vertex unless told otherwise.
            sceneIndices.push_back(last);
        }
        // One range per slot, even when the mesh gave no faces and the count is 0, so that the
        // slot number can index this list directly.
        sceneRanges.push_back({first, static_cast<int>(sceneIndices.size()) - first, (low + high) * 0.5f,
                               (high - low) * 0.5f});
        slot += 1.f;
    }
    ++stats.sceneUploads;
    glBindVertexArray(sceneVao);
    glBindBuffer(GL_ARRAY_BUFFER, sceneVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sceneVertices.size() * sizeof(float)),
                 sceneVertices.data(), GL_STATIC_DRAW);
    // The index data goes to the buffer recorded in the vertex array bound above, so that binding
    // has to come first.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(sceneIndices.size() * sizeof(std::uint32_t)),
                 sceneIndices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    sceneCount = static_cast<int>(sceneIndices.size());
}

// Turns each segment into two triangles in world space that face the camera, and appends them to
// the vertices DrawCamera sends after the meshes. Each camera needs its own ribbons for this
// reason. The segments are separate quads with no join between them.
void GLRenderer::DrawLines(const LineRenderer& line, const Camera& camera) {
    const auto& points = line.Positions();
    // Written as a negated comparison so that a width that is not a number is refused along with
    // zero and negative ones.
    if (points.size() < 2 || !(line.Width() > 0.f)) return;
    const bool orthographic = camera.Orthographic();
    const Vector3 eye = camera.GetTransform()->Position(), forward = camera.GetTransform()->Forward();
    std::uint8_t rgba[4];
    Store(rgba, Color32(line.LineColor()));
    const float half = line.Width() * 0.5f;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        Vector3 a = points[i], b = points[i + 1];
        // An orthographic camera looks along one direction everywhere; for a perspective camera
        // the direction is taken from the eye to the middle of the segment.
        Vector3 view = orthographic ? forward : (a + b) * 0.5f - eye;
        Vector3 side = Vector3::Cross(b - a, view);
        // The cross product vanishes when both points coincide or when the segment points straight
        // along the view, and normalizing it would give no usable side.
        if (side.SqrMagnitude() < 1e-20f) continue;
        side = side.Normalized() * half;
        // The side vector is half the width long, so a width of 0.2 puts the edges 0.1 to either
        // side of the segment.
        const Vector3 quad[6] = {a - side, a + side, b + side, a - side, b + side, b - side};
        for (const Vector3& p : quad) lineVertices.push_back({p.x, p.y, p.z, {rgba[0], rgba[1], rgba[2], rgba[3]}});
    }
}

// Draws one camera into the texture's target: clear, lights, meshes, then lines. It adds to the
// frame's draw count and leaves depth testing and culling off for the passes that follow.
void GLRenderer::DrawCamera(const Camera& camera, RenderTexture& texture, const std::vector<Ref<Renderer>>& renderers,
                            const std::vector<Ref<Light>>& lights) {
    Target& target = TargetFor(texture);
    glBindFramebuffer(GL_FRAMEBUFFER, target.fbo);
    glViewport(0, 0, target.width, target.height);
    // A clear obeys the scissor and the colour and depth masks, so these are reset before it.
    // FlushUI and other passes change some of that state.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    // Depth keeps the colours and clears the depth, so a second camera can draw over an earlier
    // one. Nothing keeps both, and Skybox is treated as a plain background colour.
    switch (camera.ClearFlags()) {
    case CameraClearFlags::Skybox:
    case CameraClearFlags::SolidColor: {
        Color32 c(camera.BackgroundColor());
        glClearColor(c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
    }
    case CameraClearFlags::Depth:
        glClear(GL_DEPTH_BUFFER_BIT);
        break;
    case CameraClearFlags::Nothing: break;
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Triangles whose corners run clockwise on the screen count as front faces; the others are
    // culled.
    glFrontFace(GL_CW);

    const Matrix4x4 viewProjection = camera.ProjectionMatrix() * camera.WorldToCameraMatrix();
    glUseProgram(meshProgram);
    glUniformMatrix4fv(meshUniform.viewProjection, 1, GL_FALSE, viewProjection.m);
    float positions[MaxLights * 4], directions[MaxLights * 4], colors[MaxLights * 4];
    int count = 0;
    for (auto& ref : lights) {
        Light* light = ref.Get();
        // Inactive lights and empty references do not use up a place, so the arrays stay packed
        // and count is also the next free index.
        if (!light || !light->IsActiveAndEnabled() || count == MaxLights) continue;
        auto* t = light->GetTransform();
        Vector3 p = t->Position(), d = t->Forward();
        Color c = light->GetColor() * light->Intensity();
        float* pos = positions + count * 4;
        float* dir = directions + count * 4;
        float* col = colors + count * 4;
        // The fourth component carries the light's type as a number; the shader compares it with
        // 0, 1 and 2, so the enum has to keep those values.
        pos[0] = p.x, pos[1] = p.y, pos[2] = p.z, pos[3] = static_cast<float>(static_cast<int>(light->Type()));
        dir[0] = d.x, dir[1] = d.y, dir[2] = d.z, dir[3] = light->Range();
        // The angle is halved and turned from degrees to radians, so 60 degrees gives cos(30) =
        // 0.866. The shader can then compare cosines without computing an angle.
        col[0] = c.r, col[1] = c.g, col[2] = c.b, col[3] = std::cos(light->SpotAngle() * 0.5f * 0.01745329252f);
        ++count;
    }
    glUniform1i(meshUniform.lightCount, count);
    if (count) {
        glUniform4fv(meshUniform.lightPosition, count, positions);
        glUniform4fv(meshUniform.lightDirection, count, directions);
        glUniform4fv(meshUniform.lightColor, count, colors);
    }

    // Has to run before the loop below, which reads the ranges and slots it fills.
    SyncScene(renderers);
    lineVertices.clear();
    runs.clear();
    // Rounds up to whole blocks, so that the last block can be bound at full size: with 128 per
    // block, 130 objects make (130 + 127) / 128 = 2.
    const size_t blocks = (sceneSlots.size() + ObjectsPerBlock - 1) / ObjectsPerBlock;
    objectData.resize(blocks * ObjectsPerBlock * ObjectFloats);
    const int mask = camera.CullingMask();
    int slot = -1;
    for (auto& ref : renderers) {
        Renderer* renderer = ref.Get();
        const Mesh* mesh = renderer ? renderer->RenderedMesh() : nullptr;
        const bool inScene = mesh && mesh->VertexCount() > 0;
        // Counts before the tests that skip a renderer, since disabled, masked or hidden meshes
        // own a slot as well.
        slot += inScene ? 1 : 0;
        if (!renderer || !renderer->IsActiveAndEnabled()) continue;
        int layer = renderer->GetSceneObject()->Layer();
        // Each layer is one bit of the mask, so layer 5 is shown when bit 5 is set. The range test
        // before it keeps the shift within 32 bits.
        if (layer < 0 || layer > 31 || !((static_cast<unsigned>(mask) >> layer) & 1u)) continue;
        if (!inScene) {
            // A renderer without a mesh has no slot; of these, line renderers are gathered here
            // and the others are passed over.
            if (auto* line = dynamic_cast<const LineRenderer*>(renderer)) DrawLines(*line, camera);
            continue;
        }
        const SlotRange& range = sceneRanges[static_cast<size_t>(slot)];
        if (range.count == 0) continue;
        const Matrix4x4& model = renderer->GetTransform()->LocalToWorldMatrix();
        // The box is in local space, so the model matrix goes into the test and rotated objects
        // need no new box.
        if (!InView(viewProjection * model, range.centre, range.extents)) continue;
        const auto& materials = renderer->SharedMaterials();
        const Material* material = materials.empty() ? nullptr : materials[0].Get();
        // The whole mesh is drawn with its first material, and without one it is not drawn.
        if (!material) continue;
        const SurfaceColors colors = SurfaceColors::Of(*renderer, *material, 0);
        const Color albedo = colors.albedo, emission = colors.emission;

        const int block = slot / ObjectsPerBlock;
        // Neighbours in the index buffer join into one draw: a range at 0 with 36 indices followed
        // by one at 36 with 12 becomes 48 indices. A skipped object breaks the run, and so does a
        // new block, because the bound range has to change between the draws.
        if (!runs.empty() && runs.back().block == block && runs.back().first + runs.back().count == range.first)
            runs.back().count += range.count;
        else runs.push_back({range.first, range.count, block});
        // The cofactor matrix turns a face normal the way the world positions turn the face,
        // mirrors included.
        Vector3 c0{model.m[0], model.m[1], model.m[2]}, c1{model.m[4], model.m[5], model.m[6]},
            c2{model.m[8], model.m[9], model.m[10]};
        // With a scale of 2 along x these columns are (1, 0, 0), (0, 2, 0) and (0, 0, 2), so the
        // normal (1, 1, 0) becomes (1, 2, 0) and still stands upright on the stretched face. The
        // length does not matter, as the shader normalizes.
        Vector3 n0 = Vector3::Cross(c1, c2), n1 = Vector3::Cross(c2, c0), n2 = Vector3::Cross(c0, c1);
        const float values[ObjectFloats] = {
            model(0, 0), model(0, 1), model(0, 2), model(0, 3), model(1, 0), model(1, 1), model(1, 2),
            model(1, 3), model(2, 0), model(2, 1), model(2, 2), model(2, 3), n0.x,        n0.y,
            n0.z,        emission.r,  n1.x,        n1.y,        n1.z,        emission.g,  n2.x,
            n2.y,        n2.z,        emission.b,  albedo.r,    albedo.g,    albedo.b,    albedo.a};
        // The order follows the shader's Object: three matrix rows, three normal columns with an
        // emission channel in each w, then the albedo. Slots of skipped objects keep old contents,
        // which no run reads.
        std::copy(values, values + ObjectFloats, objectData.data() + static_cast<size_t>(slot) * ObjectFloats);
    }
    if (sceneCount > 0 && !runs.empty()) {
        const size_t bytes = objectData.size() * sizeof(float);
        glBindBuffer(GL_UNIFORM_BUFFER, objectBuffer);
        glBufferData(GL_UNIFORM_BUFFER, static_cast<GLsizeiptr>(bytes), objectData.data(), GL_STREAM_DRAW);
        glBindVertexArray(sceneVao);
        int bound = -1;
        for (const Run& run : runs) {
            // Runs come in slot order, so each block is bound once at most.
            if (run.block != bound) {
                bound = run.block;
                constexpr size_t blockBytes = ObjectsPerBlock * ObjectFloats * sizeof(float);
                glBindBufferRange(GL_UNIFORM_BUFFER, 0, objectBuffer, static_cast<GLintptr>(bound * blockBytes),
                                  static_cast<GLsizeiptr>(blockBytes));
                // The shader subtracts this from the vertex's slot: with 128 per block, slot 130
                // lies in block 1 and reads entry 130 - 128 = 2.
                glUniform1i(meshSlotBase, bound * ObjectsPerBlock);
            }
            // The last argument is an offset in bytes into the bound index buffer, not an address
            // in memory.
            glDrawElements(GL_TRIANGLES, run.count, GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(static_cast<size_t>(run.first) * sizeof(std::uint32_t)));
        }
        sceneDrawsThisFrame += static_cast<int>(runs.size());
        glBindBuffer(GL_UNIFORM_BUFFER, 0);
    }
    if (!lineVertices.empty()) {
        // A ribbon's winding depends on which way the line runs, so culling could hide it. The
        // depth test stays on, and meshes in front still cover lines.
        glDisable(GL_CULL_FACE);
        glUseProgram(lineProgram);
        glUniformMatrix4fv(lineViewProjection, 1, GL_FALSE, viewProjection.m);
        glBindVertexArray(lineVao);
        glBindBuffer(GL_ARRAY_BUFFER, lineVbo);
        const size_t bytes = lineVertices.size() * sizeof(LineVertex);
        // Growing to at least double keeps the size steady over many frames. The null upload below
        // asks for fresh storage, so that the device can finish reading the previous contents
        // without holding up this write.
        if (bytes > lineCapacity) lineCapacity = std::max(bytes, lineCapacity * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(lineCapacity), nullptr, GL_STREAM_DRAW);
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), lineVertices.data());
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(lineVertices.size()));
    }
    glBindVertexArray(0);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    texture.MarkDrawnOnDevice();
    CheckErrors("a camera's 3D pass");
}

// Runs an effect program over the whole destination with the source on unit 0. Uniforms and the
// other units have to be set by the caller beforehand, and source and destination must be
// different targets, since reading the texture being drawn to is undefined.
void GLRenderer::FullScreen(unsigned program, const Target& source, Target& destination) {
    glBindFramebuffer(GL_FRAMEBUFFER, destination.fbo);
    glViewport(0, 0, destination.width, destination.height);
    glUseProgram(program);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, source.color);
    glBindVertexArray(emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

// Copies colour only, so the depth in the destination stays as it was. Different sizes are
// stretched with nearest sampling. The scissor test limits this copy, and the callers turn it off
// first.
void GLRenderer::CopyTarget(const Target& from, Target& to) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to.fbo);
    glBlitFramebuffer(0, 0, from.width, from.height, 0, 0, to.width, to.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Applies depth of field and then colour adjustments in place. Each effect draws to scratch slot 2
// and copies back, so the second starts from the first one's result and the slot is free again.
void GLRenderer::PostProcess(const PostProcessSettings& settings, const Camera& camera, RenderTexture& texture) {
    Target& target = TargetFor(texture);
    const int w = target.width, h = target.height;
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    if (settings.depthOfField) {
        // The radius follows the height to keep the blur's look across resolutions: 1080 rows give
        // 6, which is 13 samples a pass, and small targets still get 1.
        const int radius = std::max(1, h / 180);
        Target& rows = Scratch(w, h, 0);
        Target& blurred = Scratch(w, h, 1);
        Target& out = Scratch(w, h, 2);
        glUseProgram(blurProgram);
        glUniform1i(blurRadius, radius);
        // Two passes, along the rows and then along the columns, give a box blur with 2 * 13
        // samples instead of 13 * 13 at radius 6.
        glUniform2i(blurStep, 1, 0);
        FullScreen(blurProgram, target, rows);
        glUniform2i(blurStep, 0, 1);
        FullScreen(blurProgram, rows, blurred);
        glUseProgram(dofProgram);
        const float n = camera.NearClipPlane(), f = camera.FarClipPlane();
        // The strength falls as the aperture number rises: 2 gives 4 / 2 = 2. The lower limits
        // keep the division finite, with 40 as the largest strength.
        glUniform4f(dofParams, n, f, std::max(settings.focusDistance, 0.01f), 4.f / std::max(settings.aperture, 0.1f));
        glUniform1i(dofOrtho, camera.Orthographic() ? 1 : 0);
        // Units 1 and 2 are filled by hand, because FullScreen binds only unit 0 and switches back
        // to it.
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, blurred.color);
        glActiveTexture(GL_TEXTURE2);
        glBindTexture(GL_TEXTURE_2D, target.depth);
        FullScreen(dofProgram, target, out);
        // The target's depth texture is unbound again, as later camera passes attach it for
        // drawing, and unit 0 is made active for code that binds textures without choosing a unit.
        glActiveTexture(GL_TEXTURE2);
        glBindTexture(GL_TEXTURE_2D, 0);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, 0);
        glActiveTexture(GL_TEXTURE0);
        CopyTarget(out, target);
    }
    if (settings.colorAdjustments) {
        Target& out = Scratch(w, h, 2);
        glUseProgram(adjustProgram);
        // An exposure of 1 doubles the light, since 2 to the power 1 is 2. Contrast and saturation
        // run from -100 to 100 and become factors from 0 to 2, so -100 saturation gives a grey
        // picture.
        glUniform3f(adjustParams, std::exp2(settings.postExposure),
                    1.f + std::clamp(settings.contrast, -100.f, 100.f) / 100.f,
                    1.f + std::clamp(settings.saturation, -100.f, 100.f) / 100.f);
        FullScreen(adjustProgram, target, out);
        CopyTarget(out, target);
    }
    texture.MarkDrawnOnDevice();
    CheckErrors("post-processing");
}

// Without a shader the picture is stretched to the destination's size. With one, the filter
// program works pixel for pixel and repeats the source's last column and row where the destination
// is larger.
void GLRenderer::Blit(RenderTexture& sourceTexture, RenderTexture& destinationTexture, const Shader* shader) {
    // A picture the processor drew is sent first.
    const bool fresh = !targets.count(sourceTexture.InstanceId());
    // This call creates the entry that the count above looks for, so the two cannot trade places.
    Target& source = TargetFor(sourceTexture);
    if (fresh) {
        glBindTexture(GL_TEXTURE_2D, source.color);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, source.width, source.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        sourceTexture.ColorBuffer().data());
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    Target& destination = TargetFor(destinationTexture);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    const int kind = FilterKind(shader);
    const bool same = &sourceTexture == &destinationTexture;
    // A texture blitted onto itself is drawn to a scratch target and copied back, because a pass
    // cannot read the target it is drawing to.
    Target* out = same ? &Scratch(destination.width, destination.height, 2) : &destination;
    if (shader) {
        glUseProgram(filterProgram);
        glUniform1i(filterKind, kind);
        FullScreen(filterProgram, source, *out);
    } else {
        glUseProgram(copyProgram);
        glUniform2i(copyDestination, out->width, out->height);
        FullScreen(copyProgram, source, *out);
    }
    if (same) CopyTarget(*out, destination);
    destinationTexture.MarkDrawnOnDevice();
    CheckErrors("a blit");
}

// Puts the finished 3D picture under the interface. With no frame the screen is cleared to opaque
// black, and when the frame is the screen itself there is nothing to move.
void GLRenderer::ComposeScreen(RenderTexture* frame, RenderTexture& screen) {
    Target& target = TargetFor(screen);
    glDisable(GL_SCISSOR_TEST);
    if (!frame) {
        glBindFramebuffer(GL_FRAMEBUFFER, target.fbo);
        glClearColor(0.f, 0.f, 0.f, 1.f);
        glClear(GL_COLOR_BUFFER_BIT);
    } else if (frame != &screen) {
        // The 3D frame at the render scale, stretched with nearest sampling.
        CopyTarget(TargetFor(*frame), target);
    }
    screen.MarkDrawnOnDevice();
}

// Starts recording interface commands for this screen and hands out the sink that takes them. The
// framebuffer and size are remembered for FlushUI and PresentToWindow, which get no texture of
// their own.
IUIDrawSink& GLRenderer::BeginCanvases(RenderTexture& screen) {
    // Reset here and not in FlushUI, because a full atlas can cause several flushes whose batches
    // are added up.
    stats.interfaceDraws = 0;
    Target& target = TargetFor(screen);
    screenFbo = target.fbo;
    screenWidth = target.width;
    screenHeight = target.height;
    uiVertices.clear();
    uiBatches.clear();
    clips.clear();
    return sink;
}

void GLRenderer::Sink::Submit(const UIDrawCommand& command) { owner.SubmitUI(command); }

// Records a command without drawing it. Clips apply to the quads that come after them, so the
// order of the commands matters.
void GLRenderer::SubmitUI(const UIDrawCommand& command) {
    switch (command.kind) {
    case UIDrawKind::PushClip: {
        // Pixels whose centres lie inside the rectangle, as the software sink clips.
        const Rect& r = command.clip;
        // Pixel i has its centre at i + 0.5, so an edge at 10.2 starts at ceil(9.7) = 10 and one
        // at 10.6 starts at 11. The upper ends are exclusive by the same rule: two rectangles that
        // meet at an edge share no pixel.
        Span s{static_cast<int>(std::ceil(r.XMin() - 0.5f)), static_cast<int>(std::ceil(r.YMin() - 0.5f)),
               static_cast<int>(std::ceil(r.XMax() - 0.5f)), static_cast<int>(std::ceil(r.YMax() - 0.5f))};
        // A negative size clips everything away, and the entry is still pushed so that its PopClip
        // finds a match.
        if (!(r.width >= 0.f && r.height >= 0.f)) s = {0, 0, 0, 0};
        if (!clips.empty()) {
            const Span& o = clips.back();
            // Each entry holds the intersection with the ones below it, so the top of the stack
            // alone decides what shows.
            s = {std::max(s.x0, o.x0), std::max(s.y0, o.y0), std::min(s.x1, o.x1), std::min(s.y1, o.y1)};
        }
        // Spans that do not overlap, such as 0 to 10 inside 20 to 30, come out as 20 to 10 and are
        // turned into the empty 20 to 20.
        s.x1 = std::max(s.x1, s.x0);
        s.y1 = std::max(s.y1, s.y0);
        clips.push_back(s);
        break;
    }
    case UIDrawKind::PopClip:
        // A pop without a push is ignored.
        if (!clips.empty()) clips.pop_back();
        break;
    case UIDrawKind::Quad: QuadUI(command); break;
    case UIDrawKind::Glyphs: GlyphsUI(command); break;
    }
}

// Appends one quad of four vertices, with corners and picture coordinates given as their low and
// high ends. It extends the last batch where that keeps the drawing state the same, so the quads
// stay in the order they were sent and later ones cover earlier ones.
void GLRenderer::PushQuad(const UIDrawCommand& c, const Vector2 (&local)[2], const Vector2 (&uv)[2],
                          std::uint8_t mode, unsigned texture, Color color, const Rect& rect, float pixelsPerUnit) {
    // A width of -1 means no clipping; FlushUI tests for it. Real clips have a width above zero by
    // the time they are stored.
    int scissor[4] = {0, 0, -1, -1};
    if (!clips.empty()) {
        const Span& s = clips.back();
        if (s.x1 <= s.x0 || s.y1 <= s.y0) return;
        scissor[0] = s.x0, scissor[1] = s.y0, scissor[2] = s.x1 - s.x0, scissor[3] = s.y1 - s.y0;
    }
    const int quad = static_cast<int>(uiVertices.size() / 4);
    bool join = !uiBatches.empty();
    if (join) {
        UIBatch& last = uiBatches.back();
        // Plain and glyph quads fit any batch with the same scissor, since the atlas sits on its
        // own unit. A picture quad needs a batch that has no picture yet or already uses the same
        // one.
        join = std::equal(std::begin(scissor), std::end(scissor), std::begin(last.scissor)) &&
               (mode != 1 || last.texture == 0 || last.texture == texture);
    }
    if (!join) uiBatches.push_back({quad, 0, 0, {scissor[0], scissor[1], scissor[2], scissor[3]}});
    UIBatch& batch = uiBatches.back();
    // Only picture quads set this, so a batch begun with text can take on its picture later.
    if (mode == 1) batch.texture = texture;
    ++batch.quadCount;

    std::uint8_t rgba[4];
    Store(rgba, Color32(color));
    // The corners run around the quad, which the index pattern in FlushUI expects when it splits
    // the quad along 0 to 2.
    const Vector2 corners[4] = {{local[0].x, local[0].y}, {local[1].x, local[0].y}, {local[1].x, local[1].y},
                                {local[0].x, local[1].y}};
    const Vector2 uvs[4] = {{uv[0].x, uv[0].y}, {uv[1].x, uv[0].y}, {uv[1].x, uv[1].y}, {uv[0].x, uv[1].y}};
    for (int i = 0; i < 4; ++i) {
        Vector2 p = c.toScreen.Apply(corners[i]);
        // The rectangle, fill and shape are repeated on each vertex. That lets quads with
        // different settings share a draw, where uniforms would force a split. Masking the origin
        // keeps it from 0 to 3, so 5 counts as 1.
        uiVertices.push_back({p.x, p.y, corners[i].x, corners[i].y, uvs[i].x, uvs[i].y,
                              {rgba[0], rgba[1], rgba[2], rgba[3]},
                              {rect.x, rect.y, rect.width, rect.height},
                              c.fillAmount, c.ringWidth, pixelsPerUnit, 0.f,
                              mode, static_cast<std::uint8_t>(c.fill), static_cast<std::uint8_t>(c.fillOrigin & 3),
                              static_cast<std::uint8_t>(c.shape == UIShape::Ellipse ? 1 : 0)});
    }
}

// Draws a rectangle as one quad, or as up to nine when it has a picture with borders.
void GLRenderer::QuadUI(const UIDrawCommand& c) {
    const Rect& r = c.rect;
    Affine2D toLocal;
    // Nothing would show for an empty rectangle, a fully clear colour or a transform that flattens
    // the plane. The inverse serves just as the test for the last case.
    if (!(r.width > 0.f && r.height > 0.f) || c.color.a <= 0.f || !c.toScreen.Inverse(toLocal)) return;
    unsigned texture = 0;
    if (c.texture) {
        texture = TextureFor(c.texture.Get());
        // A picture was asked for but has no pixels; the quad is dropped rather than shown as a
        // plain colour.
        if (!texture) return;
    }
    // The root of the determinant is the average scale: doubling both axes gives sqrt(4) = 2, and
    // a rotation leaves it at 1. The shader uses it to make an ellipse's soft edge one pixel wide.
    const float pixelsPerUnit = std::sqrt(std::abs(c.toScreen.m00 * c.toScreen.m11 - c.toScreen.m01 * c.toScreen.m10));
    const std::uint8_t mode = texture ? 1 : 0;
    const bool sliced = c.border.x > 0.f || c.border.y > 0.f || c.border.z > 0.f || c.border.w > 0.f;
    const Rect& tr = c.textureRect;
    // The texture rectangle is in pixels, and dividing by the size turns it into the 0 to 1 range
    // that sampling uses.
    const float tw = texture ? static_cast<float>(c.texture->Width()) : 1.f;
    const float th = texture ? static_cast<float>(c.texture->Height()) : 1.f;
    if (!texture || !sliced) {
        const Vector2 local[2] = {{r.XMin(), r.YMin()}, {r.XMax(), r.YMax()}};
        const Vector2 uv[2] = {{tr.XMin() / tw, tr.YMin() / th}, {tr.XMax() / tw, tr.YMax() / th}};
        PushQuad(c, local, uv, mode, texture, c.color, r, pixelsPerUnit);
        return;
    }
    // Nine parts, cut where the borders end; the picture maps linearly inside each, so the
    // parts' corners carry the software sink's mapping exactly.
    auto cuts = [](float min, float max, float low, float high, float (&out)[4]) {
        float size = max - min;
        // Borders that do not fit are shrunk together: two of 30 in a size of 40 get the factor 40
        // / 60 and take 20 each, which leaves no middle.
        float scale = low + high > size && low + high > 0.f ? size / (low + high) : 1.f;
        out[0] = min, out[1] = min + low * scale, out[2] = max - high * scale, out[3] = max;
    };
    float xs[4], ys[4];
    cuts(r.XMin(), r.XMax(), c.border.x, c.border.z, xs);
    cuts(r.YMin(), r.YMax(), c.border.y, c.border.w, ys);
    // The cuts in the picture keep the full border width even when the ones on the screen were
    // shrunk, so a corner is squeezed and not cropped.
    const float us[4] = {tr.XMin() / tw, (tr.XMin() + c.border.x) / tw, (tr.XMax() - c.border.z) / tw, tr.XMax() / tw};
    const float vs[4] = {tr.YMin() / th, (tr.YMin() + c.border.y) / th, (tr.YMax() - c.border.w) / th, tr.YMax() / th};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // Parts without width or height are left out, such as the side parts of a picture with
            // a border on one edge.
            if (!(xs[i + 1] > xs[i]) || !(ys[j + 1] > ys[j])) continue;
            const Vector2 local[2] = {{xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}};
            const Vector2 uv[2] = {{us[i], vs[j]}, {us[i + 1], vs[j + 1]}};
            // The whole rectangle is passed for each part, so a partial fill or an ellipse runs
            // across the nine parts as one shape.
            PushQuad(c, local, uv, mode, texture, c.color, r, pixelsPerUnit);
        }
}

// Gives the glyph's place in the atlas and uploads it on first use. Glyphs fill shelves from left
// to right, and a new shelf begins above the tallest glyph of the last. Starting the atlas again
// makes entries from earlier calls invalid, so each result has to be used before the next call.
// Null means the glyph is larger than the whole atlas.
const GLRenderer::AtlasEntry* GLRenderer::Glyph(const GlyphBitmap& bitmap) {
    if (auto it = glyphs.find(&bitmap); it != glyphs.end()) return &it->second;
    const int w = bitmap.width, h = bitmap.height;
    // Without this test a glyph that can never fit would restart the atlas and still be written
    // past its edge.
    if (w > AtlasSize || h > AtlasSize) return nullptr;
    if (shelfX + w > AtlasSize) {
        shelfX = 0;
        shelfY += shelfHeight + 1;
        shelfHeight = 0;
    }
    if (shelfY + h > AtlasSize) {
        // Full: what was recorded is drawn with the old glyphs, then the atlas starts again.
        FlushUI();
        glyphs.clear();
        shelfX = shelfY = shelfHeight = 0;
    }
    AtlasEntry entry{shelfX, shelfY};
    glBindTexture(GL_TEXTURE_2D, atlas);
    // Coverage rows are packed byte by byte. With the usual alignment of 4, a glyph 5 wide would
    // be read as if its rows were 8 bytes apart and come out slanted. The value is put back below
    // for the other uploads.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, entry.x, entry.y, w, h, GL_RED, GL_UNSIGNED_BYTE, bitmap.coverage.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glBindTexture(GL_TEXTURE_2D, 0);
    // One empty column, and one row between shelves, keeps neighbouring glyphs from touching.
    shelfX += w + 1;
    shelfHeight = std::max(shelfHeight, h);
    return &glyphs.emplace(&bitmap, entry).first->second;
}

// Turns the glyphs of a text command into quads that sample the atlas. Blank glyphs such as spaces
// have no bitmap area and are skipped before they reach it.
void GLRenderer::GlyphsUI(const UIDrawCommand& c) {
    Affine2D toLocal;
    if (!c.toScreen.Inverse(toLocal)) return;
    UIDrawCommand quad; // only the fields PushQuad reads
    quad.toScreen = c.toScreen;
    for (const GlyphQuad& g : c.glyphs) {
        const GlyphBitmap* bitmap = g.bitmap;
        if (!bitmap || bitmap->width <= 0 || bitmap->height <= 0 || g.color.a <= 0.f) continue;
        if (!(g.rect.width > 0.f && g.rect.height > 0.f)) continue;
        const AtlasEntry* at = Glyph(*bitmap);
        if (!at) continue;
        const float s = 1.f / AtlasSize;
        // The bitmap's first row is its top.
        const Vector2 local[2] = {{g.rect.XMin(), g.rect.YMin()}, {g.rect.XMax(), g.rect.YMax()}};
        // The atlas holds the bitmap top row first while the screen's y runs upwards, so the
        // quad's lower edge takes the larger v. Otherwise the text would stand on its head.
        const Vector2 uv[2] = {{at->x * s, (at->y + bitmap->height) * s}, {(at->x + bitmap->width) * s, at->y * s}};
        // The command's own rectangle is passed rather than the glyph's, so the shader cuts the
        // text at the edges of its box.
        PushQuad(quad, local, uv, 2, 0, g.color, c.rect, 1.f);
    }
}

// Draws the recorded quads to the screen target and empties the lists. It runs at the end of the
// screen and also in mid-recording when the atlas is full; the clip stack is kept, so recording
// goes on as before.
void GLRenderer::FlushUI() {
    if (uiVertices.empty()) return;
    stats.interfaceDraws += static_cast<int>(uiBatches.size());
    const int quads = static_cast<int>(uiVertices.size() / 4);
    glBindVertexArray(uiVao);
    // The index pattern is the same for each quad, so the buffer is rewritten only when more quads
    // arrive than it covers. It goes to the buffer recorded in the vertex array bound just above.
    if (quads > indexedQuads) {
        indexedQuads = std::max(quads, indexedQuads * 2);
        indexScratch.resize(static_cast<size_t>(indexedQuads) * 6);
        for (int q = 0; q < indexedQuads; ++q) {
            const std::uint32_t b = static_cast<std::uint32_t>(q) * 4;
            // Two triangles a quad: quad 1 starts at vertex 4 and gets 4, 5, 6 and 4, 6, 7.
            const std::uint32_t idx[6] = {b, b + 1, b + 2, b, b + 2, b + 3};
            std::copy(std::begin(idx), std::end(idx), indexScratch.begin() + q * 6);
        }
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexScratch.size() * 4), indexScratch.data(),
                     GL_STATIC_DRAW);
    }
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo);
    const size_t bytes = uiVertices.size() * sizeof(UIVertex);
    // The buffer grows by doubling and gets fresh storage on each flush, as the line buffer does.
    if (bytes > uiCapacity) uiCapacity = std::max(bytes, uiCapacity * 2);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(uiCapacity), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), uiVertices.data());

    glBindFramebuffer(GL_FRAMEBUFFER, screenFbo);
    glViewport(0, 0, screenWidth, screenHeight);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Colours blend by the source's alpha, while the alpha channel adds the source in full: half
    // cover over an opaque screen gives 0.5 + 1 * 0.5 = 1, so the screen stays opaque.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(uiProgram);
    glUniform2f(uiScreen, static_cast<float>(screenWidth), static_cast<float>(screenHeight));
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, atlas);
    glActiveTexture(GL_TEXTURE0);
    for (const UIBatch& b : uiBatches) {
        if (b.scissor[2] < 0) glDisable(GL_SCISSOR_TEST);
        else {
            glEnable(GL_SCISSOR_TEST);
            glScissor(b.scissor[0], b.scissor[1], b.scissor[2], b.scissor[3]);
        }
        glBindTexture(GL_TEXTURE_2D, b.texture ? b.texture : atlas);
        // Six indices of four bytes each stand before every earlier quad's successor, so quad 10
        // starts at byte 240.
        glDrawElements(GL_TRIANGLES, b.quadCount * 6, GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<size_t>(b.firstQuad) * 6 * sizeof(std::uint32_t)));
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    uiVertices.clear();
    uiBatches.clear();
}

// Draws what is still recorded and closes the frame's counters. The frame number moves on here,
// which makes TextureFor send processor-drawn targets again when they are next shown.
void GLRenderer::EndScreen(RenderTexture& screen) {
    FlushUI();
    stats.sceneDraws = sceneDrawsThisFrame;
    // The count adds up over the cameras drawn since the last screen, so it starts over once it is
    // published.
    sceneDrawsThisFrame = 0;
    screen.MarkDrawnOnDevice();
    ++frames;
    if (frames % 600 == 0) Sweep();
    CheckErrors("the screen frame");
}

// Frees device objects whose textures no longer exist. Both maps are keyed by instance id and
// would otherwise keep growing, as nothing tells the renderer when a texture goes away.
void GLRenderer::Sweep() {
    for (auto it = targets.begin(); it != targets.end();)
        if (!it->second.owner) {
            // The device names are released before the entry is erased, since the entry holds the
            // last copy of them.
            FreeTarget(it->second);
            it = targets.erase(it);
        } else ++it;
    for (auto it = textures.begin(); it != textures.end();)
        if (!it->second.owner) {
            glDeleteTextures(1, &it->second.id);
            it = textures.erase(it);
        } else ++it;
}

// Copies the device's picture into the texture's processor-side buffer. It waits until the device
// has finished drawing, so it is costly in the middle of a frame.
void GLRenderer::ReadBack(RenderTexture& texture) {
    auto it = targets.find(texture.InstanceId());
    // Without a target of the same size there is nothing to fetch, and the buffer keeps what it
    // holds.
    if (it == targets.end() || it->second.width != texture.Width() || it->second.height != texture.Height()) return;
    auto& colors = texture.ColorBuffer();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, it->second.fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    // Rows come bottom first, in the order the uploads use, so a picture sent back keeps its
    // orientation.
    glReadPixels(0, 0, texture.Width(), texture.Height(), GL_RGBA, GL_UNSIGNED_BYTE, colors.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    CheckErrors("a read-back");
}

// Shows the screen that BeginCanvases last remembered in the window's own framebuffer, number 0,
// stretched to the window's size with nearest sampling. Before the first screen, or for a window
// without area, it does nothing.
void GLRenderer::PresentToWindow(int width, int height) {
    if (!screenFbo || width <= 0 || height <= 0) return;
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, screenFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, screenWidth, screenHeight, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    CheckErrors("presenting");
}

} // namespace Engine
