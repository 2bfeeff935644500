/*
 * Reduces a shape's outline properties to one hash and hands it to the soft shadow beside it as
 * the custom hash. OnEnable looks up both components, and each Update computes the hash afresh
 * without comparing it with the last one. While either component is missing, nothing is fed.
 */
#include "NorvixGames/VixGUI/KitAdapters/ShapeBoxShadow.h"
#include "engine/core/SceneObject.h"
#include "NorvixGames/VixGUI/KitAdapters/ShapeCircleShadow.h"
#include "engine/ui/HashCombiner.h"

namespace NorvixGames::VixGUI {

using Engine::HashCombiner;

// A property left out of this list can change without the shadow being told. The corner values
// stand beside the common Detail and Radius, so a change to a single corner counts too.
size_t ShapeBoxShadow::Hash(const Engine::BoxShape& box) {
    return HashCombiner::Combine({
        HashCombiner::Hash(box.Detail), HashCombiner::Hash(box.DetailBottomLeft),
        HashCombiner::Hash(box.DetailBottomRight), HashCombiner::Hash(box.DetailTopLeft),
        HashCombiner::Hash(box.DetailTopRight), HashCombiner::Hash(box.Thickness), HashCombiner::Hash(box.Inflate),
        HashCombiner::Hash(box.Radius), HashCombiner::Hash(box.RadiusTopLeft), HashCombiner::Hash(box.RadiusTopRight),
        HashCombiner::Hash(box.RadiusBottomLeft), HashCombiner::Hash(box.RadiusBottomRight),
        HashCombiner::Hash(box.Blur),
    });
}

// Looked up on each enable, so a shape or shadow added in between is found only at the next
// enable.
void ShapeBoxShadow::OnEnable() {
    shadow = GetComponent<Engine::SoftShadow>();
    boxShape = GetComponent<Engine::BoxShape>();
}

void ShapeBoxShadow::CallThisWhenTextPropertiesAreChanged() {
    if (shadow && boxShape) shadow->SetCustomHash(Hash(*boxShape));
}

// Angle and fill amount take part, so a circle whose fill is animated feeds changed input as it
// moves.
size_t ShapeCircleShadow::Hash(const Engine::CircleShape& circle) {
    return HashCombiner::Combine({HashCombiner::Hash(circle.Detail()), HashCombiner::Hash(circle.BorderWidth()),
                                  HashCombiner::Hash(circle.Angle()), HashCombiner::Hash(circle.FillAmount()),
                                  HashCombiner::Hash(circle.Blur())});
}

void ShapeCircleShadow::OnEnable() {
    shadow = GetComponent<Engine::SoftShadow>();
    circleShape = GetComponent<Engine::CircleShape>();
}

void ShapeCircleShadow::CallThisWhenTextPropertiesAreChanged() {
    if (shadow && circleShape) shadow->SetCustomHash(Hash(*circleShape));
}

} // namespace NorvixGames::VixGUI
