#pragma once
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class BlurSource;

// The image side of the translucent-blur kit: its rectangle shows the blurred frame of its source
// behind a tint; without a source it is a plain tinted panel.
class TranslucentImage : public Graphic {
public:
    TranslucentImage();

    BlurSource* Source() const { return source.Get(); }
    void SetSource(BlurSource* value) { source = value; }

    void PopulateCommands(const UIDrawContext& context) override;

private:
    Ref<BlurSource> source;
};

} // namespace Engine
