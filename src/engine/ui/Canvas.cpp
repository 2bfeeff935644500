/*
 * Keeps a canvas registered in the CanvasList while it is enabled and fits a root overlay canvas
 * to the screen. Setters that affect stacking or input blocking tell the list, which then sorts
 * and counts again. The fitted size and scale are remembered so that LateUpdate refits only after
 * a change.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasList.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

RectTransform* Canvas::GetRectTransform() const { return dynamic_cast<RectTransform*>(GetTransform()); }

Camera* Canvas::WorldCamera() const { return worldCamera ? worldCamera.Get() : Camera::Main(); }

void Canvas::SetWorldCamera(Camera* camera) { worldCamera = camera; }

// Disabled canvases above are passed over, so a canvas below only disabled ones counts as a root.
bool Canvas::IsRootCanvas() const {
    auto* object = GetSceneObject();
    for (auto* o = object ? object->Parent() : nullptr; o; o = o->Parent())
        if (auto* c = o->GetComponent<Canvas>(); c && c->Enabled()) return false;
    return true;
}

// The walk goes on to the top instead of stopping at the first hit, so the last enabled canvas
// found is the outermost.
Canvas* Canvas::RootCanvas() const {
    const Canvas* root = this;
    auto* object = GetSceneObject();
    for (auto* o = object ? object->Parent() : nullptr; o; o = o->Parent())
        if (auto* c = o->GetComponent<Canvas>(); c && c->Enabled()) root = c;
    return const_cast<Canvas*>(root);
}

void Canvas::SetRenderMode(Mode value) {
    renderMode = value;
    // An inactive canvas is not fitted here; OnEnable does it later.
    fittedWidth = fittedHeight = 0;
    if (IsActiveAndEnabled()) FitToScreen();
}

void Canvas::SetSortingOrder(int value) {
    if (sortingOrder == value) return;
    sortingOrder = value;
    if (auto* list = CanvasList::Existing()) list->Changed();
}

void Canvas::SetBand(CanvasBand value) {
    if (band == value) return;
    band = value;
    if (auto* list = CanvasList::Existing()) list->Changed();
}

void Canvas::SetBlocksInputBelow(bool value) {
    if (blocksInputBelow == value) return;
    blocksInputBelow = value;
    // The list counts only canvases that are in it, so a disabled canvas has nothing to update;
    // Add counts the new value when it is enabled.
    if (!IsActiveAndEnabled()) return;
    if (auto* list = CanvasList::Existing()) list->Changed();
}

void Canvas::OnEnable() {
    if (auto* list = CanvasList::TryGet()) list->Add(this);
    fittedWidth = fittedHeight = 0;
    FitToScreen();
}

void Canvas::OnDisable() {
    if (auto* list = CanvasList::Existing()) list->Remove(this);
}

float Canvas::ScaleFactor() const {
    auto* scaler = GetComponent<CanvasScaler>();
    return scaler && scaler->Enabled() ? scaler->ScaleFactorFor(Screen::Width(), Screen::Height()) : 1.f;
}

void Canvas::LateUpdate() {
    if (renderMode == Mode::ScreenSpaceOverlay &&
        (Screen::Width() != fittedWidth || Screen::Height() != fittedHeight || ScaleFactor() != fittedScale))
        FitToScreen();
}

// Records the size and scale before the early returns, so a nested canvas does not come back here
// every frame. For a 1920 by 1080 screen and factor 2, the rectangle becomes 960 by 540, scaled by
// 2 and centred at (960, 540), which puts its lower-left corner at the origin.
void Canvas::FitToScreen() {
    fittedWidth = Screen::Width();
    fittedHeight = Screen::Height();
    fittedScale = ScaleFactor();
    if (renderMode != Mode::ScreenSpaceOverlay || !IsRootCanvas()) return;
    auto* rect = GetRectTransform();
    if (!rect) return;
    float w = static_cast<float>(fittedWidth), h = static_cast<float>(fittedHeight);
    rect->SetAnchorMin(Vector2::Zero());
    rect->SetAnchorMax(Vector2::Zero());
    rect->SetPivot({0.5f, 0.5f});
    // World units under the canvas stay screen pixels; its own units are pixels over the factor.
    rect->SetSizeDelta({w / fittedScale, h / fittedScale});
    rect->SetLocalScale({fittedScale, fittedScale, 1.f});
    rect->SetLocalRotation(Quaternion::Identity());
    rect->SetLocalPosition({w * 0.5f, h * 0.5f, 0.f});
}

} // namespace Engine
