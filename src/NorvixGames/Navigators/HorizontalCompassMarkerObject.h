#pragma once
#include <memory>

#include "NorvixGames/Navigators/HorizontalCompass.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace NorvixGames::Navigators {

// Keeps its marker registered in its navigator exactly while it is enabled (a destroyed object
// is disabled first, so it unregisters). A copy, such as an instantiated template, gets its own
// record, as a separately placed object would.
class HorizontalCompassMarkerObject : public Engine::Behaviour {
public:
    Engine::Ref<HorizontalCompass> compass;
    std::shared_ptr<HorizontalCompassMarker> marker = std::make_shared<HorizontalCompassMarker>();

    HorizontalCompassMarkerObject() = default;
    HorizontalCompassMarkerObject(const HorizontalCompassMarkerObject& other);
    HorizontalCompassMarkerObject& operator=(const HorizontalCompassMarkerObject&) = delete;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace NorvixGames::Navigators
