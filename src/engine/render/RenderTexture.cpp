/*
 * Keeps a render target's buffers in step with its size and with what a device drew into it. The
 * static calls go to the current runtime's RenderService, which holds the active target and the
 * pool.
 */
#include "engine/render/RenderTexture.h"

#include <stdexcept>

#include "engine/core/Runtime.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderService.h"

namespace Engine {

RenderTexture::RenderTexture(int width, int height, int depth) : Texture("RenderTexture", width, height), depth(depth) {
    SetSize(width, height);
}

void RenderTexture::SetSize(int w, int h) {
    if (w <= 0 || h <= 0) throw std::invalid_argument("Texture size must be positive");
    // A picture still on the device belongs to the old contents, so later reads must not fetch it.
    onDevice = false;
    width = w;
    height = h;
    size_t count = static_cast<size_t>(w) * static_cast<size_t>(h);
    colors.assign(count, Color32());
    depths.assign(count, Mathf::Infinity);
}

void RenderTexture::FetchFromDevice() const {
    // Cleared before ReadBack, so a backend that calls ColorBuffer to fill it gets the buffer and
    // doesn't end up here again.
    onDevice = false;
    if (!Runtime::Exists()) return;
    if (auto* backend = RenderService::Get().Backend()) backend->ReadBack(const_cast<RenderTexture&>(*this));
}

RenderTexture* RenderTexture::Active() { return RenderService::Get().ActiveTarget(); }

void RenderTexture::SetActive(RenderTexture* target) { RenderService::Get().SetActiveTarget(target); }

RenderTexture* RenderTexture::GetTemporary(int width, int height, int depth) {
    return RenderService::Get().GetTemporary(width, height, depth);
}

void RenderTexture::ReleaseTemporary(RenderTexture* target) { RenderService::Get().ReleaseTemporary(target); }

} // namespace Engine
