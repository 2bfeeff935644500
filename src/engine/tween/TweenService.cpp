/*
 * Owns the running tweens and advances the top-level ones once per late frame. Killing just marks
 * a tween; removal and Release wait for Sweep, after the update loop, so a callback can kill
 * tweens without disturbing the list being walked. Tweens placed in a sequence are skipped
 * everywhere and leave the list at the next sweep, as their sequence holds them.
 */
#include "engine/tween/TweenService.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenCore.h"

namespace Engine {

TweenService::~TweenService() {
    for (auto* list : {&tweens, &pending})
        for (auto& t : *list) {
            // Released by the sequence that holds it.
            if (t->nested) continue;
            // Set directly, not through Kill, so no callback runs during destruction.
            t->killed = true;
            t->Release();
        }
}

TweenService& TweenService::Get() { return Runtime::Current().GetService<TweenService>(); }

void TweenService::Add(std::shared_ptr<Detail::TweenCore> tween) {
    (updating ? pending : tweens).push_back(std::move(tween));
}

void TweenService::OnLateFrame() {
    float scaled = Time::DeltaTime();
    float unscaled = Time::UnscaledDeltaTime();
    updating = true;
    // Tweens made meanwhile go to `pending`, so this list neither grows nor moves.
    for (size_t i = 0; i < tweens.size(); ++i) {
        Detail::TweenCore* t = tweens[i].get();
        if (t->killed || t->nested) continue;
        t->Advance(t->unscaled ? unscaled : scaled);
    }
    updating = false;
    Sweep();
}

// Runs with `updating` already false. Pending tweens join after the removal and get their first
// Advance in the next frame.
void TweenService::Sweep() {
    std::erase_if(tweens, [](const std::shared_ptr<Detail::TweenCore>& t) {
        if (t->nested) return true;
        if (!t->killed) return false;
        t->Release();
        return true;
    });
    if (!pending.empty()) {
        for (auto& t : pending) tweens.push_back(std::move(t));
        pending.clear();
    }
}

template <class F>
int TweenService::KillWhere(F&& match, bool complete) {
    int count = 0;
    for (auto* list : {&tweens, &pending})
        // By index: a callback may add tweens to the list being walked.
        for (size_t i = 0; i < list->size(); ++i) {
            Detail::TweenCore* t = (*list)[i].get();
            if (t->killed || t->nested || !match(*t)) continue;
            t->Kill(complete);
            ++count;
        }
    return count;
}

// Compares handles, not values, and looks at a sequence's own target, not at those of the tweens
// inside it.
int TweenService::KillTweensOf(const Object* target, bool complete) {
    if (!target) return 0;
    const ObjectHandle* handle = target->Handle().get();
    return KillWhere([handle](const Detail::TweenCore& t) { return t.target.get() == handle; }, complete);
}

int TweenService::KillAll(bool complete) {
    return KillWhere([](const Detail::TweenCore&) { return true; }, complete);
}

int TweenService::ActiveCount() const {
    int count = 0;
    for (auto* list : {&tweens, &pending})
        for (auto& t : *list)
            if (!t->killed && !t->nested) ++count;
    return count;
}

} // namespace Engine
