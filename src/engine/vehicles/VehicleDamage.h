#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Mesh;
class MeshRenderer;

// Dents the vehicle where it hits things. While enabled, a contact whose closing speed along its
// normal passes `MinImpactSpeed` pushes the vertices of the vehicle's mesh renderers (all of them
// below its object) within `DeformRadius` of each contact point inward, by `DeformPerSpeed` per
// m/s above the threshold, fading to nothing at the radius; no vertex moves more than `MaxDeform`
// from where it started. Each renderer gets its own copy of its mesh at its first dent, so shared
// meshes stay whole. Repair() takes every dent out.
class VehicleDamage : public Behaviour {
public:
    VehicleDamage() = default;
    VehicleDamage(const VehicleDamage& other);

    float MinImpactSpeed() const { return minImpactSpeed; }
    void SetMinImpactSpeed(float value) { minImpactSpeed = value; }
    float DeformRadius() const { return deformRadius; }
    void SetDeformRadius(float value) { deformRadius = value; }
    float DeformPerSpeed() const { return deformPerSpeed; }
    void SetDeformPerSpeed(float value) { deformPerSpeed = value; }
    float MaxDeform() const { return maxDeform; }
    void SetMaxDeform(float value) { maxDeform = value; }

    // The deepest dent as a share of MaxDeform: 0 undamaged, 1 crushed somewhere.
    float Damage() const { return damage; }
    void Repair();

    void OnCollisionEnter(const Collision& collision) override;
    void OnDestroy() override;

private:
    struct DentedMesh {
        Ref<MeshRenderer> renderer;
        Ref<Mesh> original;
        Ref<Mesh> copy;
        std::vector<Vector3> vertices; // the copy's vertices as dented so far
    };
    DentedMesh* Prepare(MeshRenderer* renderer);
    void Dent(const Vector3& point, const Vector3& direction, float depth);

    float minImpactSpeed = 4.f;
    float deformRadius = 0.5f;
    float deformPerSpeed = 0.01f;
    float maxDeform = 0.15f;

    float damage = 0.f;
    std::vector<DentedMesh> meshes;
};

} // namespace Engine
