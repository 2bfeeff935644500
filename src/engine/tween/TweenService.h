#pragma once
#include <memory>
#include <vector>

#include "engine/core/RuntimeService.h"
#include "engine/tween/Easing.h"

namespace Engine {

class Object;
namespace Detail {
class TweenCore;
}

// Holds and advances the runtime's tweens after LateUpdate, each on scaled or unscaled frame
// time. Tweens made while they are advanced start in the next frame.
class TweenService : public RuntimeService {
public:
    TweenService() = default;
    ~TweenService() override;

    static TweenService& Get();

    void OnLateFrame() override;

    void Add(std::shared_ptr<Detail::TweenCore> tween);
    // Kills the live top-level tweens bound to `target`; returns how many.
    int KillTweensOf(const Object* target, bool complete);
    int KillAll(bool complete);
    // Live top-level tweens (a sequence counts once).
    int ActiveCount() const;

    Ease DefaultEase() const { return defaultEase; }
    void SetDefaultEase(Ease ease) { defaultEase = ease; }

private:
    template <class F>
    int KillWhere(F&& match, bool complete);
    void Sweep();

    std::vector<std::shared_ptr<Detail::TweenCore>> tweens;
    std::vector<std::shared_ptr<Detail::TweenCore>> pending;
    bool updating = false;
    Ease defaultEase = Ease::OutQuad;
};

} // namespace Engine
