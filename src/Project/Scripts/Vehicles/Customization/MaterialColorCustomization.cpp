/*
 * Writes a colour, metallic and smoothness into chosen material slots and tells listeners after
 * each change. The setters remember the raw value first and then reach the materials through
 * ForEachMaterial. Load feeds the stored values through the same setters after bringing them into
 * range.
 */
#include "Project/Scripts/Vehicles/Customization/MaterialColorCustomization.h"

#include <algorithm>
#include <cmath>

#include "NorvixGames/QuickDatabase/QuickDB.h"
#include "engine/render/Material.h"

namespace Project::Vehicles {

using NorvixGames::QuickDatabase::QuickDB;

// Skips a slot whose renderer or material is gone or whose index lies outside the renderer's list,
// so one bad entry does not stop the others.
template <class Write>
void MaterialColorCustomization::ForEachMaterial(Write&& write) {
    for (auto& slot : materials) {
        auto* renderer = slot.MeshRenderer.Get();
        if (!renderer || slot.MaterialIndex < 0) continue;
        const auto& instances = renderer->Materials();
        if (static_cast<size_t>(slot.MaterialIndex) >= instances.size()) continue;
        if (auto* material = instances[static_cast<size_t>(slot.MaterialIndex)].Get()) write(*material);
    }
}

void MaterialColorCustomization::SetColor(Engine::Color value, float newIntensity) {
    color = value;
    intensity = newIntensity;
    // The product goes to the materials only, while the two factors stay apart for Save and the
    // getters: red 0.5 at intensity 2 is written as 1 but saved as 0.5 and 2.
    const Engine::Color written = value * newIntensity;
    ForEachMaterial([&](Engine::Material& material) { material.SetColor(colorProperty, written); });
    OnChanged.Raise();
}

void MaterialColorCustomization::SetMetallic(float value) {
    metallic = value;
    ForEachMaterial([&](Engine::Material& material) { material.SetFloat(metallicProperty, value); });
    OnChanged.Raise();
}

void MaterialColorCustomization::SetSmoothness(float value) {
    smoothness = value;
    ForEachMaterial([&](Engine::Material& material) { material.SetFloat(smoothnessProperty, value); });
    OnChanged.Raise();
}

void MaterialColorCustomization::Save() {
    QuickDB::Set(SaveKey(), SaveData{color, intensity, metallic, smoothness});
}

std::vector<NorvixGames::CurrencySystem::StoredRecord> MaterialColorCustomization::SaveRecords() const {
    return {NorvixGames::CurrencySystem::StoredRecord::Of(SaveKey(), SaveData{color, intensity, metallic, smoothness})};
}

namespace {

// A stored value outside its range (an edited or damaged file) is brought back into it; one that
// is not a number at all reads as the slot's default.
float Clamped(float value, float low, float high, float fallback) {
    // Must come before the clamp: comparisons with NaN are false, so std::clamp would hand it back
    // unchanged.
    if (std::isnan(value)) return fallback;
    return std::clamp(value, low, high);
}

} // namespace

void MaterialColorCustomization::Load() {
    // Read over the slot's defaults, so that a member the file lacks keeps its default.
    SaveData data{defaultColor, defaultIntensity, defaultMetallic, defaultSmoothness};
    const std::string key = SaveKey();
    if (QuickDB::Has(key)) Engine::Json::Read(QuickDB::GetDataString(key), data);
    // There is no upper limit here: -2 becomes 0 and 3.5 stays, while an infinity or NaN gives the
    // default.
    const float intensityValue = std::isfinite(data.intensity) ? std::max(data.intensity, 0.f) : defaultIntensity;
    SetColor(data.color, intensityValue);
    // Each setter raises OnChanged, so one Load raises it three times, and listeners see the
    // complete set only at the last.
    SetSmoothness(Clamped(data.smoothness, 0.f, 1.f, defaultSmoothness));
    SetMetallic(Clamped(data.metallic, 0.f, 1.f, defaultMetallic));
}

void MaterialColorCustomization::OnInitialize() { Load(); }

} // namespace Project::Vehicles
