#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"

namespace Engine {

class Camera;
class RectTransform;

// The bands canvases stack in, bottom first: the HUD over the game, the screens, the dialogs over
// the screens, and the loading screen over everything. A band draws above every band before it,
// whatever the sorting orders; the sorting order places a canvas within its band.
enum class CanvasBand { Hud, Screen, Dialog, Loading };

// The root of a drawn UI tree. A screen-space root canvas covers the screen with its lower-left
// corner at the world origin, so world units under it are pixels; its rectangle is the screen size
// divided by its scale factor (a canvas scaler's, else 1). A world-space canvas keeps the rectangle
// and pose it is given. Canvases draw and take pointer hits in one order: by band, then by sorting
// order (higher on top), then the one enabled later on top.
class Canvas : public Behaviour {
public:
    enum class Mode { ScreenSpaceOverlay, WorldSpace };

    explicit Canvas(Mode mode = Mode::ScreenSpaceOverlay) : renderMode(mode) {}

    Mode RenderMode() const { return renderMode; }
    void SetRenderMode(Mode value);
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value);
    CanvasBand Band() const { return band; }
    void SetBand(CanvasBand value);
    // While set on an enabled canvas, what lies below it takes no input: pointers stop at it, and
    // the touch-input layer's game actions read as idle (see InputGate).
    bool BlocksInputBelow() const { return blocksInputBelow; }
    void SetBlocksInputBelow(bool value);

    // The camera a world-space canvas is seen through; the main camera when none is set.
    Camera* WorldCamera() const;
    void SetWorldCamera(Camera* camera);

    // True when no canvas is above this one.
    bool IsRootCanvas() const;
    // The outermost canvas this one belongs to (itself when it is a root).
    Canvas* RootCanvas() const;
    RectTransform* GetRectTransform() const;
    // Screen pixels per canvas unit: its canvas scaler's factor for the screen, else 1.
    float ScaleFactor() const;

    void OnEnable() override;
    void OnDisable() override;
    // Follows changes of the screen size (checked when it is enabled and once a frame).
    void LateUpdate() override;

private:
    void FitToScreen();

    Mode renderMode = Mode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    CanvasBand band = CanvasBand::Screen;
    bool blocksInputBelow = false;
    int fittedWidth = 0;
    int fittedHeight = 0;
    float fittedScale = 1.f;
    Ref<Camera> worldCamera;
};

} // namespace Engine
