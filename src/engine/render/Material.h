#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderProperties.h"

namespace Engine {

// A shader name with named values and keywords. The main colour is "_BaseColor" when the
// material has that property, else "_Color"; a new material has "_Color" white.
class Material : public Asset {
public:
    static constexpr std::string_view DefaultShader = "Standard";

    explicit Material(std::string shaderName = std::string(DefaultShader));
    // A copy with the same shader, values and keywords (what renderer instances are made from).
    Material(const Material& other) = default;

    const std::string& ShaderName() const { return shaderName; }
    void SetShaderName(std::string value) { shaderName = std::move(value); }
    // The built-in shader of that name, or null; setting null keeps the current shader.
    const Shader* GetShader() const { return Shader::Find(shaderName); }
    void SetShader(const Shader* shader) {
        if (shader) shaderName = shader->Name();
    }

    std::string_view MainColorProperty() const;
    Color GetColor() const { return GetColor(MainColorProperty()); }
    void SetColor(Color value) { SetColor(MainColorProperty(), value); }

    // Missing values read as zero (and no texture).
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color value) { props.SetVector(name, Vector4(value)); }
    Vector4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, Vector4 value) { props.SetVector(name, value); }
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value) { props.SetFloat(name, value); }
    Texture* GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, Texture* value) { props.SetTexture(name, value); }
    bool HasProperty(std::string_view name) const { return props.Has(name); }

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    const std::vector<std::string>& ShaderKeywords() const { return keywords; }

    const ShaderProperties& Properties() const { return props; }

private:
    std::string shaderName;
    ShaderProperties props;
    std::vector<std::string> keywords;
};

} // namespace Engine
