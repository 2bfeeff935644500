/*
 * Turns the registered cameras, renderers, lights and volumes into pictures, through the backend
 * when one is set and the software rasterizers otherwise. RenderScreenCameras sorts the cameras
 * without a target, draws them into one shared frame, finishes each with post-processing and
 * feature passes, then brings the frame to the screen buffer. RenderScreenCanvases draws the
 * interface over that, so it has to come second. OnRender handles the cameras with a target,
 * without those finishing steps or the light cap. Both camera passes share the scratch list
 * `order`, filled by SortByDepth and cleared at their end.
 */
#include "engine/render/RenderService.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/ScriptableRenderContext.h"
#include "engine/render/ScriptableRendererFeature.h"
#include "engine/render/Volume.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/UIRasterizer.h"
#include "engine/ui/CanvasDrawer.h"

namespace Engine {

namespace {

// An item that isn't in the list is ignored. Without keepOrder the last entry fills the gap, which
// spares shifting the rest but changes their order.
template <class T>
void Remove(std::vector<Ref<T>>& list, T* item, bool keepOrder) {
    auto it = std::find_if(list.begin(), list.end(), [&](const Ref<T>& r) { return r.Get() == item; });
    if (it == list.end()) return;
    if (keepOrder) {
        list.erase(it);
    } else {
        *it = std::move(list.back());
        list.pop_back();
    }
}

} // namespace

RenderService::RenderService()
    : rasterizer(std::make_unique<SoftwareRasterizer>()), postProcessor(std::make_unique<PostProcessor>()),
      passQueue(std::make_unique<ScriptableRenderer>()) {}

// Defined here, where the types behind the unique_ptr members are complete; the header only
// declares them.
RenderService::~RenderService() = default;

RenderService& RenderService::Get() { return Runtime::Current().GetService<RenderService>(); }

void RenderService::AddCamera(Camera* camera) { cameras.emplace_back(camera); }
// Order matters for cameras: those of equal depth draw in list order.
void RenderService::RemoveCamera(Camera* camera) { Remove(cameras, camera, true); }
void RenderService::AddRenderer(Renderer* renderer) { renderers.emplace_back(renderer); }
void RenderService::RemoveRenderer(Renderer* renderer) { Remove(renderers, renderer, false); }
void RenderService::AddLight(Light* light) { lights.emplace_back(light); }
void RenderService::RemoveLight(Light* light) { Remove(lights, light, false); }
void RenderService::AddVolume(Volume* volume) { volumes.emplace_back(volume); }
void RenderService::RemoveVolume(Volume* volume) { Remove(volumes, volume, true); }

// Null and features already in the list are ignored, so Create runs once per actual addition.
void RenderService::AddRendererFeature(ScriptableRendererFeature* feature) {
    if (!feature) return;
    for (auto& f : features)
        if (f.Get() == feature) return;
    features.emplace_back(feature);
    feature->Create();
}

void RenderService::RemoveRendererFeature(ScriptableRendererFeature* feature) { Remove(features, feature, true); }

void RenderService::FinishCamera(Camera& camera, RenderTexture& target) {
    if (!volumes.empty()) {
        auto settings = PostProcessSettings::Resolve(volumes);
        // The pipeline can only switch depth of field off; it never turns on what the volumes left
        // off. With nothing else to apply, the effect step is then skipped altogether.
        if (auto* pipeline = QualitySettings::Instance().RenderPipeline(); pipeline && !pipeline->DepthOfField())
            settings.depthOfField = false;
        if (settings.Any()) {
            if (backend) backend->PostProcess(settings, camera, target);
            else postProcessor->Apply(settings, camera, target);
        }
    }
    if (features.empty()) return;
    RenderingData data;
    data.camera = &camera;
    data.cameraTargetDescriptor = {target.Width(), target.Height(), target.Depth()};
    passQueue->Clear();
    // A feature may add or remove features while it queues its passes: it walks a copy, whose
    // storage is kept between frames.
    featureSnapshot.assign(features.begin(), features.end());
    for (auto& ref : featureSnapshot)
        if (auto* feature = ref.Get(); feature && feature->IsActive()) feature->AddRenderPasses(*passQueue, data);
    if (passQueue->Passes().empty()) return;
    // The passes are copied out and the queue emptied before any of them runs, so sorting and
    // running work on a list of their own.
    auto passes = passQueue->Passes();
    passQueue->Clear();
    // Stable, so passes with the same event run in the order the features queued them.
    std::stable_sort(passes.begin(), passes.end(), [](const ScriptableRenderPass* a, const ScriptableRenderPass* b) {
        return static_cast<int>(a->renderPassEvent) < static_cast<int>(b->renderPassEvent);
    });
    ScriptableRenderContext context(camera, target);
    for (auto* pass : passes) pass->Execute(context, data);
    // Cleanup waits until every pass has run, so what one pass set up is still there for those
    // after it.
    for (auto* pass : passes) {
        CommandBuffer* cleanup = CommandBufferPool::Get("FrameCleanup");
        pass->FrameCleanup(*cleanup);
        context.ExecuteCommandBuffer(*cleanup);
        CommandBufferPool::Release(cleanup);
    }
}

RenderTexture* RenderService::ActiveTarget() const { return active.Get(); }

void RenderService::SetActiveTarget(RenderTexture* target) { active = target; }

// Made on first use and resized when the screen's size has changed, which loses the picture drawn
// so far.
RenderTexture& RenderService::ScreenBuffer() {
    if (!screen) screen = std::make_unique<RenderTexture>(Screen::Width(), Screen::Height(), 24);
    else if (screen->Width() != Screen::Width() || screen->Height() != Screen::Height())
        screen->SetSize(Screen::Width(), Screen::Height());
    return *screen;
}

// Uses every light and the target's full size: the render scale, the light cap and FinishCamera
// belong to the screen pass alone.
void RenderService::Render(Camera& camera) {
    RenderTexture* target = camera.TargetTexture();
    if (backend) backend->DrawCamera(camera, target ? *target : ScreenBuffer(), renderers, lights);
    else rasterizer->Draw(camera, target ? *target : ScreenBuffer(), renderers, lights);
}

// Fills `order` with the live cameras that have a target texture, or with those that have none.
// Depths 2, 0, 2 come out as 0, 2, 2, the equal ones still in the order they were enabled.
void RenderService::SortByDepth(bool withTarget) {
    order.clear();
    for (auto& ref : cameras)
        if (Camera* camera = ref.Get(); camera && (camera->TargetTexture() != nullptr) == withTarget)
            order.push_back(camera);
    // Insertion sort: stable and free of allocation; there are only a few cameras.
    for (size_t i = 1; i < order.size(); ++i)
        for (size_t j = i; j > 0 && order[j]->Depth() < order[j - 1]->Depth(); --j) std::swap(order[j], order[j - 1]);
}

// Returns the full list when there is no cap or the cap covers all lights; otherwise the scratch
// list, valid until the next call. Lights of intensity 1, 3 and 2 under a cap of 2 leave 3 and 2;
// a cap of 0 leaves none.
const std::vector<Ref<Light>>& RenderService::ShadingLights(const RenderPipelineAsset* pipeline) {
    const int cap = pipeline ? pipeline->MaxLights() : -1;
    if (cap < 0 || static_cast<size_t>(cap) >= lights.size()) return lights;
    shading.clear();
    // Empty references are dropped first, as the sort reads each light's intensity.
    for (auto& ref : lights)
        if (ref) shading.push_back(ref);
    std::stable_sort(shading.begin(), shading.end(),
                     [](const Ref<Light>& a, const Ref<Light>& b) { return a->Intensity() > b->Intensity(); });
    // Dropping empty references can leave fewer lights than the cap; resizing then would add empty
    // ones back.
    if (shading.size() > static_cast<size_t>(cap)) shading.resize(static_cast<size_t>(cap));
    return shading;
}

// Nearest sampling, in 16.16 fixed point: the 3D frame's pixels stretched over the screen.
void RenderService::Stretch(const RenderTexture& from, RenderTexture& to) {
    const int sw = from.Width(), sh = from.Height(), dw = to.Width(), dh = to.Height();
    if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) return;
    const auto& src = from.ColorBuffer();
    auto& dst = to.ColorBuffer();
    // Starting half a step in samples at the middle of each destination pixel. From 2 pixels to 4
    // the step is 32768, so fx runs 16384, 49152, 81920, 114688 and picks source pixels 0, 0, 1,
    // 1. The 64-bit type keeps large widths from overflowing when shifted.
    const int64_t stepX = (static_cast<int64_t>(sw) << 16) / dw, stepY = (static_cast<int64_t>(sh) << 16) / dh;
    int64_t fy = stepY / 2;
    for (int y = 0; y < dh; ++y, fy += stepY) {
        const Color32* row = &src[static_cast<size_t>(std::min<int64_t>(fy >> 16, sh - 1)) * sw];
        Color32* out = &dst[static_cast<size_t>(y) * dw];
        int64_t fx = stepX / 2;
        for (int x = 0; x < dw; ++x, fx += stepX) out[x] = row[std::min<int64_t>(fx >> 16, sw - 1)];
    }
}

