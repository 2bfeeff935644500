/*
 * Writes settings, callbacks and the pause flag straight into the core that the handle shares with
 * the tween service, after checking that the core exists and is not killed. Copies of a handle
 * therefore steer the same tween, and a callback setter replaces the callback set before.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Object.h"

namespace Engine {

Tween& Tween::SetEase(Ease ease) {
    if (Editable()) core->ease = ease;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (Editable()) {
        // Any negative count is stored as -1; 0 is kept and plays as one cycle.
        core->loops = loops < 0 ? -1 : loops;
        core->loopType = type;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (Editable()) core->delay = seconds > 0.f ? seconds : 0.f;
    return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
    if (Editable()) core->speedBased = speedBased;
    return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled) {
    if (Editable()) core->unscaled = unscaled;
    return *this;
}

Tween& Tween::SetSnapping(bool snapping) {
    if (Editable()) core->snapping = snapping;
    return *this;
}

Tween& Tween::SetTarget(const Object* target) {
    if (Editable()) core->SetTarget(target);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (Editable()) core->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (Editable()) core->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    if (Editable()) core->onKill = std::move(callback);
    return *this;
}

void Tween::Pause() {
    if (Editable()) core->paused = true;
}

void Tween::Play() {
    if (Editable()) core->paused = false;
}

void Tween::Kill(bool complete) {
    if (Editable()) core->Kill(complete);
}

WaitUntil Tween::WaitForCompletion() const {
    // The copied pointer keeps the core alive after the service drops it, so the flag stays
    // readable. An empty handle counts as finished at once, while a paused tween keeps the waiter
    // waiting.
    auto finished = [c = core] { return !c || c->killed; };
    return WaitUntil(finished);
}

} // namespace Engine
