#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/BlurSource.h"

namespace NorvixGames::VixGUI {

// Publishes the blur source on its object as the running scene's one blur source; the latest
// created camera wins.
class BlurCamera : public Engine::Behaviour {
public:
    static constexpr int ExecutionOrder = -1;

    static Engine::BlurSource* BlurSource() { return source.Get(); }
    static Engine::Event<>& OnSourceChange() {
        static Engine::Event<> changed;
        return changed;
    }

    void Awake() override;

private:
    static inline Engine::Ref<Engine::BlurSource> source;
};

} // namespace NorvixGames::VixGUI
