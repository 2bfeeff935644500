#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/TranslucentImage.h"

namespace NorvixGames::VixGUI {

// Keeps the translucent image on its object on the current blur camera's source, also when a
// scene change brings another camera.
class BlurImage : public Engine::Behaviour {
public:
    Engine::Ref<Engine::TranslucentImage> blurredImage;

    void UpdateSource();

    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Event<>::Token token = 0;
    bool subscribed = false;
};

} // namespace NorvixGames::VixGUI
