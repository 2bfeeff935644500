/*
 * Builds, copies, moves and searches the trees of objects that scenes consist of. A parent owns
 * its children and a scene record owns its roots, both through unique_ptr, so a move to another
 * owner is a DetachFromOwner followed by an insertion into the new list. Activity changes in two
 * stages: UpdateActiveInHierarchy settles the flags of a subtree and gathers the affected
 * components, then Runtime::ApplyActivation acts on them. Templates share this structure, but
 * their components are not woken. The transform has to be the first component attached, as other
 * methods use it without a null check.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>

#include "engine/core/CloneContext.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneData.h"
#include "engine/core/Transform.h"

namespace Engine {

SceneObject::SceneObject(std::string name) : Object(std::move(name)) {}

SceneObject::~SceneObject() {
    // Children first, then components, the transform last of all.
    children.clear();
    while (!components.empty()) components.pop_back();
}

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
    auto& runtime = Runtime::Current();
    std::unique_ptr<SceneObject> object(new SceneObject(std::move(name)));
    SceneObject* raw = object.get();
    if (parent) {
        // Both flags must be in place before Attach below, which reads them to decide whether the
        // transform is woken now.
        raw->isTemplate = parent->isTemplate;
        raw->activeInHierarchy = parent->activeInHierarchy;
        raw->parent = parent;
        parent->children.push_back(std::move(object));
    } else {
        // While a scene is being built, new roots go to it rather than to the active scene. If
        // neither lookup finds a record, an "Untitled" scene with build index -1 is made to hold
        // the object.
        SceneData* scene = runtime.FindScene(runtime.buildingScene ? runtime.buildingScene : runtime.activeScene);
        if (!scene) scene = runtime.CreateScene("Untitled", -1);
        raw->sceneHandle = scene->handle;
        scene->roots.push_back(std::move(object));
    }
    raw->Attach(std::make_unique<Transform>(), ComponentTypeOf<Transform>());
    return raw;
}

SceneObject* SceneObject::CreateTemplate(std::string name) {
    auto& runtime = Runtime::Current();
    std::unique_ptr<SceneObject> object(new SceneObject(std::move(name)));
    SceneObject* raw = object.get();
    // Set before Attach, which would otherwise wake the transform of an object meant only for
    // copying.
    raw->isTemplate = true;
    raw->sceneHandle = runtime.templateScene;
    runtime.FindScene(runtime.templateScene)->roots.push_back(std::move(object));
    raw->Attach(std::make_unique<Transform>(), ComponentTypeOf<Transform>());
    return raw;
}

// Only a root's sceneHandle counts. A child's own value may be stale or unset, so the walk up is
// required.
Scene SceneObject::GetScene() const {
    const SceneObject* root = this;
    while (root->parent) root = root->parent;
    return Scene(root->sceneHandle);
}

void SceneObject::Attach(std::unique_ptr<Component> component, const ComponentType& type) {
    auto& runtime = Runtime::Current();
    Component* raw = component.get();
    raw->owner = this;
    raw->type = &type;
    // Sequence numbers rise with each attachment across the whole runtime, which records the order
    // of creation.
    raw->sequence = ++runtime.nextSequence;
    components.push_back(std::move(component));
    // The cast is unchecked: whatever is attached first is taken to be the Transform.
    if (!transform) transform = static_cast<Transform*>(raw);
    // Components of an inactive object stay asleep here; UpdateActiveInHierarchy picks them up
    // when the object first becomes active.
    if (!isTemplate && activeInHierarchy) {
        if (runtime.awakeSuspended) runtime.awakeQueue.push_back(raw);
        else runtime.AwakeOne(raw);
    }
}

// Puts another Transform, or a type derived from it, in the place of the current one. It takes
// over the sequence number and the awakened flag, so it keeps its position in creation order and
// an already woken transform is not treated as new.
void SceneObject::SwapTransform(std::unique_ptr<Component> replacement, const ComponentType& type) {
    auto* old = transform;
    auto* fresh = static_cast<Transform*>(replacement.get());
    fresh->owner = this;
    fresh->type = &type;
    fresh->sequence = old->sequence;
    fresh->awakened = old->awakened;
    fresh->localPosition = old->localPosition;
    fresh->localRotation = old->localRotation;
    fresh->localScale = old->localScale;
    transform = fresh;
    auto& queue = Runtime::Current().awakeQueue;
    // A wake-up may still be queued for the old transform, which is freed below; the queue must
    // name the replacement instead of a dead pointer.
    std::replace(queue.begin(), queue.end(), static_cast<Component*>(old), static_cast<Component*>(fresh));
    old->MarkDestroyed();
    // This assignment frees the old transform, so nothing may use it from here on. It relies on
    // the transform sitting in the first slot.
    components.front() = std::move(replacement);
}

void SceneObject::RemoveComponent(Component* component) {
    auto it = std::find_if(components.begin(), components.end(), [&](auto& c) { return c.get() == component; });
    if (it != components.end()) components.erase(it);
}

SceneObject* SceneObject::Root() {
    SceneObject* root = this;
    while (root->parent) root = root->parent;
    return root;
}

void SceneObject::SetActive(bool value) {
    if (activeSelf == value) return;
    activeSelf = value;
    std::vector<Component*> woken;
    std::vector<Behaviour*> disabled;
    // Under an inactive parent only activeSelf changes: the effective state stays false, both
    // lists stay empty and the choice takes effect once the parent is activated.
    UpdateActiveInHierarchy(parent ? parent->activeInHierarchy : true, woken, disabled);
    if (!isTemplate && Runtime::Exists()) Runtime::Current().ApplyActivation(woken, disabled);
}

void SceneObject::UpdateActiveInHierarchy(bool parentActive, std::vector<Component*>& woken,
                                          std::vector<Behaviour*>& disabled) {
    bool now = parentActive && activeSelf;
    // A child's state depends on this result and its own activeSelf, so if the result is unchanged
    // nothing below can change and the subtree is skipped.
    if (now == activeInHierarchy) return;
    activeInHierarchy = now;
    for (auto& c : components) {
        if (c->IsDestroyed()) continue;
        auto* b = dynamic_cast<Behaviour*>(c.get());
        if (now) {
            // A component that was never awakened is gathered even if it is a disabled behaviour;
            // one already awakened is gathered only if it is enabled and not yet running.
            if (!c->awakened || (b && b->enabled && !b->running)) woken.push_back(c.get());
        } else if (b) {
            disabled.push_back(b);
        }
    }
    // No hooks run during this walk, so the flags of the whole subtree are consistent by the time
    // the caller passes the lists on.
    for (auto& child : children) child->UpdateActiveInHierarchy(now, woken, disabled);
}

// Hands ownership to the caller, who must store the result or the object and its subtree are
// deleted. The object has to be in its owner's list, as the search result is used unchecked.
// sceneHandle is left as it was.
std::unique_ptr<SceneObject> SceneObject::DetachFromOwner() {
    auto take = [this](std::vector<std::unique_ptr<SceneObject>>& list) {
        auto it = std::find_if(list.begin(), list.end(), [&](auto& o) { return o.get() == this; });
        std::unique_ptr<SceneObject> self = std::move(*it);
        list.erase(it);
        return self;
    };
    if (parent) {
        auto self = take(parent->children);
        parent = nullptr;
        return self;
    }
    auto* scene = Runtime::Current().FindScene(sceneHandle);
    return take(scene->roots);
}

void SceneObject::AdoptAt(std::unique_ptr<SceneObject> child, size_t index) {
    child->parent = this;
    // An index past the end appends. Only the parent link is set here; the activity and template
    // flags are left to the caller.
    index = std::min(index, children.size());
    children.insert(children.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
}

void SceneObject::SetParent(SceneObject* newParent, bool worldPositionStays) {
    if (newParent == parent) return;
    if (newParent && (newParent == this || newParent->IsChildOf(this))) {
        Log::Error("Cannot make '" + Name() + "' a child of its own descendant.");
        return;
    }
    // The world pose and the scene are read before detaching, because both are derived from the
    // old chain of parents.
    Vector3 position = transform->Position();
    Quaternion rotation = transform->Rotation();
    Vector3 scale = transform->LossyScale();
    int scene = GetScene().Handle();

    auto self = DetachFromOwner();
    if (newParent) {
        newParent->AdoptAt(std::move(self), newParent->children.size());
    } else {
        // An object that becomes a root stays in the scene its former root belonged to.
        sceneHandle = scene;
        Runtime::Current().FindScene(scene)->roots.push_back(std::move(self));
    }
    if (worldPositionStays) {
        Vector3 parentScale = newParent ? newParent->transform->LossyScale() : Vector3::One();
        // World scale 6 under a parent of scale 3 gives local scale 2. A parent scale of 0 gives 0
        // instead of a division by zero.
        auto div = [](float a, float b) { return b != 0.f ? a / b : 0.f; };
        transform->localScale = Vector3(div(scale.x, parentScale.x), div(scale.y, parentScale.y), div(scale.z, parentScale.z));
        transform->Changed();
        transform->SetPositionAndRotation(position, rotation);
    } else {
        // The local values are kept, so the object takes up the same offset relative to its new
        // parent and may shift in the world.
        transform->Changed();
    }
    std::vector<Component*> woken;
    std::vector<Behaviour*> disabled;
    UpdateActiveInHierarchy(newParent ? newParent->activeInHierarchy : true, woken, disabled);
    if (!isTemplate && Runtime::Exists()) Runtime::Current().ApplyActivation(woken, disabled);
}

int SceneObject::SiblingIndex() const {
    const auto& list = parent ? parent->children : Runtime::Current().FindScene(sceneHandle)->roots;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void SceneObject::SetSiblingIndex(int index) {
    auto& list = parent ? parent->children : Runtime::Current().FindScene(sceneHandle)->roots;
    int from = SiblingIndex();
    int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from < 0 || from == to) return;
    // Erasing first still leaves the object exactly at the requested index: moving A from 0 to 2
    // in A, B, C gives B, C, then B, C, A. An index of 9 is clamped to 2.
    auto self = std::move(list[from]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(self));
}

// The walk starts at the object itself, so it counts as its own child; SetParent relies on this
// walk to refuse cycles. A null ancestor gives false.
bool SceneObject::IsChildOf(const SceneObject* ancestor) const {
    for (auto* o = this; o; o = o->parent)
        if (o == ancestor) return true;
    return false;
}

SceneObject* SceneObject::FindChild(const std::string& path) const {
    const SceneObject* current = this;
    size_t start = 0;
    while (current && start <= path.size()) {
        // For "Arm/Hand" the first pass takes "Arm" and moves start to 4, the second takes "Hand"
        // and stops for want of another slash. Among equal names the first child is followed, with
        // no return to try the others.
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const SceneObject* next = nullptr;
        for (auto& c : current->children)
            if (!c->IsDestroyed() && c->Name() == part) {
                next = c.get();
                break;
            }
        current = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<SceneObject*>(current == this ? nullptr : current);
}

// Pairs components by slot, not by type, so it is meaningful only between objects whose component
// lists line up.
Component* SceneObject::CounterpartOf(const Component* original) const {
    const auto& theirs = original->GetSceneObject()->components;
    for (size_t i = 0; i < theirs.size() && i < components.size(); ++i)
        if (theirs[i].get() == original) return components[i].get();
    return nullptr;
}

SceneObject* SceneObject::Instantiate(const SceneObject* original, SceneObject* parent, bool worldPositionStays) {
    if (!original) throw std::invalid_argument("The object you want to instantiate is null.");
    auto& runtime = Runtime::Current();

    Detail::CloneContext context;
    Detail::activeClone = &context;
    std::unique_ptr<SceneObject> copy;
    try {
        copy.reset(new SceneObject(original->Name()));
        // An explicit stack replaces recursion, so deep trees do not use up the call stack. The
        // last child is popped first, so later siblings get lower sequence numbers, while AdoptAt
        // keeps the children in their original order.
        std::vector<std::pair<const SceneObject*, SceneObject*>> stack{{original, copy.get()}};
        while (!stack.empty()) {
            auto [from, to] = stack.back();
            stack.pop_back();
            context.map[from->Handle().get()] = to->Handle();
            to->tag = from->tag;
            to->layer = from->layer;
            to->activeSelf = from->activeSelf;
            for (auto& c : from->components) {
                if (c->IsDestroyed()) continue;
                // One component type without a clone function abandons the whole copy; the partial
                // tree is freed as the exception leaves, before it has entered any scene.
                if (!c->type->clone) throw std::logic_error("Component " + c->type->name + " cannot be copied.");
                auto clone = c->type->clone(*c);
                Component* raw = clone.get();
                raw->owner = to;
                raw->type = c->type;
                raw->sequence = ++runtime.nextSequence;
                to->components.push_back(std::move(clone));
                if (!to->transform) to->transform = static_cast<Transform*>(raw);
            }
            for (auto& child : from->children) {
                if (child->IsDestroyed()) continue;
                std::unique_ptr<SceneObject> childCopy(new SceneObject(child->Name()));
                auto* rawChild = childCopy.get();
                to->AdoptAt(std::move(childCopy), to->children.size());
                stack.push_back({child.get(), rawChild});
            }
        }
    } catch (...) {
        // The context lives on this stack frame, so the global pointer to it must be cleared on
        // the failing path too.
        Detail::activeClone = nullptr;
        throw;
    }
    Detail::activeClone = nullptr;
    // Runs only after the full tree is copied, when the map holds a pair for every copied object.
    context.Retarget();

    SceneObject* raw = copy.get();
    // Active-in-hierarchy is settled below, from the new place in the tree.
    std::vector<SceneObject*> all;
    raw->VisitTree(true, [&](const SceneObject* o) {
        all.push_back(const_cast<SceneObject*>(o));
        return true;
    });
    // Starting from false makes UpdateActiveInHierarchy see a change on each active object and
    // gather its components; one left at true would return early there and never be woken.
    for (auto* o : all) o->activeInHierarchy = false;

    Vector3 position = original->transform->Position();
    Quaternion rotation = original->transform->Rotation();
    if (parent) {
        parent->AdoptAt(std::move(copy), parent->children.size());
    } else {
        SceneData* scene = runtime.FindScene(runtime.buildingScene ? runtime.buildingScene : runtime.activeScene);
        if (!scene) scene = runtime.CreateScene("Untitled", -1);
        raw->sceneHandle = scene->handle;
        scene->roots.push_back(std::move(copy));
    }
    // The new place decides, not the original: a template copied into a scene becomes live, and a
    // copy put under a template becomes part of it.
    for (auto* o : all) o->isTemplate = parent ? parent->isTemplate : false;
    raw->transform->Changed();
    // A copy without a parent takes the original's world position and rotation, even if the
    // original sits deep in another tree.
    if (!parent || worldPositionStays) raw->transform->SetPositionAndRotation(position, rotation);

    std::vector<Component*> woken;
    std::vector<Behaviour*> disabled;
    raw->UpdateActiveInHierarchy(parent ? parent->activeInHierarchy : true, woken, disabled);
    if (!raw->isTemplate) runtime.ApplyActivation(woken, disabled);
    return raw;
}

SceneObject* SceneObject::Instantiate(const SceneObject* original, const Vector3& position, const Quaternion& rotation,
                                      SceneObject* parent) {
    auto& runtime = Runtime::Current();
    // Creation hooks wait until the requested pose is set; otherwise they would run while the copy
    // still had its earlier one.
    runtime.SuspendAwake();
    SceneObject* copy = nullptr;
    try {
        copy = Instantiate(original, parent, false);
        copy->transform->SetPositionAndRotation(position, rotation);
    } catch (...) {
        // Suspension is a counter, so a missed resume here would leave later components queued
        // without being woken.
        runtime.ResumeAwake();
        throw;
    }
    runtime.ResumeAwake();
    return copy;
}

void SceneObject::DontDestroyOnLoad(SceneObject* object) {
    if (!object) return;
    auto& runtime = Runtime::Current();
    // The whole tree moves, even when a nested object is passed, since only roots belong to a
    // scene record.
    SceneObject* root = object->Root();
    if (root->isTemplate || root->sceneHandle == runtime.dontDestroyScene) return;
    auto self = root->DetachFromOwner();
    root->sceneHandle = runtime.dontDestroyScene;
    runtime.FindScene(runtime.dontDestroyScene)->roots.push_back(std::move(self));
}

std::vector<SceneObject*> SceneObject::LoadedRoots() {
    std::vector<SceneObject*> out;
    if (!Runtime::Exists()) return out;
    for (auto& scene : Runtime::Current().scenes) {
        // The scene kept across loads is included, and so is one not yet marked as loaded; only
        // templates are left out.
        if (scene->handle == Runtime::Current().templateScene) continue;
        for (auto& r : scene->roots)
            if (!r->IsDestroyed()) out.push_back(r.get());
    }
    return out;
}

SceneObject* SceneObject::Find(const std::string& name) {
    SceneObject* found = nullptr;
    ForEachLoadedRoot([&](SceneObject* root) {
        root->VisitTree(false, [&](const SceneObject* o) {
            // A later match would overwrite found, so both callbacks return false once it is set
            // to end the search at the first one.
            if (o->Name() == name) found = const_cast<SceneObject*>(o);
            return found == nullptr;
        });
        return found == nullptr;
    });
    return found;
}

SceneObject* SceneObject::FindWithTag(const std::string& tag) {
    // Gathers all matches before taking the first, so it costs as much as the full search.
    auto all = FindObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<SceneObject*> SceneObject::FindObjectsWithTag(const std::string& tag) {
    std::vector<SceneObject*> out;
    ForEachLoadedRoot([&](SceneObject* root) {
        root->VisitTree(false, [&](const SceneObject* o) {
            if (o->tag == tag) out.push_back(const_cast<SceneObject*>(o));
            return true;
        });
        return true;
    });
    return out;
}

void SceneObject::DestroyNow() {
    if (IsDestroyed()) return;
    // With a Runtime the teardown of the tree is left to DestroyTree. Without one the object is
    // only marked, and its memory stays with its owner.
    if (Runtime::Exists()) Runtime::Current().DestroyTree(this);
    else MarkDestroyed();
}

} // namespace Engine
