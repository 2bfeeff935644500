#pragma once
#include "engine/physics/Collider.h"

namespace Engine {

// Which sides of a character controller touched something during the last move.
enum class CollisionFlags : int { None = 0, Sides = 1, Above = 2, Below = 4 };
constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr CollisionFlags& operator|=(CollisionFlags& a, CollisionFlags b) { return a = a | b; }
constexpr bool HasFlag(CollisionFlags set, CollisionFlags flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

// An upright capsule (`Height` end to end, `Radius` across, around `Center` in the object's local
// space) moved by Move rather than by forces. It slides along the non-trigger colliders of the
// layers its object's layer collides with, walks up slopes no steeper than `SlopeLimit`, steps up
// ledges up to `StepOffset` high while on the ground, and pushes nothing. While enabled it is also
// a collider in the world that bodies bump into and queries see.
class CharacterController : public Collider {
public:
    float Radius() const { return radius; }
    void SetRadius(float value);
    float Height() const { return height; }
    void SetHeight(float value);
    // Degrees from the horizontal.
    float SlopeLimit() const { return slopeLimit; }
    void SetSlopeLimit(float value) { slopeLimit = Mathf::Clamp(value, 0.f, 180.f); }
    float StepOffset() const { return stepOffset; }
    void SetStepOffset(float value) { stepOffset = Mathf::Max(0.f, value); }

    // Moves the object by `motion` (world space) as far as the world lets it. Does nothing while
    // the controller is disabled or its object inactive.
    CollisionFlags Move(const Vector3& motion);
    // Moves at `speed` (metres per second; the vertical part is ignored) for this frame's time,
    // falling under gravity while off the ground. True when it ends on the ground.
    bool SimpleMove(const Vector3& speed);

    // Whether the last move ended standing on something walkable.
    bool IsGrounded() const { return grounded; }
    CollisionFlags GetCollisionFlags() const { return flags; }
    // The last move's displacement over its frame's time.
    Vector3 Velocity() const { return velocity; }

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
    float Volume(const Vector3& scale) const override;

private:
    struct Pass;
    void WorldSize(const Vector3& scale, float& r, float& h) const;
    bool Walkable(const Vector3& normal) const;

    float radius = 0.5f;
    float height = 2.f;
    float slopeLimit = 45.f;
    float stepOffset = 0.3f;

    bool grounded = false;
    CollisionFlags flags = CollisionFlags::None;
    Vector3 velocity;
    float fallSpeed = 0.f; // SimpleMove's vertical speed
};

} // namespace Engine
