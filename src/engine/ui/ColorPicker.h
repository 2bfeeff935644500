#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine {

class RawImage;
class RectTransform;
class Texture2D;

// Picks an opaque colour by hue, saturation and value: a hue bar (vertical when it is taller than
// wide, hue 0 at the bottom or left) and a saturation-value square (saturation to the right, value
// up), each a raw image showing a texture the picker draws. The picker keeps h, s and v, so a grey
// or black keeps the hue (and black the saturation) it had, and reports the colour rebuilt from
// them with alpha 1.
class ColorPicker : public Behaviour, public IPointerDownHandler, public IDragHandler, public IInitializePotentialDragHandler {
public:
    // Pixels of the drawn textures along the hue and along each side of the square.
    static constexpr int TextureSize = 64;

    // Raised with the colour on every set from code, and on every change made with the pointer.
    NoticeList<Engine::Color> OnColorChanged;

    Engine::Color GetColor() const;
    // Alpha is dropped; non-finite components are ignored.
    void SetColor(const Engine::Color& value);
    float Hue() const { return hue; }
    float Saturation() const { return saturation; }
    float Value() const { return value; }
    // Each clamped to 0..1; raises the notice like SetColor.
    void SetHsv(float h, float s, float v);

    RawImage* HueBar() const { return hueBar.Get(); }
    void SetHueBar(RawImage* image);
    RawImage* SaturationValueBox() const { return saturationValueBox.Get(); }
    void SetSaturationValueBox(RawImage* image);
    // Optional markers placed by their anchors at the picked hue and at the picked point.
    RectTransform* HueMarker() const { return hueMarker.Get(); }
    void SetHueMarker(RectTransform* marker);
    RectTransform* SaturationValueMarker() const { return saturationValueMarker.Get(); }
    void SetSaturationValueMarker(RectTransform* marker);

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    enum class Area { None, Hue, SaturationValue };

    void Store(float h, float s, float v, bool notify);
    void Pick(Vector2 screenPosition);
    void DrawHueTexture();
    void DrawSaturationValueTexture();
    void PlaceMarkers();
    bool HueBarIsVertical() const;

    float hue = 0.f;
    float saturation = 0.f;
    float value = 1.f;
    Area dragArea = Area::None;
    bool notifying = false;
    Ref<RawImage> hueBar;
    Ref<RawImage> saturationValueBox;
    Ref<RectTransform> hueMarker;
    Ref<RectTransform> saturationValueMarker;
    Ref<Texture2D> hueTexture;
    Ref<Texture2D> saturationValueTexture;
    bool hueTextureVertical = true;
    float drawnHue = -1.f;
};

} // namespace Engine
