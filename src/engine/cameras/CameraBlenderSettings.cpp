/*
 * Picks the blend for a camera pair in one pass over the list.
 */
#include "engine/cameras/CameraBlenderSettings.h"

namespace Engine {

// The result points into the list, so replacing the custom blends invalidates it.
const CameraBlendDefinition* CameraBlenderSettings::FindBlend(std::string_view from, std::string_view to) const {
    const std::string_view any = AnyCamera;
    const CameraBlendDefinition* anyToTarget = nullptr;
    const CameraBlendDefinition* sourceToAny = nullptr;
    const CameraBlendDefinition* anyToAny = nullptr;
    for (const auto& entry : customBlends) {
        bool fromAny = entry.From == any, toAny = entry.To == any;
        // An exact match ends the search at once. Wildcard matches are only remembered, since an
        // exact one may follow; among equals the earliest entry wins.
        if (entry.From == from && entry.To == to) return &entry.Blend;
        if (fromAny && toAny) {
            if (!anyToAny) anyToAny = &entry.Blend;
        } else if (fromAny && entry.To == to) {
            if (!anyToTarget) anyToTarget = &entry.Blend;
        } else if (toAny && entry.From == from) {
            if (!sourceToAny) sourceToAny = &entry.Blend;
        }
    }
    if (anyToTarget) return anyToTarget;
    if (sourceToAny) return sourceToAny;
    return anyToAny;
}

} // namespace Engine
