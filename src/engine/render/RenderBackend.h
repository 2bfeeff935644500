#pragma once
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

class Camera;
class IUIDrawSink;
class Light;
class Renderer;
class RenderTexture;
class Shader;
struct PostProcessSettings;

// A device that draws the frames in place of the software rasterizers. The render service keeps
// the order of a frame (cameras, post-processing, renderer passes, canvases); a backend draws
// what it is handed. Render textures drawn on the device hold the picture there: it is copied
// into their buffers when they are read (ReadBack).
class IRenderBackend {
public:
    virtual ~IRenderBackend() = default;

    // One camera's 3D into a render texture (the screen's frame is one too).
    virtual void DrawCamera(const Camera& camera, RenderTexture& target, const std::vector<Ref<Renderer>>& renderers,
                            const std::vector<Ref<Light>>& lights) = 0;
    virtual void PostProcess(const PostProcessSettings& settings, const Camera& camera, RenderTexture& target) = 0;
    // A full-target copy of `source` into `destination` through a built-in program (null: a copy).
    virtual void Blit(RenderTexture& source, RenderTexture& destination, const Shader* shader) = 0;
    // Puts the cameras' 3D frame on the screen: stretched when the sizes differ, nothing to do when
    // the frame is the screen; no frame (no camera drew) clears the screen to black.
    virtual void ComposeScreen(RenderTexture* frame, RenderTexture& screen) = 0;
    // The sink that draws the canvases over the screen, until EndScreen.
    virtual IUIDrawSink& BeginCanvases(RenderTexture& screen) = 0;
    virtual void EndScreen(RenderTexture& screen) = 0;
    // Copies what the device holds for the target into its colour buffer.
    virtual void ReadBack(RenderTexture& target) = 0;
    // A short name for logs ("gl").
    virtual const char* Name() const = 0;
};

} // namespace Engine
