#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/UIDrawCommands.h"

namespace Engine {

class Mesh;
class LineRenderer;
struct GlyphBitmap;

// The OpenGL renderer: OpenGL 3.3 core, within what OpenGL ES 3.0 also has, so one set of shaders
// serves both. It draws what the software rasterizers draw (flat-shaded lit faces, ribbons, the
// UI's quads, slices, fills, ellipses and glyphs, clips, filters and post-processing) from the
// same scene and draw commands. Meshes and pictures are uploaded once and again only when they
// change; the UI is recorded into one vertex buffer a frame and drawn in batches of one picture
// and one clip. Needs the context current on the calling thread for its whole life.
class GLRenderer : public IRenderBackend {
public:
    // Null, with the reason (and any shader's log) in `error`, when the context is older than
    // 3.3 / ES 3.0 or a shader does not build.
    static std::unique_ptr<GLRenderer> Create(std::string& error);
    ~GLRenderer() override;
    GLRenderer(const GLRenderer&) = delete;
    GLRenderer& operator=(const GLRenderer&) = delete;

    // The context's version and renderer, as the driver names them.
    const std::string& Description() const { return description; }
    // GL errors seen so far; each one is also logged as an error where it was found.
    uint64_t ErrorCount() const { return errorCount; }

    // What the device was sent: uploads since the start, and the calls of the last screen frame.
    struct Stats {
        uint64_t sceneUploads = 0;   // the scene buffer, rebuilt when its renderers change
        uint64_t textureUploads = 0; // pictures, sent when new or changed
        int sceneDraws = 0;          // runs of visible objects, over every camera of the frame
        int interfaceDraws = 0;      // batches of one picture and one clip
    };
    const Stats& GetStats() const { return stats; }

    // Copies the last screen picture into the default framebuffer of that size.
    void PresentToWindow(int width, int height);

    void DrawCamera(const Camera& camera, RenderTexture& target, const std::vector<Ref<Renderer>>& renderers,
                    const std::vector<Ref<Light>>& lights) override;
    void PostProcess(const PostProcessSettings& settings, const Camera& camera, RenderTexture& target) override;
    void Blit(RenderTexture& source, RenderTexture& destination, const Shader* shader) override;
    void ComposeScreen(RenderTexture* frame, RenderTexture& screen) override;
    IUIDrawSink& BeginCanvases(RenderTexture& screen) override;
    void EndScreen(RenderTexture& screen) override;
    void ReadBack(RenderTexture& target) override;
    const char* Name() const override { return "gl"; }

private:
    struct Target {
        Ref<Object> owner;
        unsigned fbo = 0, color = 0, depth = 0;
        int width = 0, height = 0;
    };
    struct TextureEntry {
        Ref<Object> owner;
        unsigned id = 0;
        uint64_t revision = ~0ull;
        int width = 0, height = 0;
    };
    // One mesh renderer's place in the scene buffer.
    struct SceneSlot {
        uint64_t renderer, mesh;
        size_t vertices, indices;
        friend bool operator==(const SceneSlot&, const SceneSlot&) = default;
    };
    struct UIVertex {
        float x, y;            // screen pixels
        float lx, ly;          // the element's local coordinates
        float u, v;            // picture or atlas coordinates, 0..1
        std::uint8_t rgba[4];  // straight colour
        float rect[4];         // the local rectangle (quads) or cut (glyphs): x, y, width, height
        float fillAmount, ringWidth, pixelsPerUnit, pad;
        std::uint8_t mode, fill, fillOrigin, shape;
    };
    struct UIBatch {
        int firstQuad, quadCount;
        unsigned texture;
        int scissor[4]; // x, y, width, height; width < 0: none
    };
    struct LineVertex {
        float x, y, z;
        std::uint8_t rgba[4];
    };
    struct AtlasEntry {
        int x = 0, y = 0;
    };
    class Sink : public IUIDrawSink {
    public:
        explicit Sink(GLRenderer& owner) : owner(owner) {}
        void Submit(const UIDrawCommand& command) override;

    private:
        GLRenderer& owner;
    };

