/*
 * Looks up a material's named values and maintains its keyword list. Colours are stored as
 * vectors, so colour and vector access share the same entries.
 */
#include "engine/render/Material.h"

#include <algorithm>

namespace Engine {

// The base is initialised before the members, so the name is copied for the asset before it is
// moved from.
Material::Material(std::string shaderName) : Asset(shaderName), shaderName(std::move(shaderName)) {
    props.SetVector("_Color", Vector4(Color::White()));
}

std::string_view Material::MainColorProperty() const {
    return props.FindVector("_BaseColor") ? std::string_view("_BaseColor") : std::string_view("_Color");
}

Color Material::GetColor(std::string_view name) const {
    auto* v = props.FindVector(name);
    return v ? Color(*v) : Color();
}

Vector4 Material::GetVector(std::string_view name) const {
    auto* v = props.FindVector(name);
    return v ? *v : Vector4();
}

float Material::GetFloat(std::string_view name) const {
    auto* v = props.FindFloat(name);
    return v ? *v : 0.f;
}

Texture* Material::GetTexture(std::string_view name) const {
    auto* v = props.FindTexture(name);
    return v ? v->Get() : nullptr;
}

void Material::EnableKeyword(std::string_view keyword) {
    // Keeps each keyword once, so one disable is enough however often it was enabled.
    if (!IsKeywordEnabled(keyword)) keywords.emplace_back(keyword);
}

void Material::DisableKeyword(std::string_view keyword) {
    std::erase_if(keywords, [&](const std::string& k) { return k == keyword; });
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::find(keywords.begin(), keywords.end(), keyword) != keywords.end();
}

} // namespace Engine
