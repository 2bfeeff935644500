#pragma once
#include <vector>

#include "engine/render/UIDrawCommands.h"

namespace Engine {

class Canvas;

// Walks canvases and sends what they draw to a sink: elements in hierarchy order (a parent before
// its children), canvas-group opacity multiplied down the tree, masks as clip pushes and pops.
// Screen-space canvases map world units to pixels; world-space canvases are seen through their
// camera.
class CanvasDrawer {
public:
    // The enabled root canvases, bottom first: the order of drawing and, reversed, of pointer hits.
    static std::vector<Canvas*> DrawOrder();
    static void DrawAll(IUIDrawSink& sink);
    static void Draw(Canvas& canvas, IUIDrawSink& sink);
};

} // namespace Engine
