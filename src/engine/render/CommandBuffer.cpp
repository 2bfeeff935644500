/*
 * Records render commands by target name for later execution, and recycles the buffers that hold
 * them. Nothing is drawn here; each call only appends an entry, so the order of calls is the order
 * of the commands.
 */
#include "engine/render/CommandBuffer.h"

#include <memory>

#include "engine/render/Material.h"

namespace Engine {

void CommandBuffer::GetTemporaryRT(const std::string& targetName, const RenderTextureDescriptor& descriptor,
                                   FilterMode) {
    // Temporary textures carry their name in the destination slot; the source stays empty.
    commands.push_back({Kind::GetTemporary, {}, {targetName}, descriptor, {}, false});
}

void CommandBuffer::ReleaseTemporaryRT(const std::string& targetName) {
    commands.push_back({Kind::ReleaseTemporary, {}, {targetName}, {}, {}, false});
}

void CommandBuffer::Blit(const RenderTargetIdentifier& source, const RenderTargetIdentifier& destination,
                         const Material* material) {
    // The flag remembers that a material was passed, so one destroyed before the commands run is
    // not mistaken for a plain copy.
    commands.push_back(
        {Kind::Blit, source, destination, {}, Ref<Material>(const_cast<Material*>(material)), material != nullptr});
}

void CommandBuffer::Blit(const RenderTargetIdentifier& source, const RenderTargetIdentifier& destination) {
    commands.push_back({Kind::Blit, source, destination, {}, {}, false});
}

namespace {
std::vector<std::unique_ptr<CommandBuffer>>& Pool() {
    static std::vector<std::unique_ptr<CommandBuffer>> pool;
    return pool;
}
} // namespace

CommandBuffer* CommandBufferPool::Get(const std::string& name) {
    auto& pool = Pool();
    // The caller owns the buffer until it passes it to Release.
    if (pool.empty()) return new CommandBuffer(name);
    auto buffer = std::move(pool.back());
    pool.pop_back();
    buffer->Clear();
    buffer->SetName(name);
    return buffer.release();
}

// Takes ownership, so a buffer must be released only once and not used afterwards. Null is
// ignored.
void CommandBufferPool::Release(CommandBuffer* buffer) {
    if (!buffer) return;
    buffer->Clear();
    Pool().emplace_back(buffer);
}

} // namespace Engine