void RenderService::RenderScreen() {
    RenderScreenCameras();
    RenderScreenCanvases();
}

void RenderService::RenderScreenCameras() {
    RenderTexture& buffer = ScreenBuffer();
    SortByDepth(false);
    // With no camera nothing else would overwrite the last picture. A backend clears the screen
    // itself, when ComposeScreen gets no frame.
    if (order.empty() && !backend) std::fill(buffer.ColorBuffer().begin(), buffer.ColorBuffer().end(), Color32(0, 0, 0, 255));
    const RenderPipelineAsset* pipeline = QualitySettings::Instance().RenderPipeline();
    const float scale = pipeline ? pipeline->RenderScale() : 1.f;
    // The 3D frame at the render scale's resolution; the interface stays sharp at the screen's.
    RenderTexture* frame = &buffer;
    if (scale != 1.f && !order.empty()) {
        // At least one pixel, since SetSize throws on zero: 2 pixels at scale 0.1 round to 0 and
        // become 1.
        const int w = std::max(1, static_cast<int>(std::lround(buffer.Width() * scale)));
        const int h = std::max(1, static_cast<int>(std::lround(buffer.Height() * scale)));
        if (!scaled) scaled = std::make_unique<RenderTexture>(w, h, 24);
        else if (scaled->Width() != w || scaled->Height() != h) scaled->SetSize(w, h);
        frame = scaled.get();
    }
    const auto& shadingLights = ShadingLights(pipeline);
    // All cameras share the frame, so each is finished before the next one draws into it.
    for (Camera* camera : order) {
        if (backend) backend->DrawCamera(*camera, *frame, renderers, shadingLights);
        else rasterizer->Draw(*camera, *frame, renderers, shadingLights);
        FinishCamera(*camera, *frame);
    }
    if (backend) backend->ComposeScreen(order.empty() ? nullptr : frame, buffer);
    else if (frame != &buffer) Stretch(*frame, buffer);
    order.clear();
}

