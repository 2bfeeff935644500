/*
 * Holds a set of named shader values that override those of a material. The setters and getters
 * all work on one property store, which Properties hands out for reading. Colours go in as
 * vectors, so a value set as a colour can be read with GetVector and the other way round.
 */
#pragma once
#include <string_view>

#include "engine/render/ShaderProperties.h"

namespace Engine {

// Per-renderer (or per material slot) overrides of material values, set without making a
// material instance. A plain value: renderers keep a copy.
class MaterialPropertyBlock {
public:
    void SetColor(std::string_view name, Color value) { props.SetVector(name, Vector4(value)); }
    void SetVector(std::string_view name, Vector4 value) { props.SetVector(name, value); }
    void SetFloat(std::string_view name, float value) { props.SetFloat(name, value); }
    void SetTexture(std::string_view name, Texture* value) { props.SetTexture(name, value); }

    // Missing values read as zero (and no texture).
    Color GetColor(std::string_view name) const {
        auto* v = props.FindVector(name);
        return v ? Color(*v) : Color();
    }
    Vector4 GetVector(std::string_view name) const {
        auto* v = props.FindVector(name);
        return v ? *v : Vector4();
    }
    float GetFloat(std::string_view name) const {
        auto* v = props.FindFloat(name);
        return v ? *v : 0.f;
    }
    Texture* GetTexture(std::string_view name) const {
        auto* v = props.FindTexture(name);
        // Null both when the name is absent and when its stored reference yields nothing;
        // HasTexture tells the two apart.
        return v ? v->Get() : nullptr;
    }

    bool HasProperty(std::string_view name) const { return props.Has(name); }
    // The same test as HasVector, since a stored colour carries no mark of its own: SetVector can
    // make this true as well.
    bool HasColor(std::string_view name) const { return props.FindVector(name) != nullptr; }
    bool HasVector(std::string_view name) const { return props.FindVector(name) != nullptr; }
    bool HasFloat(std::string_view name) const { return props.FindFloat(name) != nullptr; }
    bool HasTexture(std::string_view name) const { return props.FindTexture(name) != nullptr; }

    bool IsEmpty() const { return props.Empty(); }
    void Clear() { props.Clear(); }

    const ShaderProperties& Properties() const { return props; }

private:
    ShaderProperties props;
};

} // namespace Engine
