/*
 * Turns canvas trees into draw commands. DrawAll takes the root canvases from the CanvasList, Draw
 * sets up a Walker with the starting opacity and, for world space, the camera, and Visit then goes
 * down the tree depth first. At each object it works out the opacity, maps the rectangle to the
 * screen, lets the graphics submit and wraps the children in a clip when there is a mask.
 */
#include "engine/ui/CanvasDrawer.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

struct Walker {
    IUIDrawSink& sink;
    bool worldSpace;
    Camera* camera;

    // The mapping of the rectangle's local coordinates to screen pixels; false when it cannot be seen.
    bool Mapping(const RectTransform& rect, Affine2D& out) const {
        const Matrix4x4& m = rect.LocalToWorldMatrix();
        if (!worldSpace) {
            // World units are already pixels here, so the x and y rows of the matrix are the
            // mapping; z is dropped.
            out = {m(0, 0), m(0, 1), m(0, 3), m(1, 0), m(1, 1), m(1, 3)};
            return true;
        }
        if (!camera) return false;
        Rect r = rect.GetRect();
        // The sizes are divisors below; written this way, the test also turns away NaN.
        if (!(r.width > 0.f && r.height > 0.f)) return false;
        // Three corners fix an affine mapping. The fourth corner follows from them as in a
        // parallelogram, so perspective within one rectangle is only approximated.
        Vector3 p0 = camera->WorldToScreenPoint(m.MultiplyPoint3x4({r.XMin(), r.YMin(), 0.f}));
        Vector3 px = camera->WorldToScreenPoint(m.MultiplyPoint3x4({r.XMax(), r.YMin(), 0.f}));
        Vector3 py = camera->WorldToScreenPoint(m.MultiplyPoint3x4({r.XMin(), r.YMax(), 0.f}));
        if (p0.z <= 0.f || px.z <= 0.f || py.z <= 0.f) return false;
        out.m00 = (px.x - p0.x) / r.width;
        out.m10 = (px.y - p0.y) / r.width;
        out.m01 = (py.x - p0.x) / r.height;
        out.m11 = (py.y - p0.y) / r.height;
        // Solves for the offset that puts the local corner on p0: with XMin -50, m00 2, m01 0 and
        // p0.x 200, tx is 300, and -50 maps back to 200.
        out.tx = p0.x - out.m00 * r.XMin() - out.m01 * r.YMin();
        out.ty = p0.y - out.m10 * r.XMin() - out.m11 * r.YMin();
        return true;
    }

    void Visit(SceneObject* object, float parentAlpha) {
        if (!object || object->IsDestroyed() || !object->ActiveSelf()) return;
        float alpha = parentAlpha;
        bool masked = false;
        // Groups are read in a pass of their own, so the opacity is complete before a graphic
        // draws, whatever the component order. With 0.5 from the parent, a group of 0.5 gives
        // 0.25, or 0.5 if it ignores its parents.
        for (auto& c : object->Components()) {
            if (c->IsDestroyed()) continue;
            if (auto* group = dynamic_cast<CanvasGroup*>(c.get()); group && group->Enabled())
                alpha = (group->IgnoreParentGroups() ? 1.f : alpha) * group->Alpha();
        }
        auto* rect = dynamic_cast<RectTransform*>(object->GetTransform());
        Affine2D toScreen;
        // An object that fails here draws nothing and pushes no clip, but its children are still
        // visited and judged by their own rectangles.
        bool visible = rect && alpha > 0.f && Mapping(*rect, toScreen);
        if (visible) {
            UIDrawContext context{toScreen, alpha, sink};
            for (auto& c : object->Components()) {
                if (c->IsDestroyed()) continue;
                if (auto* graphic = dynamic_cast<Graphic*>(c.get()); graphic && graphic->Enabled())
                    graphic->PopulateCommands(context);
            }
            // Pushed after the object's own graphics, so the mask clips the children and not the
            // object itself.
            if (auto* mask = object->GetComponent<RectMask>(); mask && mask->Enabled()) {
                UIDrawCommand clip;
                clip.kind = UIDrawKind::PushClip;
                clip.source = mask;
                clip.rect = rect->GetRect();
                clip.toScreen = toScreen;
                clip.clip = toScreen.Bounds(clip.rect);
                sink.Submit(clip);
                masked = true;
            }
        }
        // A fully transparent subtree is skipped, unless a child group ignores the parents' opacity.
        for (size_t i = 0; i < object->ChildCount(); ++i) Visit(object->Child(i), alpha);
        // Popped only if this object pushed, and after its whole subtree, so pushes and pops stay
        // nested and balanced.
        if (masked) {
            UIDrawCommand pop;
            pop.kind = UIDrawKind::PopClip;
            sink.Submit(pop);
        }
    }
};

} // namespace

std::vector<Canvas*> CanvasDrawer::DrawOrder() {
    std::vector<Canvas*> canvases;
    if (auto* list = CanvasList::Existing())
        for (Canvas* canvas : list->BottomFirst())
            if (canvas->IsRootCanvas()) canvases.push_back(canvas);
    return canvases;
}

void CanvasDrawer::DrawAll(IUIDrawSink& sink) {
    auto* list = CanvasList::Existing();
    if (!list) return;
    // Canvases below a root canvas draw with it.
    for (Canvas* canvas : list->BottomFirst())
        if (canvas->IsRootCanvas()) Draw(*canvas, sink);
}

void CanvasDrawer::Draw(Canvas& canvas, IUIDrawSink& sink) {
    bool world = canvas.RenderMode() == Canvas::Mode::WorldSpace;
    Walker walker{sink, world, world ? canvas.WorldCamera() : nullptr};
    SceneObject* object = canvas.GetSceneObject();
    // Starts from the parent because Visit applies the groups on the canvas object itself;
    // starting at that object would count them twice.
    float alpha = 1.f;
    // Groups above a canvas still count.
    if (object && object->Parent()) alpha = CanvasGroup::EffectiveAlpha(object->Parent());
    walker.Visit(object, alpha);
}

} // namespace Engine
