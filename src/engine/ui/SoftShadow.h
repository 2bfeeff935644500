#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class Sprite;

// A soft shadow under the box or circle shape on its object, drawn offset and blurred. Its
// picture is made again only when its custom hash changes (or before the first draw, or when a
// circle's rectangle is resized), so an unchanged shape costs one quad a frame. Put it on the object before the shape, so it draws under it.
class SoftShadow : public Graphic {
public:
    SoftShadow();
    ~SoftShadow() override;

    size_t CustomHash() const { return customHash; }
    // A different hash marks the picture for remaking at the next draw.
    void SetCustomHash(size_t value);

    Vector2 Offset() const { return offset; }
    void SetOffset(Vector2 value) { offset = value; }
    // How far the shadow spreads beyond the shape, in rectangle units.
    float Size() const { return size; }
    void SetSize(float value);

    // How often the picture has been made.
    int RedrawCount() const { return redraws; }

    void PopulateCommands(const UIDrawContext& context) override;
    void OnDestroy() override;

private:
    void Redraw(Vector2 shapeSize);

    size_t customHash = 0;
    bool dirty = true;
    Vector2 offset{4.f, -4.f};
    float size = 8.f;
    bool ellipse = false;
    float inflate = 0.f;
    Ref<Sprite> picture;
    Vector2 pictureShapeSize{0.f, 0.f};
    int redraws = 0;
};

} // namespace Engine
