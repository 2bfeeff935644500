#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

class Material;
class RenderTexture;

// A render target by name: a camera target of the frame or a temporary texture of a command buffer.
struct RenderTargetIdentifier {
    std::string name;

    RenderTargetIdentifier() = default;
    RenderTargetIdentifier(std::string targetName) : name(std::move(targetName)) {}
    RenderTargetIdentifier(const char* targetName) : name(targetName) {}
    bool IsValid() const { return !name.empty(); }
    friend bool operator==(const RenderTargetIdentifier&, const RenderTargetIdentifier&) = default;
};

// A named slot for a temporary texture; its identifier carries the same name.
struct RenderTargetHandle {
    std::string name;

    void Init(std::string handleName) { name = std::move(handleName); }
    RenderTargetIdentifier Identifier() const { return {name}; }
};

enum class FilterMode { Point, Bilinear, Trilinear };

// Size and depth precision of a render target.
struct RenderTextureDescriptor {
    int width = 0;
    int height = 0;
    int depthBufferBits = 0;
};

// A list of render commands recorded now and run by the render context in order.
class CommandBuffer {
public:
    explicit CommandBuffer(std::string bufferName = {}) : name(std::move(bufferName)) {}

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    void GetTemporaryRT(const std::string& targetName, const RenderTextureDescriptor& descriptor,
                        FilterMode filter = FilterMode::Point);
    void ReleaseTemporaryRT(const std::string& targetName);
    // Draws the source into the destination through the material's shader; without a material it
    // is a plain copy. A blit whose material is given but gone, or whose source cannot be found,
    // logs an error and draws nothing.
    void Blit(const RenderTargetIdentifier& source, const RenderTargetIdentifier& destination,
              const Material* material);
    void Blit(const RenderTargetIdentifier& source, const RenderTargetIdentifier& destination);
    void Clear() { commands.clear(); }
    size_t CommandCount() const { return commands.size(); }

private:
    friend class ScriptableRenderContext;
    enum class Kind { GetTemporary, ReleaseTemporary, Blit };
    struct Command {
        Kind kind;
        RenderTargetIdentifier source;
        RenderTargetIdentifier destination;
        RenderTextureDescriptor descriptor;
        Ref<Material> material;
        bool withMaterial = false;
    };
    std::string name;
    std::vector<Command> commands;
};

// Hands out cleared command buffers and takes them back.
class CommandBufferPool {
public:
    static CommandBuffer* Get(const std::string& name);
    static void Release(CommandBuffer* buffer);
};

} // namespace Engine
