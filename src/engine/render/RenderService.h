#pragma once
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/RuntimeService.h"

namespace Engine {

class Camera;
class IRenderBackend;
class Renderer;
class Light;
class RenderTexture;
class RenderPipelineAsset;
class SoftwareRasterizer;
class UIRasterizer;
class PostProcessor;
class ScriptableRendererFeature;
class ScriptableRenderer;
class Volume;

// The runtime's rendering: the enabled cameras, renderers and lights, the screen buffer, the
// active render target and the pool of temporary targets. Each frame it renders the enabled
// cameras that have a target texture; the screen (3D and UI) is only drawn on request
// (RenderScreen), as the headless app shows nothing.
class RenderService : public RuntimeService {
public:
    RenderService();
    ~RenderService() override;

    // The current runtime's service.
    static RenderService& Get();

    void OnRender() override;

    // Draws one camera into its target texture, or into the screen buffer when it has none.
    void Render(Camera& camera);
    // Draws the screen frame into the screen buffer: every enabled camera without a target texture,
    // lowest depth first, then every active canvas by sorting order, then by hierarchy order.
    void RenderScreen();
    // The two halves of RenderScreen, for timing each on its own.
    void RenderScreenCameras();
    void RenderScreenCanvases();
    // Sized to the screen; holds what was last drawn to the screen.
    RenderTexture& ScreenBuffer();

    // The device that draws instead of the software rasterizers, or none (the default). The caller
    // owns it and clears it before it goes.
    IRenderBackend* Backend() const { return backend; }
    void SetBackend(IRenderBackend* value) { backend = value; }

    RenderTexture* ActiveTarget() const;
    void SetActiveTarget(RenderTexture* target);

    RenderTexture* GetTemporary(int width, int height, int depth);
    void ReleaseTemporary(RenderTexture* target);

    // Enabled cameras in the order they were enabled.
    const std::vector<Ref<Camera>>& Cameras() const { return cameras; }
    const std::vector<Ref<Renderer>>& Renderers() const { return renderers; }
    const std::vector<Ref<Light>>& Lights() const { return lights; }

    void AddCamera(Camera* camera);
    void RemoveCamera(Camera* camera);
    void AddRenderer(Renderer* renderer);
    void RemoveRenderer(Renderer* renderer);
    void AddLight(Light* light);
    void RemoveLight(Light* light);

    // Enabled post-processing volumes, in the order they were enabled.
    const std::vector<Ref<Volume>>& Volumes() const { return volumes; }
    void AddVolume(Volume* volume);
    void RemoveVolume(Volume* volume);

    // Features of the renderer, in the order they were added; adding runs the feature's Create.
    // While on, they add passes to every screen camera's frame, after post-processing and before
    // the canvases.
    const std::vector<Ref<ScriptableRendererFeature>>& RendererFeatures() const { return features; }
    void AddRendererFeature(ScriptableRendererFeature* feature);
    void RemoveRendererFeature(ScriptableRendererFeature* feature);

private:
    void SortByDepth(bool withTarget);
    // Post-processing and renderer passes of one screen camera, on what it has just drawn.
    void FinishCamera(Camera& camera, RenderTexture& target);

    std::vector<Ref<Camera>> cameras;
    std::vector<Ref<Renderer>> renderers;
    std::vector<Ref<Light>> lights;
    const std::vector<Ref<Light>>& ShadingLights(const RenderPipelineAsset* pipeline);
    static void Stretch(const RenderTexture& from, RenderTexture& to);
    std::vector<Camera*> order; // scratch of one render pass
    std::unique_ptr<RenderTexture> screen;
    // The 3D frame at a render scale other than 1.
    std::unique_ptr<RenderTexture> scaled;
    std::vector<Ref<Light>> shading; // scratch: the lights a capped pipeline shades with
    Ref<RenderTexture> active;
    struct Temporary {
        Ref<RenderTexture> target;
        bool inUse;
    };
    std::vector<Temporary> temporaries;
    std::unique_ptr<SoftwareRasterizer> rasterizer;
    // Kept across frames with its scratch buffers.
    std::unique_ptr<UIRasterizer> uiRasterizer;
    std::vector<Ref<ScriptableRendererFeature>> featureSnapshot;
    std::vector<Ref<Volume>> volumes;
    std::vector<Ref<ScriptableRendererFeature>> features;
    std::unique_ptr<PostProcessor> postProcessor;
    std::unique_ptr<ScriptableRenderer> passQueue;
    IRenderBackend* backend = nullptr;
};

} // namespace Engine
