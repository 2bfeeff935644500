#pragma once
#include <cstddef>
#include <iterator>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace NorvixGames::Utilities {

// The direct children of a transform, read as the walk goes: the count is checked before each
// step, so children added or removed meanwhile are seen. Ends at once when the transform is gone.
class TransformChildren {
public:
    class Iterator {
    public:
        using value_type = Engine::Transform*;
        using difference_type = std::ptrdiff_t;
        using iterator_concept = std::input_iterator_tag;

        Iterator() = default;
        explicit Iterator(const Engine::Ref<Engine::Transform>* parent) : parent(parent) {}

        Engine::Transform* operator*() const { return parent->Get()->GetChild(index); }
        Iterator& operator++() {
            ++index;
            return *this;
        }
        void operator++(int) { ++index; }
        friend bool operator==(const Iterator& it, std::default_sentinel_t) {
            return !it.parent || !*it.parent || it.index >= it.parent->Get()->ChildCount();
        }

    private:
        const Engine::Ref<Engine::Transform>* parent = nullptr;
        std::size_t index = 0;
    };

    explicit TransformChildren(Engine::Transform* transform) : transform(transform) {}

    Iterator begin() const { return Iterator(&transform); }
    std::default_sentinel_t end() const { return {}; }

private:
    Engine::Ref<Engine::Transform> transform;
};

class TransformExtensions {
public:
    static TransformChildren Children(Engine::Transform* transform);
    // Destroys the scene object of every direct child after `delay` seconds of scaled time
    // (0: at the end of the frame).
    static void DestroyChildren(Engine::Transform* transform, float delay = 0.f);
    // Gives the transform this world scale (exact without rotated or skewing parents).
    static void SetGlobalScale(Engine::Transform* transform, const Engine::Vector3& globalScale);
    // The rotation relative to the transform's world rotation.
    static Engine::Quaternion InverseTransformRotation(const Engine::Transform* transform,
                                                       const Engine::Quaternion& rotation);
    // The same on Euler angles in degrees; the result's angles are each in [0, 360).
    static Engine::Vector3 InverseTransformRotation(const Engine::Transform* transform,
                                                    const Engine::Vector3& eulerAngles);
};

} // namespace NorvixGames::Utilities
