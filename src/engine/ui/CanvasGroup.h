#pragma once
#include "engine/core/Component.h"

namespace Engine {

class SceneObject;

// Opacity and input switches for a UI subtree. Groups multiply down the tree until a group that
// ignores its parents; a disabled group has no effect.
class CanvasGroup : public Behaviour {
public:
    // Clamped to 0..1.
    float Alpha() const { return alpha; }
    void SetAlpha(float value);
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }
    bool IgnoreParentGroups() const { return ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { ignoreParentGroups = value; }

    // Whether the groups on the object and above it let its controls be used.
    static bool AllowsInteraction(const SceneObject* object);
    // Whether the groups let pointer hits reach the object.
    static bool AllowsRaycasts(const SceneObject* object);
    // The product of the groups' opacities.
    static float EffectiveAlpha(const SceneObject* object);

private:
    float alpha = 1.f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

} // namespace Engine
