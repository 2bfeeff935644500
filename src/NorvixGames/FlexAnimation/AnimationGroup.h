#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "NorvixGames/FlexAnimation/AnimationBase.h"

namespace NorvixGames::FlexAnimation {

// The steps of an animator, of any concrete kind, in the order they are served within a tick.
// Copying the group copies every step with its kind.
class AnimationGroup {
public:
    AnimationGroup() = default;
    AnimationGroup(const AnimationGroup& other);
    AnimationGroup& operator=(const AnimationGroup& other);
    AnimationGroup(AnimationGroup&&) noexcept = default;
    AnimationGroup& operator=(AnimationGroup&&) noexcept = default;

    // Appends a new step of kind T and returns it for setting up.
    template <class T, class... A>
    T* Add(A&&... args) {
        auto step = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = step.get();
        animations.push_back(std::move(step));
        return raw;
    }
    // Appends a step; an empty entry is kept as a slot that every operation skips.
    void Add(std::unique_ptr<AnimationBase> step) { animations.push_back(std::move(step)); }

    int AnimationCount() const { return static_cast<int>(animations.size()); }
    // Throws std::out_of_range outside 0..AnimationCount()-1.
    AnimationBase* GetAnimation(int index) const;
    template <class T>
    T* GetAnimation(int index) const { return dynamic_cast<T*>(GetAnimation(index)); }

    void ForEachAll(const std::function<void(AnimationBase*)>& action) const;
    template <class T>
    void ForEach(const std::function<void(T*)>& action) const {
        if (!action) return;
        for (size_t i = 0; i < animations.size(); ++i)
            if (auto* step = dynamic_cast<T*>(animations[i].get())) action(step);
    }

    // The largest total duration of the steps, at least 0.
    float GetDuration() const;

private:
    std::vector<std::unique_ptr<AnimationBase>> animations;
};

} // namespace NorvixGames::FlexAnimation
