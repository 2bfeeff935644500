/*
 * Registers the light with the render service while it is enabled.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderService.h"

namespace Engine {

void Light::OnEnable() { RenderService::Get().AddLight(this); }

void Light::OnDisable() { RenderService::Get().RemoveLight(this); }

} // namespace Engine
