#pragma once
#include "NorvixGames/Navigators/HorizontalCompassBehaviour.h"
#include "NorvixGames/Navigators/MarkerViews.h"

namespace Engine {
class RectTransform;
}

namespace NorvixGames::Navigators {

class UIHorizontalCompassMarker;

// The compass strip: one icon per registered compass marker, made from the template under the
// strip's content rectangle.
class UIHorizontalCompass : public HorizontalCompassBehaviour {
public:
    Engine::Ref<UIHorizontalCompassMarker> markerTemplate;
    Engine::Ref<Engine::RectTransform> markerContent;

    UIHorizontalCompass() = default;
    // A copy starts with no icons.
    UIHorizontalCompass(const UIHorizontalCompass& other)
        : HorizontalCompassBehaviour(other), markerTemplate(other.markerTemplate), markerContent(other.markerContent) {}

    // The icon of the marker, or none.
    UIHorizontalCompassMarker* IconOf(const Marker& marker) const;

protected:
    bool HasMarker(Marker marker) override;
    void OnMarkerAdd(Marker marker) override;
    void OnMarkerRemove(Marker marker) override;

private:
    MarkerViews<HorizontalCompassMarker, UIHorizontalCompassMarker> icons;
};

} // namespace NorvixGames::Navigators
