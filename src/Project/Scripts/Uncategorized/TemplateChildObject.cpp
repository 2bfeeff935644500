/*
 * Starts an asynchronous instantiation on enable and undoes it on disable, whether or not the
 * child has arrived. The completion handler stores the child in instance, which OnDisable uses to
 * give it back before releasing the operation.
 */
#include "Project/Scripts/Uncategorized/TemplateChildObject.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

using Engine::AssetHandle;
using Engine::Ref;
using Engine::SceneObject;

void TemplateChildObject::OnEnable() {
    operation = childTemplate.InstantiateAsync(GetSceneObject());
    // The handle drops its callbacks when released, so a completion never reaches a child given back.
    Ref<TemplateChildObject> self = this;
    operation.OnCompleted([self](const AssetHandle<Ref<SceneObject>>& done) {
        if (!self) return;
        SceneObject* child = done.Result().Get();
        if (!done.Succeeded() || !child) {
            Engine::Log::Error("TemplateChildObject: '" + self->childTemplate.address + "': " + done.Error());
            return;
        }
        self->instance = child;
        // Zero, identity and one put the child exactly on its parent, whatever pose the template
        // was saved with.
        auto* t = child->GetTransform();
        t->SetLocalPosition(Engine::Vector3::Zero());
        t->SetLocalRotation(Engine::Quaternion::Identity());
        t->SetLocalScale(Engine::Vector3::One());
    });
}

void TemplateChildObject::OnDisable() {
    if (auto* child = instance.Get()) childTemplate.ReleaseInstance(child);
    // Cleared so that Instance() does not return the old child while a later enable is still
    // loading a new one.
    instance = nullptr;
    // Also covers a disable before completion, when there is no instance to give back yet.
    if (operation.IsValid()) operation.Release();
}
