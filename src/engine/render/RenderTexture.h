#pragma once
#include <vector>

#include "engine/math/Color32.h"
#include "engine/render/Texture.h"

namespace Engine {

// A target that cameras render into: an RGBA8 colour buffer and a depth buffer.
class RenderTexture : public Texture {
public:
    // `depth` is the depth-buffer precision in bits (0, 16, 24 or 32); headless it is informative.
    RenderTexture(int width, int height, int depth = 24);

    int Depth() const { return depth; }

    // Row by row from the bottom.
    std::vector<Color32>& ColorBuffer() {
        if (onDevice) FetchFromDevice();
        return colors;
    }
    const std::vector<Color32>& ColorBuffer() const {
        if (onDevice) FetchFromDevice();
        return colors;
    }
    // Set by a render device after drawing into this target: the colour buffer is fetched from it
    // on the next read.
    void MarkDrawnOnDevice() { onDevice = true; }
    // Normalized device depth per pixel, -1 at the near plane; +infinity where nothing was drawn.
    std::vector<float>& DepthBuffer() { return depths; }
    // Resizes both buffers (contents are lost).
    void SetSize(int width, int height);

    // The target that reads (Texture2D::ReadPixels) come from; none means the screen.
    static RenderTexture* Active();
    static void SetActive(RenderTexture* target);

    // A pooled target of that size and depth; hand it back with ReleaseTemporary.
    static RenderTexture* GetTemporary(int width, int height, int depth = 0);
    static void ReleaseTemporary(RenderTexture* target);

private:
    void FetchFromDevice() const;

    mutable bool onDevice = false;
    int depth;
    std::vector<Color32> colors;
    std::vector<float> depths;
};

} // namespace Engine
