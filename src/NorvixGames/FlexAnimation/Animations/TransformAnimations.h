#pragma once
#include <memory>
#include <string>

#include "NorvixGames/FlexAnimation/TimeBasedAnimation.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace NorvixGames::FlexAnimation {

// The move and turn steps of a transform, in world or local space; Derived supplies
// `static std::string TitlePrefix()`. Progress is clamped to 0..1, so an overshooting curve stops
// at the end points. Without a target a step does nothing.
template <class Derived, Engine::Vector3 (Engine::Transform::*Get)() const,
          void (Engine::Transform::*Set)(const Engine::Vector3&)>
class TransformPositionAnimation : public TimeBasedAnimation {
public:
    // The end position, or the offset in relative mode.
    Engine::Vector3 position;
    bool relativeMode = false;
    Engine::Ref<Engine::Transform> transform;

    std::string Title() const override { return Derived::TitlePrefix() + GetName() + ")"; }
    std::unique_ptr<AnimationBase> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }

protected:
    void OnPlay() override {
        if (!transform) return;
        startPosition = (transform.Get()->*Get)();
        endPosition = relativeMode ? startPosition + position : position;
    }
    void OnProgress(float progress) override {
        if (transform) (transform.Get()->*Set)(Engine::Vector3::Lerp(startPosition, endPosition, progress));
    }

    Engine::Vector3 startPosition;
    Engine::Vector3 endPosition;

private:
    // A component reads by the name of its scene object.
    std::string GetName() const { return TargetName(transform); }
};

template <class Derived, Engine::Quaternion (Engine::Transform::*Get)() const,
          void (Engine::Transform::*Set)(const Engine::Quaternion&)>
class TransformRotationAnimation : public TimeBasedAnimation {
public:
    // Euler angles in degrees: the end rotation, or a turn about the target's own axes in
    // relative mode.
    Engine::Vector3 rotation;
    bool relativeMode = false;
    Engine::Ref<Engine::Transform> transform;

    std::string Title() const override { return Derived::TitlePrefix() + GetName() + ")"; }
    std::unique_ptr<AnimationBase> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }

protected:
    void OnPlay() override {
        if (!transform) return;
        startRotation = (transform.Get()->*Get)();
        Engine::Quaternion euler = Engine::Quaternion::Euler(rotation);
        endRotation = relativeMode ? startRotation * euler : euler;
    }
    void OnProgress(float progress) override {
        if (transform) (transform.Get()->*Set)(Engine::Quaternion::Lerp(startRotation, endRotation, progress));
    }

    Engine::Quaternion startRotation;
    Engine::Quaternion endRotation;

private:
    std::string GetName() const { return TargetName(transform); }
};

} // namespace NorvixGames::FlexAnimation
