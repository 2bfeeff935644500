/*
 * Builds the tree a scene is made of: each object owns its components and children through
 * unique_ptr, while the parent and transform pointers are plain and own nothing. Lookups by type
 * rest on two walks, VisitTree going down from an object and a loop over parent going up. The
 * scene-wide type searches start the downward walk at each root returned by LoadedRoots. Results
 * are raw pointers that stay owned by the tree. The Component lookups at the end forward to the
 * same methods on the owning object.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/core/Transform.h"

namespace Engine {

struct SceneData;

// A named object in a scene with a transform, components and children, which it owns.
class SceneObject : public Object {
public:
    // Created in the scene being built, else in the active scene, under `parent` when given.
    static SceneObject* Create(std::string name = "New Object", SceneObject* parent = nullptr);
    // A stored template: never awakened, found by no search; copies are made with Instantiate.
    static SceneObject* CreateTemplate(std::string name);

    // Components and children are held by unique_ptr, so a plain copy is ruled out; duplicates go
    // through Instantiate.
    SceneObject(const SceneObject&) = delete;
    ~SceneObject() override;

    Transform* GetTransform() const { return transform; }
    Scene GetScene() const;

    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    bool CompareTag(const std::string& value) const { return tag == value; }
    int Layer() const { return layer; }
    void SetLayer(int value) { layer = value; }

    bool ActiveSelf() const { return activeSelf; }
    // VisitTree and the parent searches test this flag and not ActiveSelf, so an object that is
    // itself switched on can still be skipped.
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);
    bool IsTemplate() const { return isTemplate; }

    // Builds the component in place from the arguments and hands ownership to Attach. The returned
    // pointer is only borrowed.
    template <class T, class... A>
    T* AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<A>(args)...);
        // Taken before the move, which leaves the unique_ptr empty.
        T* raw = component.get();
        Attach(std::move(component), ComponentTypeOf<T>());
        return raw;
    }
    // Swaps the transform for another kind (a UI rect transform), keeping the local pose.
    template <class T>
    T* ReplaceTransform() {
        // No arguments are forwarded, so T needs a default constructor.
        auto component = std::make_unique<T>();
        T* raw = component.get();
        SwapTransform(std::move(component), ComponentTypeOf<T>());
        return raw;
    }

    // Returns the first match in list order. The dynamic_cast also matches base classes and
    // interfaces, so asking for a base type can yield a derived component. Components already
    // marked destroyed are passed over while they are still in the list.
    template <class T> T* GetComponent() const {
        for (auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) out.push_back(t);
        return out;
    }
    // Tests this object first, then its descendants depth first. Returning false on a hit ends the
    // walk, which matters because `found` is overwritten at each visit: going on would replace the
    // hit with the next object's result, often null.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitTree(includeInactive, [&](const SceneObject* o) {
            found = o->GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitTree(includeInactive, [&](const SceneObject* o) {
            for (auto* t : o->GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    // Starts at this object, not at its parent. An inactive level is skipped but the climb goes
    // on, so an active ancestor above it can still answer.
    template <class T> T* GetComponentInParent(bool includeInactive = false) const {
        for (auto* o = this; o; o = o->parent)
            if (includeInactive || o->activeInHierarchy)
                if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponentsInParent(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto* o = this; o; o = o->parent)
            if (includeInactive || o->activeInHierarchy)
                for (auto* t : o->GetComponents<T>()) out.push_back(t);
        return out;
    }
    // The raw list: unlike GetComponent, it doesn't leave out components marked destroyed.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // Hierarchy (the transform offers the same with transforms).
    SceneObject* Parent() const { return parent; }
    SceneObject* Root();
    // Counts the whole list, including a child marked destroyed that hasn't left it yet, whereas
    // VisitTree skips such children.
    size_t ChildCount() const { return children.size(); }
    // Bounds are checked by at(): with 3 children, index 3 throws std::out_of_range, and so does
    // -1, which turns into a huge size_t.
    SceneObject* Child(size_t index) const { return children.at(index).get(); }
    void SetParent(SceneObject* newParent, bool worldPositionStays = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    bool IsChildOf(const SceneObject* ancestor) const;
    // A direct child by name, or a path of names separated by "/".
    SceneObject* FindChild(const std::string& path) const;

    // Copies of an object tree (a stored template or a live object); the copy is awakened at once.
    static SceneObject* Instantiate(const SceneObject* original, SceneObject* parent = nullptr,
                                    bool worldPositionStays = false);
    static SceneObject* Instantiate(const SceneObject* original, const Vector3& position, const Quaternion& rotation,
                                    SceneObject* parent = nullptr);
    // Given a component, copies the whole object that holds it and returns the matching component
    // of the copy, so the original must be attached to an object.
    template <class T>
    static T* Instantiate(const T* original, SceneObject* parent = nullptr, bool worldPositionStays = false) {
        if constexpr (std::is_base_of_v<SceneObject, T>) {
            // The cast makes the non-template overload the better match, so this doesn't call
            // itself again.
            return Instantiate(static_cast<const SceneObject*>(original), parent, worldPositionStays);
        } else {
            auto* copy = Instantiate(original->GetSceneObject(), parent, worldPositionStays);
            // CounterpartOf returns a Component*, and the cast relies on the counterpart having
            // the same type as the original.
            return static_cast<T*>(copy->CounterpartOf(original));
        }
    }

    // Keeps a root object (or the root of this object) across single scene loads.
    static void DontDestroyOnLoad(SceneObject* object);

    // Searches over the loaded scenes, skipping templates.
    static SceneObject* Find(const std::string& name);
    static SceneObject* FindWithTag(const std::string& tag);
    static std::vector<SceneObject*> FindObjectsWithTag(const std::string& tag);
    // Goes root by root in LoadedRoots order and stops at the first hit; as in
    // GetComponentInChildren, carrying on would overwrite `found`.
    template <class T> static T* FindObjectOfType(bool includeInactive = false) {
        T* found = nullptr;
        ForEachLoadedRoot([&](SceneObject* root) {
            found = root->GetComponentInChildren<T>(includeInactive);
            return found == nullptr;
        });
        return found;
    }
    template <class T> static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> out;
        ForEachLoadedRoot([&](SceneObject* root) {
            for (auto* t : root->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
            return true;
        });
        return out;
    }

    // Pre-order walk; the visitor returns false to stop. Inactive subtrees are skipped unless asked.
    template <class F> bool VisitTree(bool includeInactive, F&& visit) const {
        // Returns true, meaning carry on, so an inactive branch is pruned without ending the walk
        // over its siblings.
        if (!includeInactive && !activeInHierarchy) return true;
        // A false result passes up through each level of the recursion and stops the whole walk.
        // The loop below runs over the live children list, so a visitor must not add, remove or
        // reorder children of the objects being walked.
        if (!visit(this)) return false;
        for (auto& c : children)
            if (!c->IsDestroyed() && !c->VisitTree(includeInactive, visit)) return false;
        return true;
    }
    template <class F> static void ForEachLoadedRoot(F&& visit) {
        // LoadedRoots returns its vector by value, so the loop isn't disturbed if the visitor
        // changes which roots exist; the pointers in it still own nothing.
        for (auto* root : LoadedRoots())
            if (!visit(root)) return;
    }

protected:
    void DestroyNow() override;

private:
    friend class Runtime;
    friend class Component;
    friend class Behaviour;
    friend class SceneManager;
    friend struct SceneData;
    friend class Transform;

    explicit SceneObject(std::string name);
    void Attach(std::unique_ptr<Component> component, const ComponentType& type);
    void SwapTransform(std::unique_ptr<Component> transform, const ComponentType& type);
    void RemoveComponent(Component* component);
    void UpdateActiveInHierarchy(bool parentActive, std::vector<Component*>& woken, std::vector<Behaviour*>& disabled);
    Component* CounterpartOf(const Component* original) const;
    static std::vector<SceneObject*> LoadedRoots();
    // Ownership moves to the caller with the result; letting the unique_ptr go out of scope
    // deletes the object and the tree below it.
    std::unique_ptr<SceneObject> DetachFromOwner();
    void AdoptAt(std::unique_ptr<SceneObject> child, size_t index);

    Transform* transform = nullptr;
    // List order decides which component GetComponent returns when several match.
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::unique_ptr<SceneObject>> children;
    // Null for a root. The chain must never form a loop, or the upward searches wouldn't end.
    SceneObject* parent = nullptr;
    int sceneHandle = 0;
    std::string tag = "Untagged";
    int layer = 0;
    bool activeSelf = true;
    // Must be false for everything below an inactive object, since VisitTree drops a whole branch
    // on this flag alone.
    bool activeInHierarchy = true;
    bool isTemplate = false;
};

} // namespace Engine

namespace Engine {

// These bodies need the complete SceneObject, so code that uses them must include this header and
// not only Component.h. A component without an owner gets null or an empty vector.
template <class T> T* Component::GetComponent() const { return owner ? owner->GetComponent<T>() : nullptr; }
// `out` is written on failure too: a previous value is replaced by null.
template <class T> bool Component::TryGetComponent(T*& out) const { return (out = GetComponent<T>()) != nullptr; }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner ? owner->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return owner ? owner->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}
template <class T> T* Component::GetComponentInParent(bool includeInactive) const {
    return owner ? owner->GetComponentInParent<T>(includeInactive) : nullptr;
}
template <class T> std::vector<T*> Component::GetComponents() const {
    return owner ? owner->GetComponents<T>() : std::vector<T*>{};
}

} // namespace Engine
