#pragma once
#include "engine/core/Component.h"

namespace Engine {

// Overrides the sizes a layout group reads for its object; a negative value leaves that size to
// the object (its own layout group, else its current size).
class LayoutElement : public Behaviour {
public:
    bool IgnoreLayout() const { return ignoreLayout; }
    void SetIgnoreLayout(bool value) { ignoreLayout = value; }
    float MinWidth() const { return minWidth; }
    void SetMinWidth(float value) { minWidth = value; }
    float MinHeight() const { return minHeight; }
    void SetMinHeight(float value) { minHeight = value; }
    float PreferredWidth() const { return preferredWidth; }
    void SetPreferredWidth(float value) { preferredWidth = value; }
    float PreferredHeight() const { return preferredHeight; }
    void SetPreferredHeight(float value) { preferredHeight = value; }

private:
    bool ignoreLayout = false;
    float minWidth = -1.f;
    float minHeight = -1.f;
    float preferredWidth = -1.f;
    float preferredHeight = -1.f;
};

} // namespace Engine