// Draws over what the camera half left in the screen buffer, which holds only while the screen
// keeps its size between the two calls.
void RenderService::RenderScreenCanvases() {
    RenderTexture& buffer = ScreenBuffer();
    if (backend) {
        CanvasDrawer::DrawAll(backend->BeginCanvases(buffer));
        backend->EndScreen(buffer);
        return;
    }
    // The rasterizer outlives the frame, so it is pointed at the buffer again each time.
    if (!uiRasterizer) uiRasterizer = std::make_unique<UIRasterizer>(buffer);
    else uiRasterizer->SetTarget(buffer);
    CanvasDrawer::DrawAll(*uiRasterizer);
}

void RenderService::OnRender() {
    SortByDepth(true);
    // The target is read again here, because it is a property of the camera and not part of the
    // sorted list.
    for (Camera* camera : order)
        if (RenderTexture* target = camera->TargetTexture()) {
            if (backend) backend->DrawCamera(*camera, *target, renderers, lights);
            else rasterizer->Draw(*camera, *target, renderers, lights);
        }
    order.clear();
}

// Reuses a free target only when width, height and depth all match, and doesn't clear it: the new
// user finds the last one's contents.
RenderTexture* RenderService::GetTemporary(int width, int height, int depth) {
    for (auto& t : temporaries) {
        RenderTexture* rt = t.target.Get();
        if (rt && !t.inUse && rt->Width() == width && rt->Height() == height && rt->Depth() == depth) {
            t.inUse = true;
            return rt;
        }
    }
    // Entries whose target is gone are dropped before the pool grows.
    std::erase_if(temporaries, [](const Temporary& t) { return !t.target; });
    auto* rt = Runtime::Current().CreateAsset<RenderTexture>(width, height, depth);
    rt->SetName("TempBuffer");
    temporaries.push_back({Ref<RenderTexture>(rt), true});
    return rt;
}

// Only marks the target free; it stays in the pool for the next request of the same size. A target
// from elsewhere is ignored.
void RenderService::ReleaseTemporary(RenderTexture* target) {
    for (auto& t : temporaries)
        if (t.target.Get() == target) t.inUse = false;
}

} // namespace Engine
