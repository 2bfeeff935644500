/*
 * Keeps one index into the rig list and switches the rigs' scene objects to match it.
 */
#include "Project/Scripts/Vehicles/Managers/VehicleCameraManager.h"

namespace Project {

bool VehicleCameraManager::IsInteriorCameraActive() const {
    if (cameraIndex < 0 || cameraIndex >= static_cast<int>(cameras.size())) return false;
    auto* camera = cameras[static_cast<size_t>(cameraIndex)].Get();
    // The null check keeps an empty slot from matching an unset interior camera.
    return camera && camera == interiorCamera.Get();
}

void VehicleCameraManager::SelectCamera(int index) {
    cameraIndex = index;
    for (size_t i = 0; i < cameras.size(); ++i)
        if (auto* camera = cameras[i].Get()) camera->SetActive(static_cast<int>(i) == cameraIndex);
}

void VehicleCameraManager::NextCamera() {
    const int count = static_cast<int>(cameras.size());
    if (count == 0) return;
    // With 3 rigs, index 2 gives 0. Adding count keeps a negative index in range: -5 gives -1,
    // then 2.
    SelectCamera(((cameraIndex + 1) % count + count) % count);
}

void VehicleCameraManager::PreviousCamera() {
    const int count = static_cast<int>(cameras.size());
    if (count == 0) return;
    SelectCamera(cameraIndex <= 0 || cameraIndex > count ? count - 1 : cameraIndex - 1);
}

} // namespace Project
