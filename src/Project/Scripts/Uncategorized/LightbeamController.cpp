/*
 * Copies the light's colour to the beam's material on each update, scaled by a power of two taken
 * from the light or from a fixed field.
 */
#include "Project/Scripts/Uncategorized/LightbeamController.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

void LightbeamController::Awake() { meshRenderer = GetComponent<Engine::MeshRenderer>(); }

void LightbeamController::Update() {
    if (!targetLight || !meshRenderer) return;
    Engine::Material* material = meshRenderer->GetMaterial();
    if (!material) return;
    // An exponent, not a factor: 2 gives four times the colour, 0 leaves it unchanged and -1
    // halves it.
    const float exponent = useLightIntensity ? targetLight->Intensity() : intensity;
    material->SetColor("_Color", targetLight->GetColor() * std::exp2(exponent));
}
