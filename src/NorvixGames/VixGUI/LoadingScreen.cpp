/*
 * Turns the progress element about its own forward axis; at -270 degrees per second a 0.02 s step
 * turns it by -5.4 degrees.
 */
#include "NorvixGames/VixGUI/LoadingScreen.h"

#include "engine/core/Time.h"
#include "engine/math/Vector3.h"

namespace NorvixGames::VixGUI {

void LoadingScreen::FixedUpdate() {
    if (progressElement)
        progressElement->Rotate(Engine::Vector3::Forward(), progressSpeed * Engine::Time::FixedDeltaTime(),
                                Engine::Space::Self);
}

} // namespace NorvixGames::VixGUI
