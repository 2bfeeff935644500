#include "content/Scenes/SceneKit.h"

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace Content {

Engine::Material* SceneKit::Paint(Engine::Color color) {
    auto* material = Engine::Runtime::Current().CreateAsset<Engine::Material>();
    material->SetColor(color);
    return material;
}

Engine::SceneObject* SceneKit::Box(const std::string& name, Engine::SceneObject* parent, Engine::Vector3 position,
                                   Engine::Vector3 size, Engine::Color color, bool solid, Engine::Vector3 euler) {
    auto* object = Engine::SceneObject::Create(name, parent);
    object->GetTransform()->SetLocalPosition(position);
    object->GetTransform()->SetLocalEulerAngles(euler);
    auto* renderer = object->AddComponent<Engine::MeshRenderer>();
    renderer->SetMesh(Engine::MeshBuilder::Cube(size));
    renderer->SetSharedMaterial(Paint(color));
    if (solid) object->AddComponent<Engine::BoxCollider>()->SetSize(size);
    return object;
}

} // namespace Content
