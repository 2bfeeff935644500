/*
 * Enters the volume in the render service while it is enabled and takes it out when disabled.
 */
#include "engine/render/Volume.h"

#include "engine/render/RenderService.h"

namespace Engine {

void Volume::OnEnable() { RenderService::Get().AddVolume(this); }

void Volume::OnDisable() { RenderService::Get().RemoveVolume(this); }

} // namespace Engine
