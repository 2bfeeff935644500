/*
 * Turns a collision into lasting dents: the closing speed of the hit gives a depth, and every
 * contact pushes in the nearby vertices of the mesh renderers below the vehicle. A record for each
 * dented renderer ties its original mesh to a private copy and the vertices as dented so far, so
 * hits add up while the original stays the reference for the limit. Repair writes the original
 * data back into the copies; destruction returns the originals to the renderers and destroys the
 * copies.
 */
#include "engine/vehicles/VehicleDamage.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace Engine {

// Only the settings carry over. The damage and the mesh records start empty, because the records
// name copies that the source component destroys itself.
VehicleDamage::VehicleDamage(const VehicleDamage& other)
    : Behaviour(other), minImpactSpeed(other.minImpactSpeed), deformRadius(other.deformRadius),
      deformPerSpeed(other.deformPerSpeed), maxDeform(other.maxDeform) {}

void VehicleDamage::OnCollisionEnter(const Collision& collision) {
    // Contacts reach disabled behaviours too; switched off, the vehicle takes no damage.
    if (!Enabled() || collision.contacts.empty()) return;
    float closing = 0.f;
    for (const auto& contact : collision.contacts)
        closing = Mathf::Max(closing, Mathf::Abs(Vector3::Dot(collision.relativeVelocity, contact.normal)));
    if (closing < minImpactSpeed) return;
    // With the default settings a 10 m/s hit gives (10 - 4) * 0.01 = 0.06, and the limit of 0.15
    // is reached at 19 m/s.
    float depth = Mathf::Min(maxDeform, (closing - minImpactSpeed) * deformPerSpeed);
    if (depth <= 0.f) return;
    for (const auto& contact : collision.contacts) Dent(contact.point, contact.normal, depth);
}

VehicleDamage::DentedMesh* VehicleDamage::Prepare(MeshRenderer* renderer) {
    for (auto& m : meshes)
        if (m.renderer.Get() == renderer) return m.copy ? &m : nullptr;
    Mesh* original = renderer->GetMesh();
    if (!original || original->VertexCount() == 0) return nullptr;
    Mesh* copy = Runtime::Current().CreateAsset<Mesh>(*original);
    renderer->SetMesh(copy);
    meshes.push_back({renderer, original, copy, copy->Vertices()});
    // The pointer holds only until the next record is added, so Dent finishes with one renderer
    // before it prepares another.
    return &meshes.back();
}

void VehicleDamage::Dent(const Vector3& point, const Vector3& direction, float depth) {
    for (auto* renderer : GetSceneObject()->GetComponentsInChildren<MeshRenderer>(true)) {
        DentedMesh* m = Prepare(renderer);
        if (!m) continue;
        const Transform* t = renderer->GetTransform();
        Vector3 localPoint = t->InverseTransformPoint(point);
        Vector3 localPush = t->InverseTransformVector(direction.Normalized() * depth);
        float localRadius = t->InverseTransformVector(Vector3(deformRadius, 0.f, 0.f)).Magnitude();
        float localLimit = t->InverseTransformVector(Vector3(maxDeform, 0.f, 0.f)).Magnitude();
        if (localRadius <= 0.f) continue;
        const std::vector<Vector3>& rest = m->original->Vertices();
        bool changed = false;
        for (size_t i = 0; i < m->vertices.size() && i < rest.size(); ++i) {
            float distance = Vector3::Distance(m->vertices[i], localPoint);
            if (distance >= localRadius) continue;
            Vector3 moved = m->vertices[i] + localPush * (1.f - distance / localRadius);
            // Limiting the offset from the rest position, not the single push, keeps repeated hits
            // from adding up past the limit.
            Vector3 offset = Vector3::ClampMagnitude(moved - rest[i], localLimit);
            m->vertices[i] = rest[i] + offset;
            damage = Mathf::Max(damage, localLimit > 0.f ? Mathf::Clamp01(offset.Magnitude() / localLimit) : 0.f);
            changed = true;
        }
        if (!changed) continue;
        Mesh* copy = m->copy.Get();
        copy->SetVertices(m->vertices);
        if (!copy->Normals().empty()) copy->RecalculateNormals();
        copy->RecalculateBounds();
    }
}

void VehicleDamage::Repair() {
    for (auto& m : meshes) {
        Mesh* copy = m.copy.Get();
        const Mesh* original = m.original.Get();
        if (!copy || !original) continue;
        m.vertices = original->Vertices();
        copy->SetVertices(m.vertices);
        copy->SetNormals(original->Normals());
        copy->SetBounds(original->Bounds());
    }
    damage = 0.f;
}

void VehicleDamage::OnDestroy() {
    for (auto& m : meshes) {
        // A renderer that shows some other mesh by now keeps it.
        if (MeshRenderer* r = m.renderer.Get(); r && r->GetMesh() == m.copy.Get()) r->SetMesh(m.original.Get());
        if (Mesh* copy = m.copy.Get()) Object::Destroy(copy);
    }
    meshes.clear();
}

} // namespace Engine
