#pragma once

namespace Engine {
class SceneObject;
}

namespace Content {

// The driving controls of the play screen: the pedals in the variants of the pedal type, the
// steering in those of the steering type, each shown as the settings choose.
void DrivingControls(Engine::SceneObject* vehicleInputs);

} // namespace Content
