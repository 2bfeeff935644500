/*
 * Hands the blur camera's current source to the translucent image in Awake and again on each
 * source change, until OnDestroy takes the listener off the shared event.
 */
#include "NorvixGames/VixGUI/KitAdapters/BlurImage.h"
#include "engine/core/SceneObject.h"

#include "NorvixGames/VixGUI/KitAdapters/BlurCamera.h"

namespace NorvixGames::VixGUI {

void BlurImage::Awake() {
    auto* own = GetComponent<Engine::TranslucentImage>();
    blurredImage = own ? own : GetSceneObject()->AddComponent<Engine::TranslucentImage>();
    // The listener holds a Ref and tests it, so a raise that finds the component gone does
    // nothing.
    Engine::Ref<BlurImage> self(this);
    token = BlurCamera::OnSourceChange().Add([self] {
        if (self) self->UpdateSource();
    });
    subscribed = true;
    UpdateSource();
}

void BlurImage::UpdateSource() {
    // A source whose camera went away is kept until another camera publishes one.
    if (blurredImage && BlurCamera::BlurSource()) blurredImage->SetSource(BlurCamera::BlurSource());
}

void BlurImage::OnDestroy() {
    // The flag decides, because 0 is the token's initial value and does not tell whether a
    // listener was added.
    if (subscribed) BlurCamera::OnSourceChange().Remove(token);
    subscribed = false;
}

} // namespace NorvixGames::VixGUI
