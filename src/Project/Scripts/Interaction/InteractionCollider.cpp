/*
 * Stores the interactable that Source later returns for this collider.
 */
#include "Project/Scripts/Interaction/InteractionCollider.h"

#include "Project/Scripts/Interaction/Interactable.h"

namespace Project {

void InteractionCollider::Initialize(Interactable* value) { source = value; }

} // namespace Project
