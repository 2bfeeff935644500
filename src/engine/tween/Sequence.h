#pragma once
#include <functional>

#include "engine/tween/Tween.h"

namespace Engine {

// A tween made of tweens and callbacks on one timeline, built before it first updates. A placed
// tween is driven by the sequence only; endless loops play one cycle inside it.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<Detail::SequenceCore> core) : Tween(std::move(core)) {}

    // At the end of the timeline.
    Sequence& Append(const Tween& tween);
    // At the start of the last tween appended or inserted.
    Sequence& Join(const Tween& tween);
    // At `time` seconds from the start.
    Sequence& Insert(float time, const Tween& tween);
    // A wait at the end of the timeline.
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);

private:
    Detail::SequenceCore* Timeline() const;
};

} // namespace Engine
