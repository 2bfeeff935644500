/*
 * Keeps a colour as hue, saturation and value and shows it through two drawn textures and two
 * markers. A press decides which image is being dragged, and each later drag turns the pointer's
 * position into fractions of that image. Changes from the pointer and from code meet in Store,
 * which updates the numbers, the square's texture and the markers before it raises the notice.
 * Setting an image or marker, or enabling the picker, only redraws and raises nothing.
 */
#include "engine/ui/ColorPicker.h"

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/math/Mathf.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

// The point as fractions of the image's rectangle (outside 0..1 when off it); false without one.
bool Fraction(const RawImage* image, Vector2 screenPosition, Vector2& out) {
    auto* rect = image ? image->GetRectTransform() : nullptr;
    if (!rect) return false;
    Rect area = rect->GetRect();
    // Written as a negated comparison so that a size that is not a number is refused along with
    // zero, before the division below.
    if (!(area.width > 0.f) || !(area.height > 0.f)) return false;
    Vector3 local = rect->InverseTransformPoint({screenPosition.x, screenPosition.y, 0.f});
    // The rectangle's origin is taken off first, as it depends on the pivot: with x -50 and width
    // 100, a local x of 0 becomes 0.5.
    out = {(local.x - area.x) / area.width, (local.y - area.y) / area.height};
    return true;
}

bool Inside(Vector2 f) { return f.x >= 0.f && f.x <= 1.f && f.y >= 0.f && f.y <= 1.f; }

// Equal anchors pin the rectangle to a point of its parent; anchors that differ along one axis
// stretch it along that axis.
void Anchor(RectTransform* rect, Vector2 min, Vector2 max) {
    rect->SetAnchorMin(min);
    rect->SetAnchorMax(max);
    rect->SetAnchoredPosition(Vector2::Zero());
}

// Sample at a pixel's centre, so the ends of a strip are not both the same hue.
float Centre(int i, int count) { return (static_cast<float>(i) + 0.5f) / static_cast<float>(count); }

} // namespace

Color ColorPicker::GetColor() const { return Color::HSVToRGB(hue, saturation, value, false); }

void ColorPicker::SetColor(const Color& color) {
    if (!std::isfinite(color.r) || !std::isfinite(color.g) || !std::isfinite(color.b)) return;
    Color clamped(Mathf::Clamp01(color.r), Mathf::Clamp01(color.g), Mathf::Clamp01(color.b), 1.f);
    float h = 0.f, s = 0.f, v = 0.f;
    Color::RGBToHSV(clamped, h, s, v);
    // A grey has no hue of its own and black no saturation: keep the ones picked before.
    if (v <= 0.f) {
        h = hue;
        s = saturation;
    } else if (s <= 0.f) {
        h = hue;
    }
    Store(h, s, v, true);
}

void ColorPicker::SetHsv(float h, float s, float v) {
    if (!std::isfinite(h) || !std::isfinite(s) || !std::isfinite(v)) return;
    // The hue is clamped and not wrapped: 1.25 becomes 1, not 0.25.
    Store(Mathf::Clamp01(h), Mathf::Clamp01(s), Mathf::Clamp01(v), true);
}

void ColorPicker::Store(float h, float s, float v, bool notify) {
    hue = h;
    saturation = s;
    value = v;
    // Texture and markers are updated before the notice, so a listener finds the picker already
    // showing the new colour.
    DrawSaturationValueTexture();
    PlaceMarkers();
    // A listener that sets the colour again stores it without a second round of notices.
    if (!notify || notifying) return;
    notifying = true;
    OnColorChanged.Invoke(GetColor());
    notifying = false;
}

void ColorPicker::SetHueBar(RawImage* image) {
    hueBar = image;
    DrawHueTexture();
    PlaceMarkers();
}

void ColorPicker::SetSaturationValueBox(RawImage* image) {
    saturationValueBox = image;
    // The pixels count as outdated, since -1 equals no hue in 0..1; the next draw fills them even
    // when the hue is unchanged.
    drawnHue = -1.f;
    DrawSaturationValueTexture();
    PlaceMarkers();
}

void ColorPicker::SetHueMarker(RectTransform* marker) {
    hueMarker = marker;
    PlaceMarkers();
}

void ColorPicker::SetSaturationValueMarker(RectTransform* marker) {
    saturationValueMarker = marker;
    PlaceMarkers();
}

bool ColorPicker::HueBarIsVertical() const {
    auto* rect = hueBar ? hueBar->GetRectTransform() : nullptr;
    // Without a bar the answer is vertical, the same as the initial value of hueTextureVertical.
    if (!rect) return true;
    Rect r = rect->GetRect();
    return r.height >= r.width;
}

