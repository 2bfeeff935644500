#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {

class Camera;
class RenderTexture;
class Texture2D;

// The camera side of the translucent-blur kit: the frame of the camera on its object, drawn small
// and blurred, for translucent images to show. The frame is made at most once a frame, and only
// when an image asks for it.
class BlurSource : public Behaviour {
public:
    ~BlurSource() override;

    // The blur's reach in pixels of the small frame.
    int Strength() const { return strength; }
    void SetStrength(int value) { strength = value < 0 ? 0 : value; }
    // The width of the small frame; its height follows the screen's shape.
    int Resolution() const { return resolution; }
    void SetResolution(int value) { resolution = value < 8 ? 8 : value; }

    Camera* SourceCamera() const;
    // This frame's blurred picture, or null without a camera.
    Texture2D* BlurredFrame();
    int FramesMade() const { return framesMade; }

    void OnDestroy() override;

private:
    int strength = 3;
    int resolution = 128;
    Ref<RenderTexture> target;
    Ref<Texture2D> blurred;
    uint64_t madeAtFrame = UINT64_MAX;
    int framesMade = 0;
};

} // namespace Engine
