/*
 * Forwards each building step to the shared sequence core and returns the handle for chaining. On
 * an empty or killed sequence a step does nothing, and the chain carries on even when the core
 * rejects a tween.
 */
#include "engine/tween/Sequence.h"

namespace Engine {

Detail::SequenceCore* Sequence::Timeline() const {
    // The cast holds because the constructor accepts nothing but a SequenceCore.
    return Editable() ? static_cast<Detail::SequenceCore*>(core.get()) : nullptr;
}

Sequence& Sequence::Append(const Tween& tween) {
    if (auto* t = Timeline()) t->Append(tween.Core());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (auto* t = Timeline()) t->Join(tween.Core());
    return *this;
}

Sequence& Sequence::Insert(float time, const Tween& tween) {
    if (auto* t = Timeline()) t->Insert(time, tween.Core());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* t = Timeline()) t->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto* t = Timeline()) t->AppendCallback(std::move(callback));
    return *this;
}

} // namespace Engine