void ColorPicker::DrawHueTexture() {
    auto* bar = hueBar.Get();
    if (!bar) return;
    bool vertical = HueBarIsVertical();
    auto* texture = hueTexture.Get();
    // The strip shows every hue at full saturation and value, so it doesn't depend on the picked
    // colour. It is redrawn only when missing or when the bar's longer side has changed, because
    // the texture is one pixel wide across the bar.
    if (!texture || vertical != hueTextureVertical) {
        if (texture) Object::Destroy(texture);
        texture = vertical ? Runtime::Current().CreateAsset<Texture2D>(1, TextureSize)
                           : Runtime::Current().CreateAsset<Texture2D>(TextureSize, 1);
        hueTexture = texture;
        hueTextureVertical = vertical;
        for (int i = 0; i < TextureSize; ++i) {
            Color c = Color::HSVToRGB(Centre(i, TextureSize), 1.f, 1.f, false);
            if (vertical) texture->SetPixel(0, i, c);
            else texture->SetPixel(i, 0, c);
        }
        texture->Apply();
    }
    if (bar->GetTexture() != texture) bar->SetTexture(texture);
}

void ColorPicker::DrawSaturationValueTexture() {
    auto* box = saturationValueBox.Get();
    if (!box) return;
    auto* texture = saturationValueTexture.Get();
    if (!texture) {
        texture = Runtime::Current().CreateAsset<Texture2D>(TextureSize, TextureSize);
        saturationValueTexture = texture;
        drawnHue = -1.f;
    }
    // Only the hue changes these pixels. Dragging inside the square moves the marker and leaves
    // all 64x64 pixels as they are.
    if (drawnHue != hue) {
        drawnHue = hue;
        for (int y = 0; y < TextureSize; ++y)
            for (int x = 0; x < TextureSize; ++x)
                texture->SetPixel(x, y, Color::HSVToRGB(hue, Centre(x, TextureSize), Centre(y, TextureSize), false));
        texture->Apply();
    }
    if (box->GetTexture() != texture) box->SetTexture(texture);
}

void ColorPicker::PlaceMarkers() {
    if (auto* marker = saturationValueMarker.Get()) Anchor(marker, {saturation, value}, {saturation, value});
    if (auto* marker = hueMarker.Get()) {
        // The marker spans the bar's width at the height of the hue: 0.25 gives anchors (0, 0.25)
        // and (1, 0.25).
        if (HueBarIsVertical()) Anchor(marker, {0.f, hue}, {1.f, hue});
        else Anchor(marker, {hue, 0.f}, {hue, 1.f});
    }
}

void ColorPicker::Pick(Vector2 screenPosition) {
    Vector2 f;
    // The area chosen at the press stays in charge, so a drag past the edge keeps picking: a
    // fraction of 1.3 is clamped to 1. Without a change nothing is stored and no notice is raised.
    if (dragArea == Area::Hue && Fraction(hueBar.Get(), screenPosition, f)) {
        float h = Mathf::Clamp01(HueBarIsVertical() ? f.y : f.x);
        if (h != hue) Store(h, saturation, value, true);
    } else if (dragArea == Area::SaturationValue && Fraction(saturationValueBox.Get(), screenPosition, f)) {
        float s = Mathf::Clamp01(f.x), v = Mathf::Clamp01(f.y);
        if (s != saturation || v != value) Store(hue, s, v, true);
    }
}

void ColorPicker::OnPointerDown(const PointerEventData& eventData) {
    if (eventData.Button != 0) return;
    Vector2 f;
    // Cleared first, so a press that lands on neither image leaves later drags without effect.
    dragArea = Area::None;
    if (Fraction(saturationValueBox.Get(), eventData.Position, f) && Inside(f)) dragArea = Area::SaturationValue;
    else if (Fraction(hueBar.Get(), eventData.Position, f) && Inside(f)) dragArea = Area::Hue;
    Pick(eventData.Position);
}

void ColorPicker::OnDrag(const PointerEventData& eventData) {
    if (eventData.Button == 0) Pick(eventData.Position);
}

// Without the threshold the colour follows the pointer from its first small movement.
void ColorPicker::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.UseDragThreshold = false; }

void ColorPicker::OnEnable() {
    DrawHueTexture();
    DrawSaturationValueTexture();
    PlaceMarkers();
}

void ColorPicker::OnDestroy() {
    // The picker created both textures, so it destroys them along with itself.
    if (auto* texture = hueTexture.Get()) Object::Destroy(texture);
    if (auto* texture = saturationValueTexture.Get()) Object::Destroy(texture);
}

} // namespace Engine