    GLRenderer() = default;
    bool Build(std::string& error);
    Target& TargetFor(RenderTexture& texture);
    // A colour-only scratch target of that size (`slot`, below ScratchTargets, tells apart the
    // ones used together).
    Target& Scratch(int width, int height, int slot);
    void MakeTarget(Target& target, int width, int height, bool withDepth);
    void FreeTarget(Target& target);
    unsigned TextureFor(const Texture* texture);
    // Puts every mesh renderer's faces into the scene buffer when the list or a mesh changed.
    void SyncScene(const std::vector<Ref<Renderer>>& renderers);
    void DrawLines(const LineRenderer& line, const Camera& camera);
    // Draws `source` into `destination` through a full-screen program.
    void FullScreen(unsigned program, const Target& source, Target& destination);
    void CopyTarget(const Target& from, Target& to);
    void CheckErrors(const char* where);
    void Sweep();

    void SubmitUI(const UIDrawCommand& command);
    void QuadUI(const UIDrawCommand& c);
    void GlyphsUI(const UIDrawCommand& c);
    void PushQuad(const UIDrawCommand& c, const Vector2 (&local)[2], const Vector2 (&uv)[2], std::uint8_t mode,
                  unsigned texture, Color color, const Rect& rect, float pixelsPerUnit);
    void SetScissor();
    const AtlasEntry* Glyph(const GlyphBitmap& bitmap);
    void FlushUI();

    std::string description;
    bool es = false;
    uint64_t errorCount = 0;
    uint64_t frames = 0;
    Stats stats;
    int sceneDrawsThisFrame = 0;

    unsigned meshProgram = 0, lineProgram = 0, uiProgram = 0;
    unsigned copyProgram = 0, filterProgram = 0, blurProgram = 0, dofProgram = 0, adjustProgram = 0;
    struct {
        int viewProjection, lightCount, lightPosition, lightDirection, lightColor;
    } meshUniform{};
    int lineViewProjection = -1, uiScreen = -1, filterKind = -1, blurStep = -1, blurRadius = -1;
    int copyDestination = -1, dofParams = -1, dofOrtho = -1, adjustParams = -1;

    std::unordered_map<uint64_t, Target> targets;
    static constexpr int ScratchTargets = 3;
    std::vector<Target> scratch;
    std::unordered_map<uint64_t, TextureEntry> textures;
    // Every mesh renderer's faces in one buffer, in the renderers' order, so that a camera draws
    // its scene in a few calls; per frame only each object's values go up, in uniform blocks.
    static constexpr int ObjectsPerBlock = 128;
    static constexpr int ObjectFloats = 28;
    std::vector<SceneSlot> sceneSlots, slotScratch;
    // Per slot: its vertices in the scene buffer and its mesh's box, to skip what a camera cannot see.
    struct SlotRange {
        int first, count;
        Vector3 centre, extents;
    };
    std::vector<SlotRange> sceneRanges;
    struct Run {
        int first, count, block;
    };
    std::vector<Run> runs;
    std::vector<float> sceneVertices;
    std::vector<std::uint32_t> sceneIndices;
    static constexpr std::uint32_t NoCorner = 0xffffffffu;
    std::vector<std::uint32_t> cornerScratch; // per mesh vertex: a scene vertex at its position
    std::vector<float> objectData;
    unsigned sceneVao = 0, sceneVbo = 0, sceneIbo = 0, objectBuffer = 0;
    int sceneCount = 0, meshSlotBase = -1;

    unsigned lineVao = 0, lineVbo = 0;
    size_t lineCapacity = 0;
    std::vector<LineVertex> lineVertices;

    unsigned uiVao = 0, uiVbo = 0, uiIbo = 0, emptyVao = 0;
    size_t uiCapacity = 0;
    int indexedQuads = 0;
    std::vector<UIVertex> uiVertices;
    std::vector<UIBatch> uiBatches;
    std::vector<std::uint32_t> indexScratch;
    struct Span {
        int x0, y0, x1, y1;
    };
    std::vector<Span> clips;
    int screenWidth = 0, screenHeight = 0;
    unsigned screenFbo = 0;
    Sink sink{*this};

    unsigned atlas = 0;
    static constexpr int AtlasSize = 1024;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
    std::unordered_map<const GlyphBitmap*, AtlasEntry> glyphs;
};

} // namespace Engine
