#pragma once
#include <vector>

#include "engine/core/RuntimeService.h"

namespace Engine {

class Animator;

// Moves every enabled animator on after LateUpdate, by scaled or unscaled frame time.
class AnimationService : public RuntimeService {
public:
    static AnimationService& Get();

    void OnLateFrame() override;

private:
    friend class Animator;
    void Add(Animator* animator);
    void Remove(Animator* animator);

    // Enabled animators only: each leaves in its OnDisable, which runs before it is destroyed.
    std::vector<Animator*> animators;
};

} // namespace Engine
