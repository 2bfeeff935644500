#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace Project {

// The vehicle's camera rigs, one active at a time. Nothing is selected until the first
// SelectCamera; until then the rigs keep their scene state.
class VehicleCameraManager : public Engine::Behaviour {
public:
    // Scene data: one of `cameras`.
    Engine::Ref<Engine::SceneObject> interiorCamera;
    std::vector<Engine::Ref<Engine::SceneObject>> cameras;

    int CameraIndex() const { return cameraIndex; }
    Engine::SceneObject* InteriorCamera() const { return interiorCamera.Get(); }
    // Whether the rig at CameraIndex is the interior camera (false when the index holds none).
    bool IsInteriorCameraActive() const;

    // Activates the rig at `index` and deactivates the others (all of them for an index outside
    // the list).
    void SelectCamera(int index);
    // The next rig, wrapping to the first; nothing without rigs.
    void NextCamera();
    // The previous rig, wrapping to the last; nothing without rigs.
    void PreviousCamera();

private:
    int cameraIndex = 0;
};

} // namespace Project
